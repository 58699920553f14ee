/*
 * Turns a grid cell into the chosen opcode's two hexadecimal digits, the selection line and the
 * cell's caption. The digits live in the caller's Selection, which selectCell fills and
 * positionText reads back.
 */
#include "chooser_model.h"

#include "script.h"
#include "ui_texts.h"

#include <stdexcept>

namespace innerview {

std::string hexDigit(int value) {
    // The check must come before the indexing below, which has no bounds check of its own.
    if (value < 0 || value >= kGridSize) throw std::out_of_range("not a hexadecimal digit");
    return std::string(1, "0123456789ABCDEF"[value]);
}

void selectCell(Selection& selection, int row, int column) {
    selection.SelHi = hexDigit(row);
    selection.SelLo = hexDigit(column);
}

// The position comes from the arguments but the command number from the selection, so selectCell
// has to run first for the same cell; row 11, column 6 then gives 12, 7 and B6.
std::string positionText(const Selection& selection, int row, int column) {
    std::string s{texts::kPositionPrefix};
    s += std::to_string(row + 1);
    s += texts::kPositionSeparator;
    s += std::to_string(column + 1);
    s += texts::kPositionCommand;
    s += selection.SelHi + selection.SelLo;
    return s;
}

std::string_view cellText(int row, int column) {
    if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) return {};
    const int opcode = row * kGridSize + column;
    if (opcode == 0) return texts::kNotApplicable;  // offered, but cannot be demonstrated
    // The range check above keeps opcode at or below 15 * 16 + 15 = 255, so the cast loses
    // nothing.
    const Script* script = findScript(static_cast<std::uint8_t>(opcode));
    return script ? script->mnemonic : std::string_view{};
}

}  // namespace innerview
