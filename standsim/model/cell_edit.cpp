/*
 * Keeps a pending byte apart from RAM: opening or moving reloads it from the cell, typing and
 * spinning change only it, and saving writes it and sets the flag that closing checks.
 */
#include "cell_edit.h"

#include "mem_cell.h"
#include "model_state.h"
#include "program_grid.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <algorithm>

namespace standsim {

void RamCellEdit::open(const ModelState& state) {
    EditAdr = std::clamp(EditAdr, 0, kLastOffset);
    EditValue = state.Ram.read(EditAdr);
    EditSaved = false;
}

std::string RamCellEdit::addressText() const {
    return wordToHex(static_cast<std::uint16_t>(kRamFirst + EditAdr));
}

// Reads RAM, so a pending EditValue does not show here.
std::string RamCellEdit::valueText(const ModelState& state) const {
    return ByteToHex(state.Ram.read(EditAdr));
}

void RamCellEdit::typed(std::string_view text) {
    bool HexOk = false;
    const std::uint8_t value = HexToByte(text, HexOk);
    if (HexOk) EditValue = value;
}

void RamCellEdit::spin(bool up) {
    // The cast wraps both ends: FFh + 1 = 100h becomes 00h, and 00h - 1 becomes FFh.
    EditValue = static_cast<std::uint8_t>(up ? EditValue + 1 : EditValue - 1);
}

bool RamCellEdit::forward(const ModelState& state) {
    if (EditAdr >= kLastOffset) return false;
    ++EditAdr;
    EditValue = state.Ram.read(EditAdr);
    return true;
}

bool RamCellEdit::back(const ModelState& state) {
    if (EditAdr <= 0) return false;
    --EditAdr;
    EditValue = state.Ram.read(EditAdr);
    return true;
}

int RamCellEdit::save(ModelState& state, StandHost& host) {
    state.ProgSaved = false;
    EditSaved = true;
    // forward() changes EditAdr, so the offset is kept first; at 944 it does not move, and another
    // save rewrites that cell.
    const int written = EditAdr;
    writeRam(state, host, written, EditValue);
    forward(state);
    return written;
}

void RamCellEdit::close(const ModelState& state, StandHost& host, ProgramGrid& grid) const {
    if (!EditSaved) return;
    grid.setCells(kColPC, gridRow(state.RegPC), "");
    host.SetPC(false);
}

}  // namespace standsim
