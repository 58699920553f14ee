/*
 * Maps a RAM offset to its cells in the three grids and calls the host only for offsets that RAM
 * contains.
 */
#include "mem_cell.h"

#include "model_state.h"
#include "stand_host.h"

namespace standsim {

MemCellPlaces memCellPlaces(int offset) {
    return {offset % 16 + 1, offset / 16 + 1, 2, kLastOffset - offset, 3, offset + 1};
}

void ShowMemCell(StandHost& host, long offset) {
    if (StandRam::contains(offset)) host.ShowMemCell(static_cast<int>(offset));
}

// A refused store shows nothing.
void writeRam(ModelState& state, StandHost& host, long offset, std::uint8_t value) {
    if (state.Ram.write(offset, value)) host.ShowMemCell(static_cast<int>(offset));
}

}  // namespace standsim
