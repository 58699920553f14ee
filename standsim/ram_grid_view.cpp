/*
 * Shows a grid of texts that a callback supplies and reports mouse releases, double clicks and
 * Enter as signals. The model stores no cell text: each request calls the callback again, and
 * cellShown only tells the views what to repaint. The same classes serve grids with and without a
 * header row, depending on fixedRows.
 */
#include "ram_grid_view.h"

#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace standsim {

// --- model ---------------------------------------------------------------------------------------

RamGridModel::RamGridModel(int columns, int rows, int fixedRows, CellText text, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(columns),
      m_rows(rows),
      m_fixedRows(fixedRows),
      m_text(std::move(text)) {}

int RamGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int RamGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QString RamGridModel::cellText(int column, int row) const {
    // Runs for every cell painted, so the callback should be quick; an empty std::function would
    // throw here.
    return QString::fromStdString(m_text(column, row));
}

QVariant RamGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole: return cellText(index.column(), index.row());
        case Qt::BackgroundRole:
            if (index.column() == 0) return QApplication::palette().button();
            return {};
        case Qt::ForegroundRole:
            // The fixed column takes no selection, but its text is not greyed.
            if (index.column() == 0) return QApplication::palette().buttonText();
            return {};
        default: return {};
    }
}

QVariant RamGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || m_fixedRows == 0) return {};
    if (role == Qt::DisplayRole) return cellText(section, 0);
    // The address heading needs all of its narrow column; the digits stand centred over theirs.
    if (role == Qt::TextAlignmentRole)
        return int(section == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    return {};
}

Qt::ItemFlags RamGridModel::flags(const QModelIndex& index) const {
    // With one fixed row, row 1 is the first that can be selected; with none, row 0 is.
    if (!index.isValid() || index.column() == 0 || index.row() < m_fixedRows)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RamGridModel::cellShown(int column, int row) {
    // Header cells are announced at once and the rest once a frame. Without fixed rows this test
    // fails for row 0, which is then an ordinary cell.
    if (row < m_fixedRows) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    m_changed.add(column, row);
}

// --- view ----------------------------------------------------------------------------------------

RamGridView::RamGridView(RamGridModel* model, const QString& objectName, QWidget* parent)
    : StringGridView(parent) {
    setUpStringGrid(*this, objectName, model,
                    new GridCellDelegate(GridCellDelegate::Text::FromLeft, this));
    setUpAddressRows(*this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    // Without a header row, model row 0 holds data and must stay visible, so the header goes
    // instead.
    if (model->fixedRows() == 0)
        horizontalHeader()->hide();
    else
        setRowHidden(0, true);  // the header row is drawn by the header
}

void RamGridView::mousePressEvent(QMouseEvent* event) {
    // The fixed column takes no current cell, as a fixed column of the stand's grids.
    const QModelIndex at = indexAt(event->position().toPoint());
    // Skipping the base class leaves the current cell where it was. The release is still reported,
    // with column 0.
    if (at.isValid() && isFixedColumn(at.column())) return;
    StringGridView::mousePressEvent(event);
}

void RamGridView::mouseReleaseEvent(QMouseEvent* event) {
    StringGridView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid()) Q_EMIT cellReleased(at.column(), at.row());
}

void RamGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class is not called, so its own double-click handling does not run. Qt sends a
    // release after each of the two presses, so cellReleased can come twice around this signal.
    if (event->button() != Qt::LeftButton) return;
    Q_EMIT gridDoubleClicked();
}

void RamGridView::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key and Key_Enter the keypad's. Both end here and do not reach the
    // base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    StringGridView::keyPressEvent(event);
}

}  // namespace standsim
