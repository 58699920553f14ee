#pragma once
// The cells of the program grid SGrd: one row per RAM byte, five columns of text. The cells are
// program state, not just a picture: the interpreter reads its breakpoints from column 1, the
// "PC>" marker in column 2 tells SetPC where the marker was. The window shows them through a
// table model that listens to every change.
//
//   ProgramGrid grid;                         // 945 rows as designed
//   grid.setRowCount(kGridProgramRows);       // 946 once a program exists
//   grid.setCells(kColBreakpoint, gridRow(0x0805), "STOP");
//   grid.Cells(kColCode, 1);                  // "00"; any cell outside the grid reads ""
//
// Coordinates are (column, row) with the header row 0 and the address column 0 counted, so row
// r stands for RAM offset r - 1. Writes outside the grid are ignored and reads give "", so a
// caller need not check its coordinates. The grid keeps the rows whose PC cell is not empty, so
// that moving the marker after each instruction of a free run costs the same whatever the grid's
// size.

#include "stand_ram.h"

#include <string>
#include <string_view>
#include <vector>

namespace standsim {

enum GridColumn : int {
    kColAddress = 0,     // "  0800"
    kColBreakpoint = 1,  // "STOP"
    kColPC = 2,          // "PC>"
    kColCode = 3,        // the byte, two hex digits
    kColMnemonic = 4,    // the decoded instruction, "Стек", ...
};
inline constexpr int kGridColumns = 5;
inline constexpr int kGridDesignRows = kRamSize;       // as designed, before the first program
inline constexpr int kGridProgramRows = kRamSize + 1;  // the header row and one row per byte

// The grid row of an address; addresses below 0800h give rows far beyond the grid.
constexpr int gridRow(std::uint16_t address) { return ramIndex(address) + 1; }

// Told about every change, so a view can repaint just that cell.
class GridListener {
public:
    virtual ~GridListener() = default;
    virtual void cellChanged(int column, int row) = 0;
    virtual void rowCountChanged() = 0;
};

class ProgramGrid {
public:
    ProgramGrid();

    int RowCount() const { return m_rows; }
    // Rows added come empty; rows removed lose their texts.
    void setRowCount(int rows);

    const std::string& Cells(int column, int row) const;
    // Writing the text a cell already holds changes nothing and tells nobody.
    void setCells(int column, int row, std::string_view text);

    bool contains(int column, int row) const {
        return column >= 0 && column < kGridColumns && row >= 0 && row < m_rows;
    }

    // The rows below the header whose PC cell (column 2) holds any text, in ascending order.
    // The "PC>" marker stands on one of them, so SetPC finds it without walking the grid.
    const std::vector<int>& markedRows() const { return m_markedRows; }
    // Empties the PC cell of every marked row but `keep` (none when `keep` is not marked).
    void clearMarkedRowsBut(int keep);

    void setListener(GridListener* listener) { m_listener = listener; }

private:
    void noteMarkedRow(int row, bool marked);

    int m_rows = 0;
    std::vector<std::string> m_cells;  // row-major, kGridColumns per row
    std::vector<int> m_markedRows;     // kept by every write of a PC cell; one row as a rule
    GridListener* m_listener = nullptr;
};

}  // namespace standsim
