#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace standsim {

namespace {

constexpr int kRowHeight = 17;
// Below the style's own least size, which is taller than the stand's rows.
constexpr int kLeastSection = 8;
// Enough for every text a grid shows at once, and bounded.
constexpr qsizetype kMaxLaidOutTexts = 4096;
// Set on a cell editor once it shows its cell's text.
constexpr const char* kEditorLoaded = "gridEditorLoaded";
// Set on a cell editor while nothing has been typed into it.
constexpr const char* kEditorFresh = "gridEditorFresh";

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

GridCellDelegate::GridCellDelegate(Text text, QObject* parent)
    : QStyledItemDelegate(parent), m_text(text) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();  // the style draws the ground, focus and selection; the text is ours
    // A plain cell has no ground of its own: the view's base shows through. A run repaints whole
    // rows of cells every frame, and asking the style costs more than the text.
    const bool plain = !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                       cell.backgroundBrush.style() == Qt::NoBrush &&
                       !(cell.features & QStyleOptionViewItem::Alternate);
    if (!plain) {
        const QWidget* view = cell.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    }
    if (text.isEmpty()) return;
    const bool selected = cell.state & QStyle::State_Selected;
    const QStaticText& shown = laidOut(text, cell.font);
    const QSizeF size = shown.size();
    const QRect& r = cell.rect;
    const qreal left =
        m_text == Text::FromLeft ? r.left() + 2 : r.left() + (r.width() - size.width()) / 2;
    const qreal top = r.top() + (r.height() - size.height()) / 2;  // centred from top to bottom
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(r);
    painter->drawStaticText(QPointF(std::round(left), std::round(top)), shown);
    painter->restore();
}

const QStaticText& GridCellDelegate::laidOut(const QString& text, const QFont& font) const {
    // The texts of a grid are few (bytes, addresses, markers, mnemonics); a grid whose font
    // changes lays them out anew.
    if (font != m_textFont || m_texts.size() > kMaxLaidOutTexts) {
        m_texts.clear();
        m_textFont = font;
    }
    auto at = m_texts.find(text);
    if (at == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        at = m_texts.insert(text, laid);
    }
    return *at;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->property(kEditorLoaded).toBool()) return;  // what the user typed stays
    editor->setProperty(kEditorLoaded, true);
    editor->setProperty(kEditorFresh, true);
    QStyledItemDelegate::setEditorData(editor, index);
}

bool GridCellDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress && editor->property(kEditorFresh).toBool()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.front().isPrint()) {
            editor->setProperty(kEditorFresh, false);
            if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

// --- the view ------------------------------------------------------------------------------------

StringGridView::StringGridView(QWidget* parent) : QTableView(parent) {
    connect(&m_frame, &FrameTimer::timeout, this, &StringGridView::showPendingCell);
    // A user who scrolls looks for a row to click: the grid must not scroll back under the mouse.
    // actionTriggered comes from the user's use of a bar only, never from the program's setValue.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { m_userPlace = true; });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void StringGridView::setCurrentCell(int column, int row) {
    m_pendingRow = -1;
    m_frame.stop();
    const QModelIndex at = model()->index(row, column);
    if (!at.isValid()) return;
    setCurrentIndex(at);
    scrollTo(at);
}

void StringGridView::setCurrentCellSoon(int column, int row) {
    m_pendingColumn = column;
    m_pendingRow = row;
    m_frame.request();
}

void StringGridView::showPendingCell() {
    if (m_pendingRow < 0 || m_userPlace) return;
    // Moving the current cell would close a cell editor the user has open and drop what was
    // typed: the cell waits until the editor is closed.
    if (state() == EditingState) return;
    setCurrentCell(m_pendingColumn, m_pendingRow);
}

void StringGridView::followProgram() {
    m_userPlace = false;
    showPendingCell();
}

void StringGridView::commitOpenEditor() {
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

bool StringGridView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        !isModifierKey(static_cast<QKeyEvent*>(event)->key()))
        m_userPlace = true;
    return QTableView::event(event);
}

bool StringGridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress ||
        event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::Wheel)
        m_userPlace = true;
    return QTableView::viewportEvent(event);
}

void StringGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (m_pendingRow >= 0) m_frame.request();  // the cell asked for meanwhile, with the next frame
}

void StringGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles) {
    // One cell: the item view repaints just that cell and refreshes no open editor of ours.
    if (topLeft == bottomRight) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // A range: the cell editors keep their text (GridCellDelegate), so only the view repaints.
    if (isVisible()) viewport()->update(visualRegionForSelection({topLeft, bottomRight}));
}

bool StringGridView::holdsFocusOf(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}

// A pop-up menu takes no focus from the grid, so its insert and delete act on the user's row.
void StringGridView::focusMoved(QWidget* now) {
    if (!m_userPlace || holdsFocusOf(now)) return;
    m_userPlace = false;
    if (m_pendingRow >= 0) m_frame.request();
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
