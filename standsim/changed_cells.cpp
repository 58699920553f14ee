/*
 * Keeps one bounding rectangle: adding (2, 5) and then (4, 3) gives rows 3 to 5, columns 2 to 4.
 */
#include "changed_cells.h"

#include <algorithm>

namespace standsim {

void ChangedCells::add(int column, int row) {
    // clear() resets just m_bottom, so the first cell must overwrite all four edges.
    if (m_bottom < m_top) {
        m_top = m_bottom = row;
        m_left = m_right = column;
        return;
    }
    m_top = std::min(m_top, row);
    m_bottom = std::max(m_bottom, row);
    m_left = std::min(m_left, column);
    m_right = std::max(m_right, column);
}

std::optional<ChangedCells::Range> ChangedCells::take() {
    if (m_bottom < m_top) return std::nullopt;
    const Range changed{m_top, m_left, m_bottom, m_right};
    clear();
    return changed;
}

}  // namespace standsim
