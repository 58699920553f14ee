#include "ram_window.h"

#include "mem_cell.h"
#include "model_state.h"
#include "ram_grid_view.h"

#include <QVBoxLayout>

namespace standsim {

namespace {

constexpr const char* kCaption = "ОЗУ стенда";
constexpr int kHelpContext = 22;
constexpr int kAddressWidth = 36;
constexpr int kCellWidth = 20;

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
    m_view->setColumnWidth(0, kAddressWidth);
    for (int c = 1; c < kDataColumns; ++c) m_view->setColumnWidth(c, kCellWidth);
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
