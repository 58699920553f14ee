#pragma once
// What the stand's string grids share on Qt (the program grid, the RAM and stack grids, the
// port grids): cells drawn whole, and the view's common set-up.
//
//   setUpStringGrid(*this, QStringLiteral("Data1"), model,
//                   new GridCellDelegate(GridCellDelegate::Text::FromLeft, this));
//   setUpAddressRows(*this);   // the program, RAM and stack grids' rows
//
// Each view then adds its own rules: editing, keys, mouse, headers of its own.

#include <QStyledItemDelegate>

class QAbstractItemModel;
class QTableView;

namespace standsim {

// Draws a cell's text whole where the stand's grids put it and cuts it at the cell's edges,
// rather than eliding it behind the style's margins: two digits fit a 20-pixel cell and "PC>"
// or "SP >" their narrow columns.
//
// A cell editor shows the cell's text once, when it opens. The grids announce their changed
// cells once a frame, and a refresh that covers the open editor's cell would otherwise put the
// cell's old text back over the digits being typed.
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

private:
    Text m_text;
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
