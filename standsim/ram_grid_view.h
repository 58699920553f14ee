#pragma once
// The RAM window's grid Data1 and the stack window's grid Stack1 on Qt: a read-only table model
// whose texts come from the stand model at paint time, and a view with the stand grids' mouse
// and key rules. The model keeps the grid's own coordinates: a fixed header row is model row 0,
// shown by the view's header; a fixed first column is model column 0, painted as fixed.
//
//   auto* model = new RamGridModel(kDataColumns, kDataRows, 1, [&](int c, int r) {...}, this);
//   auto* view = new RamGridView(model, QStringLiteral("Data1"), this);
//   model->cellShown(column, row);       // ShowMemCell: the views repaint it with the next frame
//   connect(view, &RamGridView::enterPressed, ...);   // Enter: act on the current cell
//
// Cells are not edited in place: the RAM cell editor writes them. Changed cells are announced
// at most once a frame: a program may write RAM with every instruction.

#include "changed_cells.h"
#include "string_grid.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>

namespace standsim {

class RamGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using CellText = std::function<std::string(int column, int row)>;
    // `fixedRows` is 1 for a grid with a header row (model row 0), 0 for one without.
    RamGridModel(int columns, int rows, int fixedRows, CellText text, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The cell's text may have changed: the views repaint it with the next frame.
    void cellShown(int column, int row);
    // The cell's text as the view shows it.
    QString cellText(int column, int row) const;
    int fixedRows() const { return m_fixedRows; }

private:
    int m_columns;
    int m_rows;
    int m_fixedRows;
    CellText m_text;
    ChangedCellsAnnouncer m_changed{*this};  // the changed cells of one frame
};

// A free run moves the stack marker with every push, and the stack grid follows it with
// setCurrentCellSoon, at the screen's rate.
class RamGridView : public StringGridView {
    Q_OBJECT
public:
    RamGridView(RamGridModel* model, const QString& objectName, QWidget* parent);

Q_SIGNALS:
    // A mouse button released over a cell: the cell under the mouse (MouseCol, MouseRow).
    void cellReleased(int column, int row);
    // A double click anywhere in the grid; it acts on the current cell, which the first click of
    // the two has made current (a click in the fixed column makes none).
    void gridDoubleClicked();
    // Enter or Return in the grid.
    void enterPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isFixedColumn(int column) const { return column == 0; }
};

}  // namespace standsim
