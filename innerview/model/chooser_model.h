// The instruction chooser's state and texts: the 16 x 16 grid of offered opcodes (row = high
// digit, column = low digit) and the selection that the block-diagram window demonstrates.
//
//   selectCell(sel, 11, 6);            // SelHi "B", SelLo "6"
//   positionText(sel, 11, 6);          // "Выбранная позиция: 12 - 7;  Команда № B6"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace innerview {

inline constexpr int kGridSize = 16;

struct Selection {
    std::string SelHi;  // the chosen row as one hexadecimal digit; empty before the first choice
    std::string SelLo;  // the chosen column
    std::uint8_t AutoMode = 0;  // 0 step mode, 1 automatic mode; kept, but nothing reads it
};

// 0 .. 15 as "0" .. "9", "A" .. "F"; throws std::out_of_range for anything else.
std::string hexDigit(int value);

void selectCell(Selection& selection, int row, int column);

// The selection line under the grid; row and column are counted from 1 there.
std::string positionText(const Selection& selection, int row, int column);

// The grid's text for the opcode row * 16 + column: its mnemonic, "N/A" for 00, or empty.
std::string_view cellText(int row, int column);

}  // namespace innerview
