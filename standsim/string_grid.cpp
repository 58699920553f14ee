#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace standsim {

namespace {

constexpr int kRowHeight = 17;
// Below the style's own least size, which is taller than the stand's rows.
constexpr int kLeastSection = 8;
// Set on a cell editor once it shows its cell's text.
constexpr const char* kEditorLoaded = "gridEditorLoaded";

}  // namespace

GridCellDelegate::GridCellDelegate(Text text, QObject* parent)
    : QStyledItemDelegate(parent), m_text(text) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();  // the style draws the ground, focus and selection; the text is ours
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.rect);
    if (m_text == Text::FromLeft)
        painter->drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        painter->drawText(cell.rect, Qt::AlignCenter, text);
    painter->restore();
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->property(kEditorLoaded).toBool()) return;  // what the user typed stays
    editor->setProperty(kEditorLoaded, true);
    QStyledItemDelegate::setEditorData(editor, index);
}

void setUpStringGrid(QTableView& view, const QString& objectName, QAbstractItemModel* model,
                     QAbstractItemDelegate* delegate) {
    view.setObjectName(objectName);
    view.setModel(model);
    view.setItemDelegate(delegate);
    view.setWordWrap(false);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QHeaderView* header : {view.horizontalHeader(), view.verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
}

void setUpAddressRows(QTableView& view) {
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QHeaderView* rows = view.verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(kLeastSection);
    rows->setDefaultSectionSize(kRowHeight);
    QHeaderView* headings = view.horizontalHeader();
    headings->setMinimumSectionSize(kLeastSection);
    headings->setFixedHeight(kRowHeight + 2);
}

}  // namespace standsim
