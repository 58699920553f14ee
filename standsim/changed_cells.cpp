/*
 * Gathers changed cells into one bounding rectangle and emits it as a single dataChanged. The
 * announcer's add() widens the rectangle and requests a frame; the timeout then runs announce(),
 * which takes the rectangle and clips it to the model.
 */
#include "changed_cells.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace standsim {

void ChangedCells::add(int column, int row) {
    // An empty range has stale bounds, so the first cell replaces all four instead of widening
    // them. Cells (column 1, row 2) and (column 3, row 5) then give rows 2 to 5, columns 1 to 3.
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

ChangedCellsAnnouncer::ChangedCellsAnnouncer(QAbstractItemModel& model) : m_model(model) {
    QObject::connect(&m_frame, &FrameTimer::timeout, &m_frame, [this] { announce(); });
}

void ChangedCellsAnnouncer::add(int column, int row) {
    m_changed.add(column, row);
    m_frame.request();
}

void ChangedCellsAnnouncer::clear() {
    m_changed.clear();
    m_frame.stop();
}

void ChangedCellsAnnouncer::announce() {
    const std::optional<ChangedCells::Range> changed = m_changed.take();
    if (!changed) return;
    // A cell may have been added before the model lost rows.
    const QModelIndex topLeft = m_model.index(changed->top, changed->left);
    // With 6 rows left, a bottom of 9 becomes 5.
    const QModelIndex bottomRight =
        m_model.index(std::min(changed->bottom, m_model.rowCount() - 1),
                      std::min(changed->right, m_model.columnCount() - 1));
    if (topLeft.isValid() && bottomRight.isValid())
        Q_EMIT m_model.dataChanged(topLeft, bottomRight, {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace standsim
