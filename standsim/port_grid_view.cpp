#include "port_grid_view.h"

#include "hex_edit.h"
#include "string_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace standsim {

namespace {

constexpr int kCellWidth = 20;
constexpr int kCellHeight = 17;
// The cell editor takes any number of digits: a commit uses the first two.
constexpr int kEditorMaxChars = 32767;

}  // namespace

// The cell editor: the tool windows' hexadecimal edit, whose key filter lets Enter through. Its
// text reaches the cell as it is typed, so the grid holds what the user typed until the commit.
// The two digits of a 20-pixel cell stand centred over the whole cell.
class PortCellDelegate : public GridCellDelegate {
public:
    explicit PortCellDelegate(PortGridView* view)
        : GridCellDelegate(Text::Centred, view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int column = index.column();
        const int row = index.row();
        Q_EMIT m_view->editorOpening(column, row);
        auto* edit = new HexEdit(kEditorMaxChars, HexEdit::Enter::Passes, parent);
        edit->setObjectName(m_view->objectName() + QLatin1String("Editor"));
        edit->setFrame(false);
        // The user's changes only: loading the cell's text into the editor is no edit.
        connect(edit, &QLineEdit::textEdited, m_view,
                [view = m_view, column, row](const QString& t) {
                    Q_EMIT view->textEdited(column, row, t);
                });
        connect(edit, &QLineEdit::returnPressed, m_view, &PortGridView::enterPressed);
        connect(edit, &HexEdit::left, m_view, [view = m_view] {
            if (!view->holdsFocusOf(QApplication::focusWidget())) Q_EMIT view->left();
        });
        return edit;
    }

    // The text has reached the cell while it was typed; closing the editor adds nothing.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    PortGridView* m_view;
};

// --- model ---------------------------------------------------------------------------------------

PortGridModel::PortGridModel(const PortGrids& grids, PortGrid grid, QObject* parent)
    : QAbstractTableModel(parent), m_grids(grids), m_grid(grid) {}

int PortGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPortGridSize;
}

int PortGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPortGridSize;
}

QVariant PortGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(m_grids.Cells(m_grid, index.column(), index.row()));
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
    }
}

QVariant PortGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section < 0 || section >= kPortGridSize) return {};
    const int column = orientation == Qt::Horizontal ? section : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section;
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(m_grids.Cells(m_grid, column, row));
        case Qt::ToolTipRole: {
            const std::string hint = portGridHint(column, row);
            return hint.empty() ? QVariant() : QString::fromStdString(hint);
        }
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
    }
}

Qt::ItemFlags PortGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !isPortCell(index.column(), index.row())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QString PortGridModel::cornerText() const {
    return QString::fromStdString(m_grids.Cells(m_grid, 0, 0));
}

void PortGridModel::cellChanged(int column, int row) {
    if (row == 0 || column == 0) {
        Q_EMIT headerDataChanged(row == 0 ? Qt::Horizontal : Qt::Vertical, qMax(row, column),
                                 qMax(row, column));
        return;
    }
    m_changed.add(column, row);
}

// --- view ----------------------------------------------------------------------------------------

PortGridView::PortGridView(PortGridModel* model, const char* objectName, QWidget* parent)
    : StringGridView(parent) {
    setUpStringGrid(*this, QString::fromLatin1(objectName), model, new PortCellDelegate(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Row 0 and column 0 are the fixed header row and column: the headers draw them.
    setRowHidden(0, true);
    setColumnHidden(0, true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(4);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
    horizontalHeader()->setDefaultSectionSize(kCellWidth);
    horizontalHeader()->setFixedHeight(kCellHeight);
    verticalHeader()->setDefaultSectionSize(kCellHeight);
    verticalHeader()->setFixedWidth(kCellWidth);
    setMinimumSize(kCellWidth * 2, kCellHeight * 2);  // in a narrow window the scroll bars serve

    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

void PortGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    StringGridView::currentChanged(current, previous);
    if (current.isValid()) Q_EMIT currentCellMoved(current.column(), current.row());
}

void PortGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The delegate closes its editor with the revert hint for Esc alone.
    if (hint == QAbstractItemDelegate::RevertModelCache) Q_EMIT editCancelled();
    StringGridView::closeEditor(editor, hint);
}

void PortGridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // From the open editor Enter has been reported already (returnPressed).
        if (state() != EditingState) Q_EMIT enterPressed();
        event->accept();
        return;
    }
    StringGridView::keyPressEvent(event);
}

void PortGridView::focusOutEvent(QFocusEvent* event) {
    StringGridView::focusOutEvent(event);
    // The grid keeps its pending edit while the window is only deactivated or a menu is open.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (!holdsFocusOf(QApplication::focusWidget())) Q_EMIT left();
}

// The corner cell is the corner button's: it shows the corner text like a header section.
bool PortGridView::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.textAlignment = Qt::AlignCenter;
        option.text = static_cast<PortGridModel*>(model())->cornerText();
        QPainter painter(corner);
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    return StringGridView::eventFilter(watched, event);
}

}  // namespace standsim
