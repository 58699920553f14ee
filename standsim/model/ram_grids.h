#pragma once
// The two grids that show the stand's RAM in tool windows: the RAM window's Data1, 16 bytes a
// row, and the stack window's Stack1, one row per address from the top of memory down, with the
// "SP >" marker on the row of the stack pointer. The texts are read from the model whenever a
// cell is shown, so the grids always agree with RAM; ShowMemCell only says which cell changed.
//
//   dataCellText(state, 1, 60);       // "00": the byte of 0BB0h
//   StackGrid stack{state};
//   stack.SetSP(programGrid);         // the marker to RegSP's row, the "Стек" labels follow
//   stack.Cells(1, stack.markerRow()) == "SP >"
//
// Coordinates are (column, row) as the grids number them, fixed rows and columns included.

#include "program_grid.h"
#include "stand_ram.h"

#include <string>

namespace standsim {

struct ModelState;

// --- Data1 ---------------------------------------------------------------------------------------
//          col 0    1    2   ...  16
//   row 0  "Адрес"  "0"  "1" ... "F"
//   row 1  "0800"   byte of 0800h ... 080Fh
//   row 60 "0BB0"   byte of 0BB0h, then empty cells: RAM ends there
inline constexpr int kDataColumns = 17;
inline constexpr int kDataRows = 61;

std::string dataCellText(const ModelState& state, int column, int row);

// The RAM offset that a cell of the grid body stands for, (row - 1) * 16 + (column - 1): above
// 944 for the empty cells of the last row. The caller checks it.
constexpr int dataCellOffset(int column, int row) { return (row - 1) * 16 + (column - 1); }

// --- Stack1 --------------------------------------------------------------------------------------
//   column 0: " 0BB0" (a blank and the address), 1: "SP >" on the row of RegSP, 2: the byte
//   row 0 is 0BB0h, row 944 is 0800h
inline constexpr int kStackColumns = 3;
inline constexpr int kStackRows = kRamSize;
inline constexpr int kStackMarkerColumn = 1;
inline constexpr int kStackValueColumn = 2;
inline constexpr const char* kStackMarker = "SP >";

constexpr int stackRowOffset(int row) { return kLastOffset - row; }
constexpr std::uint16_t stackRowAddress(int row) {
    return static_cast<std::uint16_t>(kRamLast - row);
}

class StackGrid {
public:
    explicit StackGrid(const ModelState& state) : m_state(state) {}

    std::string Cells(int column, int row) const;
    // The row that shows "SP >", or -1 while no row does (RegSP outside RAM).
    int markerRow() const { return m_markerRow; }

    // TLForm6.SetSP: the marker leaves its row for the row of RegSP, and the program grid's
    // mnemonic column labels the stack: a stack that grew or stayed labels the rows from RegSP
    // up to the old marker "Стек", one that shrank clears the rows it left. Returns the new
    // marker row, or -1.
    int SetSP(ProgramGrid& grid);

private:
    const ModelState& m_state;
    int m_markerRow = -1;
};

}  // namespace standsim
