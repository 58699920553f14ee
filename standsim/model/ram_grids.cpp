/*
 * Computes the cell texts of both RAM grids on demand from the model. Bytes are read afresh at
 * each call, but the "SP >" marker is remembered state: it moves only when SetSP runs, so SetSP
 * has to follow a change of RegSP.
 */
#include "ram_grids.h"

#include "grid_rules.h"
#include "model_state.h"
#include "text_helpers.h"

namespace standsim {

namespace {

constexpr const char* kAddressHeader = "Адрес";

}  // namespace

std::string dataCellText(const ModelState& state, int column, int row) {
    if (column < 0 || column >= kDataColumns || row < 0 || row >= kDataRows) return {};
    if (row == 0) return column == 0 ? kAddressHeader : hexDigits(column - 1, 1);
    const int lineStart = (row - 1) * 16;
    if (column == 0) return wordToHex(static_cast<std::uint16_t>(kRamFirst + lineStart));
    // In row 60, column 1 gives offset 944, the last byte; column 2 gives 945 and stays empty.
    const int offset = dataCellOffset(column, row);
    return StandRam::contains(offset) ? ByteToHex(state.Ram.read(offset)) : std::string();
}

std::string StackGrid::Cells(int column, int row) const {
    if (row < 0 || row >= kStackRows) return {};
    switch (column) {
        case 0: return " " + wordToHex(stackRowAddress(row));
        case kStackMarkerColumn: return row == m_markerRow ? kStackMarker : std::string();
        case kStackValueColumn: return ByteToHex(m_state.Ram.read(stackRowOffset(row)));
        default: return {};
    }
}

int StackGrid::SetSP(ProgramGrid& grid) {
    // Taken before m_markerRow is overwritten; without a marker the boundary is one past the
    // grid's last row.
    const int oldBoundary =
        m_markerRow >= 0 ? gridRow(stackRowAddress(m_markerRow)) : grid.RowCount();
    const std::uint16_t sp = m_state.RegSP;
    // The rows run downward from 0BB0h, so RegSP 0BAEh gives row 2.
    m_markerRow = sp >= kRamFirst && sp <= kRamLast ? kRamLast - sp : -1;
    // With RegSP outside RAM its row lies beyond the grid: no row is labelled a stack row.
    labelStack(grid, oldBoundary, gridRow(sp));
    return m_markerRow;
}

}  // namespace standsim
