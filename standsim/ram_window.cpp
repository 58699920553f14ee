#include "ram_window.h"

#include "mem_cell.h"
#include "model_state.h"
#include "ram_grid_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

namespace standsim {

namespace {

constexpr const char* kCaption = "ОЗУ стенда";
constexpr int kHelpContext = 22;
// The grid's cells draw their text 2 pixels in from the left and end in a grid line; one pixel
// more keeps the text off the line.
constexpr int kCellMargin = 3;

// The arrangement gives the window the registers' and the stack window's width together, in
// which the stand's font leaves no room for sixteen cells: the grid takes a condensed face of
// it, and cells as wide as its widest texts.
QFont gridFont() {
    QFont font = standFont();
    font.setStretch(QFont::Condensed);
    return font;
}

int widestByte(const QFontMetrics& metrics) {
    int widest = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
        widest = qMax(widest, metrics.horizontalAdvance(QString(2, digit)));
    return widest;
}

// The address column takes the widest address or its heading, whichever is wider.
int addressWidth(const RamGridView& view, const RamGridModel& model) {
    int widest = view.horizontalHeader()->sectionSizeHint(0);
    for (int row = 1; row < kDataRows; ++row)
        widest = qMax(widest,
                      view.fontMetrics().horizontalAdvance(model.cellText(0, row)) + kCellMargin);
    return widest;
}

}  // namespace

TLForm4::TLForm4(const ModelState& state, QWidget* main, const QWidget& registers)
    : ToolWindow(main, "LForm4", QString::fromUtf8(kCaption), kHelpContext) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new RamGridModel(
        kDataColumns, kDataRows, 1,
        [&state](int column, int row) { return dataCellText(state, column, row); }, this);
    m_view = new RamGridView(m_model, QStringLiteral("Data1"), this);
    m_view->setTabKeyNavigation(true);
    m_view->setFont(gridFont());
    m_view->setColumnWidth(0, addressWidth(*m_view, *m_model));
    const int cellWidth = widestByte(m_view->fontMetrics()) + kCellMargin;
    for (int c = 1; c < kDataColumns; ++c) m_view->setColumnWidth(c, cellWidth);
    layout->addWidget(m_view);
    m_view->setCurrentCell(1, 1);

    connect(m_view, &RamGridView::gridDoubleClicked, this, &TLForm4::activateCurrent);
    connect(m_view, &RamGridView::enterPressed, this, &TLForm4::activateCurrent);

    // From the stack window's left edge under both windows, or beside them when that is too low.
    placeFrame(arrangeForms(mainWindowFrame(*main), outerSizeOf(registers)).ram);
}

void TLForm4::showMemCell(int offset) {
    const MemCellPlaces at = memCellPlaces(offset);
    m_model->cellShown(at.dataColumn, at.dataRow);
}

void TLForm4::activateCurrent() {
    const int row = m_view->currentRow();
    const int column = m_view->currentColumn();
    if (row < 1 || column < 1) return;
    const int offset = dataCellOffset(column, row);
    if (offset > kLastOffset) {
        m_view->setCurrentCell(1, row);  // the 0BB0h cell: RAM ends there
        return;
    }
    Q_EMIT editRequested(offset);
}

}  // namespace standsim
