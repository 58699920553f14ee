/*
 * Shows a ProgramGrid as a Qt table and turns the user's keys and clicks into signals. The model
 * registers itself as the grid's listener, reads cell texts from the grid on demand and passes
 * changes on, header cells at once and the others through the per-frame announcer. Typed
 * characters go through filterGridKey both in the view and in the cell editor, and a finished edit
 * leaves the model as byteTyped without being stored. Model row 0 is the header row, so the table
 * body hides it and flags and setData refuse it.
 */
#include "program_grid_view.h"

#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace standsim {

namespace {

// The hint of each column, shown over the header row.
constexpr std::array<const char*, kGridColumns> kColumnHints = {
    "Адрес", "Точки останова", "Счетчик команд", "Машинный код", "Мнемоника"};
// Both arrays are sized by kGridColumns, and a missing entry still compiles: it becomes a zero
// width here or a null hint above. Extend both when a column is added.
constexpr std::array<int, kGridColumns> kColumnWidths = {48, 32, 22, 40, 77};

// Cells takes the column first, the reverse of Qt's index(row, column), and its text is read as
// UTF-8.
QString cellText(const ProgramGrid& grid, int column, int row) {
    return QString::fromUtf8(grid.Cells(column, row));
}

// Upper-cases a-f and refuses every other character but the grid's keys. Returns true when the
// key was dealt with here (refused, or inserted in upper case).
bool filterGridKey(QObject* target, QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty()) return false;  // arrows, Delete, shortcuts: not characters
    const QChar c = text.front();
    // True without forwarding swallows the key: a 'G' stops here and neither opens an editor nor
    // reaches its text.
    if (!isGridKey(c)) return true;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
        // Typing 'b' sends a copy of the event with 'B' to the same target. The copy comes back
        // through this filter, is no longer within a-f and gets false, so the recursion ends after
        // one step and the target handles 'B' normally.
        QKeyEvent upper(key->type(), key->key(), key->modifiers(), text.toUpper());
        QApplication::sendEvent(target, &upper);
        return true;
    }
    return false;
}

// The program grid's cells, whose byte column's cell editor carries a name of its own and lets
// the grid filter its keys.
class CellDelegate : public GridCellDelegate {
public:
    explicit CellDelegate(QObject* parent) : GridCellDelegate(Text::FromLeft, parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // EditRole yields a QString, for which Qt's default factory makes a line edit; the view's
        // eventFilter looks for that class.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setObjectName(QStringLiteral("SGrdEditor"));
        // The parent is the ProgramGridView that created this delegate, so the editor's keys
        // arrive in its eventFilter. With another parent, characters would reach the editor
        // unfiltered.
        editor->installEventFilter(QObject::parent());
        return editor;
    }
};

}  // namespace

bool isGridKey(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f') ||
           u == '\b' || u == '\r' || u == '\n';
}

// --- model ---------------------------------------------------------------------------------------

ProgramGridModel::ProgramGridModel(ProgramGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {
    // The grid refers to this model until the destructor clears the listener, so the grid has to
    // outlive the model.
    m_grid.setListener(this);
}

ProgramGridModel::~ProgramGridModel() { m_grid.setListener(nullptr); }

int ProgramGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.RowCount();
}

int ProgramGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant ProgramGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return cellText(m_grid, index.column(), index.row());
        case Qt::BackgroundRole:
            if (index.column() == kColAddress) return QApplication::palette().button();
            return {};
        default: return {};
    }
}

QVariant ProgramGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumns) return {};
    if (role == Qt::DisplayRole) return cellText(m_grid, section, 0);
    if (role == Qt::ToolTipRole) return QString::fromUtf8(kColumnHints[section]);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ProgramGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() == 0) return Qt::NoItemFlags;
    if (index.column() == kColAddress) return Qt::ItemIsEnabled;  // a fixed column
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kColCode) f |= Qt::ItemIsEditable;
    return f;
}

bool ProgramGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != kColCode || index.row() < 1) return false;
    // The result is true although nothing is stored. If a slot writes the byte to the grid, the
    // new text comes back through cellChanged.
    Q_EMIT byteTyped(index.row(), value.toString());
    return true;
}

void ProgramGridModel::cellChanged(int column, int row) {
    // The table body hides row 0, so repainting its cells would show nothing; the header has to be
    // told instead.
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    m_changed.add(column, row);
}

void ProgramGridModel::rowCountChanged() {
    m_changed.clear();  // the reset shows every cell anew
    // A reset also drops the view's current cell and its hidden rows, which is why the view runs
    // fitRows on modelReset.
    beginResetModel();
    endResetModel();
}

// --- view ----------------------------------------------------------------------------------------

ProgramGridView::ProgramGridView(ProgramGridModel* model, QWidget* parent)
    : StringGridView(parent) {
    setUpStringGrid(*this, QStringLiteral("SGrd"), model, new CellDelegate(this));
    setUpAddressRows(*this);
    setShowGrid(false);
    setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge
    // AnyKeyPressed lets the first digit typed on a byte cell open the editor and go into it.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setTabKeyNavigation(false);
    for (int c = 0; c < kGridColumns; ++c) setColumnWidth(c, kColumnWidths[c]);

    connect(model, &QAbstractItemModel::modelReset, this, &ProgramGridView::fitRows);
    fitRows();
}

void ProgramGridView::fitRows() {
    setRowHidden(0, true);  // the header row is drawn by the header
}

// With no current cell the column would be -1, which makes no valid index.
int ProgramGridView::currentColumnOrCode() const {
    return currentIndex().isValid() ? currentIndex().column() : kColCode;
}

void ProgramGridView::setCurrentRow(int row) { setCurrentCell(currentColumnOrCode(), row); }

void ProgramGridView::setCurrentRowSoon(int row) { setCurrentCellSoon(currentColumnOrCode(), row); }

void ProgramGridView::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        Q_EMIT keyTyped();
        if (filterGridKey(this, event)) return;
    }
    StringGridView::keyPressEvent(event);
}

bool ProgramGridView::eventFilter(QObject* watched, QEvent* event) {
    // The cell editor's keys, including the one that opened it.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty()) {
            Q_EMIT keyTyped();
            if (filterGridKey(watched, key)) return true;
        }
    }
    return StringGridView::eventFilter(watched, event);
}

void ProgramGridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // The address column is fixed: pressing it moves no current cell.
    m_pressedInCell = at.isValid() && at.column() != kColAddress;
    if (at.isValid() && at.column() == kColAddress) return;
    StringGridView::mousePressEvent(event);
}

void ProgramGridView::mouseReleaseEvent(QMouseEvent* event) {
    StringGridView::mouseReleaseEvent(event);
    // Looked up before the current cell moves, since that move or a slot of cellClicked may scroll
    // another cell under the mouse.
    const QModelIndex at = indexAt(event->position().toPoint());
    // A left click anywhere in a row ends on its byte cell. Pressing and releasing on column 1 of
    // row 7 makes the byte cell of row 7 current, emits cellClicked(7) and then cellReleased(1, 7,
    // left). A press on the address column skips this block, but its release is still reported
    // below.
    if (m_pressedInCell && event->button() == Qt::LeftButton && currentIndex().isValid()) {
        setCurrentIndex(model()->index(currentIndex().row(), kColCode));
        Q_EMIT cellClicked(currentIndex().row());
    }
    m_pressedInCell = false;
    if (at.isValid()) Q_EMIT cellReleased(at.column(), at.row(), event->button());
}

void ProgramGridView::focusOutEvent(QFocusEvent* event) {
    StringGridView::focusOutEvent(event);
    Q_EMIT focusLeft();
}

}  // namespace standsim
