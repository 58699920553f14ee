#pragma once
// What the stand's string grids share on Qt (the program grid, the RAM and stack grids, the
// port grids): cells drawn whole, the view's common set-up, and a view that keeps the user's
// place while a run moves its current cell.
//
//   class RamGridView : public StringGridView { ... };
//   setUpStringGrid(*this, QStringLiteral("Data1"), model,
//                   new GridCellDelegate(GridCellDelegate::Text::FromLeft, this));
//   setUpAddressRows(*this);   // the program, RAM and stack grids' rows
//   view->setCurrentCellSoon(2, spRow);   // a free run: with the next frame, unless the user
//                                         // has put the current cell somewhere meanwhile
//
// Each view then adds its own rules: editing, keys, mouse, headers of its own.

#include "frame_timer.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>

class QAbstractItemModel;

namespace standsim {

// Draws a cell's text whole where the stand's grids put it and cuts it at the cell's edges,
// rather than eliding it behind the style's margins: two digits fit a 20-pixel cell and "PC>"
// or "SP >" their narrow columns.
//
// A cell editor shows the cell's text once, when it opens. The grids announce their changed
// cells once a frame, and a refresh that covers the open editor's cell would otherwise put the
// cell's old text back over the digits being typed.
//
// What is typed into a cell editor that nobody has typed into yet replaces its whole text, where
// the caret stands: a click into an editor that Tab has opened on the next cell puts the caret
// between its digits, and the typed byte is still a fresh entry of two digits.
class GridCellDelegate : public QStyledItemDelegate {
public:
    enum class Text {
        FromLeft,  // 2 pixels from the left edge, centred from top to bottom
        Centred,   // centred over the whole cell
    };
    GridCellDelegate(Text text, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    // The text laid out once in the font, as the cells draw it.
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    Text m_text;
    mutable QFont m_textFont;
    mutable QHash<QString, QStaticText> m_texts;
};

// The view of a stand grid. Two rules hold for every grid:
//
// A typed character never moves the current cell (an item view would move it to the next cell
// whose text starts with that character): a grid takes typed characters as cell input or not
// at all.
//
// During a run the program moves a grid's current cell (the PC row, the SP row) once a frame.
// Once the user has put the current cell somewhere, with a click, a double click or a key, or
// has scrolled the grid (wheel or scroll bar), and while the focus does not leave the grid or its
// cell editor, the place is the user's: the current cell and the scroll position stay where the
// user left them, so every key, insert and delete acts there; only the cells' texts (the markers)
// follow the program. The grid follows the program again once the focus leaves it, or with
// followProgram().
class StringGridView : public QTableView {
    Q_OBJECT
public:
    explicit StringGridView(QWidget* parent);

    // Makes (column, row) the current cell and scrolls it into view, now; a cell asked for with
    // setCurrentCellSoon is dropped.
    void setCurrentCell(int column, int row);
    // The same with the next frame, for a run that moves the cell after every instruction; a
    // later call within the frame replaces it. The cell waits while a cell editor is open and
    // while the user's place holds, and is made current once neither does.
    void setCurrentCellSoon(int column, int row);
    // The user's place is given up (a run starts, or has ended): a cell asked for meanwhile is
    // made current now, unless a cell editor is open.
    void followProgram();
    // Commits the open cell editor's text, as Enter in it does, and closes the editor; nothing
    // when no editor is open.
    void commitOpenEditor();

    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }

    // Typed characters search for nothing.
    void keyboardSearch(const QString&) override {}

protected:
    bool event(QEvent* event) override;          // the user's keys
    bool viewportEvent(QEvent* event) override;  // the user's clicks
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Repaints the cells of the changed range that are in view, not the whole grid: a run's
    // frame changes a few rows of a grid, often none in view.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    // Whether `widget` is the grid or one of its parts (its cell editor).
    bool holdsFocusOf(const QWidget* widget) const;

private:
    void showPendingCell();
    void focusMoved(QWidget* now);

    FrameTimer m_frame;  // the cell a run asked for, with the next frame
    int m_pendingColumn = -1;
    int m_pendingRow = -1;  // none while negative
    bool m_userPlace = false;
};

// Names the view and gives it its model and delegate (which the view takes over), one current
// cell at a time, unwrapped texts, scrolling sideways by pixels, and headers whose sections
// neither take clicks nor light up with the current cell.
void setUpStringGrid(QTableView& view, const QString& objectName, QAbstractItemModel* model,
                     QAbstractItemDelegate* delegate);

// The rows of the grids read by address (the program, RAM and stack grids): 17 pixels high as
// the stand's, no row headings, the heading row 2 pixels higher, scrolled a row at a time.
void setUpAddressRows(QTableView& view);

}  // namespace standsim
