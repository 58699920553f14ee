#pragma once
// The program grid SGrd on Qt: a table model over the grid's cells (ProgramGrid) and the view
// with the grid's rules for keys and mouse. The model keeps the grid's own coordinates: its row 0
// is the header row, shown by the view's header (with the column hints), and column 0 is the
// address column, painted like a fixed column.
//
//   ProgramGridModel model{grid};
//   auto* view = new ProgramGridView(&model, parent);   // objectName "SGrd"
//   connect(view, &ProgramGridView::byteTyped, ...);   // commit a typed byte
//
// Only column 3 (the byte) is edited by typing: hexadecimal digits (a-f upper-cased), Backspace
// and Enter; other characters are refused. The view reports what the user did; the window
// decides what it means for the model.
//
// Changed cells are announced to the view at most once a frame: a free run changes the marker
// after every instruction and processes events after each, so announcing every change would
// repaint the grid per instruction. The cells themselves are always current.

#include "changed_cells.h"
#include "program_grid.h"
#include "string_grid.h"

#include <QAbstractTableModel>

namespace standsim {

class ProgramGridModel : public QAbstractTableModel, private GridListener {
    Q_OBJECT
public:
    explicit ProgramGridModel(ProgramGrid& grid, QObject* parent = nullptr);
    ~ProgramGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of the byte column is reported, not stored: the commit rule decides what to keep.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    void byteTyped(int row, const QString& text);

private:
    void cellChanged(int column, int row) override;
    void rowCountChanged() override;

    ProgramGrid& m_grid;
    ChangedCellsAnnouncer m_changed{*this};  // the changed cells of one frame
};

class ProgramGridView : public StringGridView {
    Q_OBJECT
public:
    explicit ProgramGridView(ProgramGridModel* model, QWidget* parent = nullptr);

    // Makes `row` current in the current column (the byte column when there is none), scrolling
    // to it.
    void setCurrentRow(int row);
    // The same, made with the next frame, for a free run, which moves the PC row after every
    // instruction: not while the user has a cell editor open or has put the current cell
    // somewhere (setCurrentCellSoon).
    void setCurrentRowSoon(int row);

Q_SIGNALS:
    // A key with a character reached the grid or its cell editor (also a refused one).
    void keyTyped();
    // A click in a cell (SGrdClick), after the current cell moved.
    void cellClicked(int row);
    // A mouse button released over a cell (SGrdMouseUp): the cell under the mouse.
    void cellReleased(int column, int row, Qt::MouseButton button);
    // The grid lost the focus (SGrdExit).
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRows();
    int currentColumnOrCode() const;
    bool m_pressedInCell = false;
};

// The characters the grid takes: hexadecimal digits, Backspace and Enter.
bool isGridKey(QChar c);

}  // namespace standsim
