#include "program_grid.h"

#include <algorithm>

namespace standsim {

namespace {
// Cells returns a reference, so the empty text needs an object that outlives the call.
const std::string kNoText;
}

ProgramGrid::ProgramGrid() { setRowCount(kGridDesignRows); }

void ProgramGrid::setRowCount(int rows) {
    if (rows < 0) rows = 0;
    if (rows == m_rows) return;
    m_rows = rows;
    m_cells.resize(static_cast<std::size_t>(rows) * kGridColumns);
    std::erase_if(m_markedRows, [rows](int row) { return row >= rows; });
    if (m_listener) m_listener->rowCountChanged();
}

const std::string& ProgramGrid::Cells(int column, int row) const {
    if (!contains(column, row)) return kNoText;
    return m_cells[static_cast<std::size_t>(row) * kGridColumns + column];
}

void ProgramGrid::setCells(int column, int row, std::string_view text) {
    if (!contains(column, row)) return;
    std::string& cell = m_cells[static_cast<std::size_t>(row) * kGridColumns + column];
    if (cell == text) return;
    cell.assign(text);
    if (column == kColPC && row > 0) noteMarkedRow(row, !cell.empty());
    if (m_listener) m_listener->cellChanged(column, row);
}

void ProgramGrid::clearMarkedRowsBut(int keep) {
    // Emptying a cell takes its row out of the list, so the walk steps on only past `keep`.
    std::size_t i = 0;
    while (i < m_markedRows.size()) {
        if (m_markedRows[i] == keep)
            ++i;
        else
            setCells(kColPC, m_markedRows[i], "");
    }
}

void ProgramGrid::noteMarkedRow(int row, bool marked) {
    const auto at = std::lower_bound(m_markedRows.begin(), m_markedRows.end(), row);
    const bool listed = at != m_markedRows.end() && *at == row;
    if (marked && !listed)
        m_markedRows.insert(at, row);
    else if (!marked && listed)
        m_markedRows.erase(at);
}

}  // namespace standsim
