#pragma once
// One grid of the ports window on Qt: a table model over its cells in PortGrids and the view with
// the grid's editing, focus and hint rules. The model keeps the grid's own coordinates: row 0 and
// column 0 are the header row and column, drawn by the view's two headers, and the corner cell
// by the corner button.
//
//   auto* model = new PortGridModel(grids, PortGrid::In, parent);
//   auto* view = new PortGridView(model, "SGrdIn", parent);
//   connect(view, &PortGridView::left, ...);        // SGrdInExit: commit the pending edit
//
// The view reports what the user did (the editor opened, text typed, the current cell moved,
// Enter, Esc, the focus left the grid); the window hands it to PortGrids, whose rules decide.
// Changed cells are announced at most once a frame: a free run may write a latch after every
// instruction, and the grid is painted at screen rate.

#include "changed_cells.h"
#include "port_grids.h"
#include "string_grid.h"

#include <QAbstractTableModel>

namespace standsim {

class PortGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PortGridModel(const PortGrids& grids, PortGrid grid, QObject* parent = nullptr);

    PortGrid grid() const { return m_grid; }
    // PortGrids changed this cell.
    void cellChanged(int column, int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QString cornerText() const;

private:
    const PortGrids& m_grids;
    PortGrid m_grid;
    ChangedCellsAnnouncer m_changed{*this};  // the changed cells of one frame
};

class PortGridView : public StringGridView {
    Q_OBJECT
public:
    PortGridView(PortGridModel* model, const char* objectName, QWidget* parent = nullptr);

Q_SIGNALS:
    // The cell editor opens on (column, row) (SGrdInGetEditText).
    void editorOpening(int column, int row);
    // The user changed the text of the cell being edited (SGrdInSetEditText).
    void textEdited(int column, int row, const QString& text);
    // The current cell moved (the grid's redraw after the user moved on).
    void currentCellMoved(int column, int row);
    // Enter was typed in the grid or its editor.
    void enterPressed();
    // Esc closed the cell editor: what was typed is dropped.
    void editCancelled();
    // The focus went from the grid, or its editor, to another control (SGrdInExit).
    void left();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PortCellDelegate;
};

}  // namespace standsim
