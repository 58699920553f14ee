/*
 * Holds the grid's texts in one flat array, row after row, and serves them to the view through the
 * Qt model interface. Writes come in through setCell, which announces each real change so that the
 * view repaints that cell alone.
 */
#include "com_grid_model.h"

namespace innerview {
namespace {

// Both coordinates need their own check: row 0, column 16 would otherwise land on element 16,
// which is row 1, column 0.
bool inGrid(int row, int column) {
    return row >= 0 && row < kGridSize && column >= 0 && column < kGridSize;
}

}  // namespace

int ComGridModel::rowCount(const QModelIndex& parent) const {
    // A cell has no children, so only the invalid root index reports rows.
    return parent.isValid() ? 0 : kGridSize;
}

int ComGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridSize;
}

QVariant ComGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ComGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ComGridModel::setCell(int row, int column, const QString& text) {
    if (!inGrid(row, column)) return;  // tolerated, as a string grid does
    QString& c = m_cells[row * kGridSize + column];
    // An unchanged text raises no signal and causes no repaint.
    if (c == text) return;
    c = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

QString ComGridModel::cell(int row, int column) const {
    return inGrid(row, column) ? m_cells[row * kGridSize + column] : QString();
}

}  // namespace innerview
