#include "stack_window.h"

#include "model_state.h"
#include "ram_grid_view.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace standsim {

namespace {

constexpr const char* kCaption = "Стек";
constexpr int kHelpContext = 23;
constexpr int kColumnWidths[kStackColumns] = {46, 29, 21};

// The strip over the grid: "Адрес" over the address column, "Значение" over the marker
// and value columns. It is not resizable.
QHeaderView* headerStrip(QWidget* parent) {
    auto* header = new QHeaderView(Qt::Horizontal, parent);
    header->setObjectName(QStringLiteral("Header1"));
    auto* sections = new QStandardItemModel(0, 2, header);
    sections->setHorizontalHeaderLabels(
        {QString::fromUtf8("Адрес"), QString::fromUtf8("Значение")});
    header->setModel(sections);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->resizeSection(0, kColumnWidths[0]);
    // 29 + 21 = 50 pixels, so the divider stands at 46, on the left edge of the marker column.
    header->resizeSection(1, kColumnWidths[1] + kColumnWidths[2]);
    header->setStretchLastSection(true);
    header->setFixedHeight(19);
    return header;
}

}  // namespace

TLForm6::TLForm6(const ModelState& state, ProgramGrid& programGrid, QWidget* main,
                 const QWidget& registers)
    : ToolWindow(main, "LForm6", QString::fromUtf8(kCaption), kHelpContext),
      m_state(state),
      m_programGrid(programGrid),
      m_cells(state) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headerStrip(this));

    m_model = new RamGridModel(
        kStackColumns, kStackRows, 0,
        [this](int column, int row) { return m_cells.Cells(column, row); }, this);
    m_view = new RamGridView(m_model, QStringLiteral("Stack1"), this);
    m_view->setShowGrid(false);
    for (int c = 0; c < kStackColumns; ++c) m_view->setColumnWidth(c, kColumnWidths[c]);
    layout->addWidget(m_view, 1);

    connect(m_view, &RamGridView::cellReleased, this, &TLForm6::released);
    connect(m_view, &RamGridView::gridDoubleClicked, this, &TLForm6::doubleClicked);
    connect(m_view, &RamGridView::enterPressed, this, [this] {
        if (m_view->currentRow() >= 0) Q_EMIT editRequested(stackRowOffset(m_view->currentRow()));
    });

    placeFrame(arrangeForms(mainWindowFrame(*main), outerSizeOf(registers)).stack);
    SetSP();
    m_view->setCurrentCell(kStackValueColumn, qMax(0, m_view->currentRow()));
}

void TLForm6::SetSP() {
    // Read before m_cells.SetSP moves the marker, since the row it leaves must be redrawn too.
    const int oldRow = m_cells.markerRow();
    const int row = m_cells.SetSP(m_programGrid);
    if (oldRow >= 0) m_model->cellShown(kStackMarkerColumn, oldRow);
    // A negative row means there is no marker to show: the old one has been redrawn and the
    // selection stays put.
    if (row < 0) return;
    m_model->cellShown(kStackMarkerColumn, row);
    // A free run pushes and pops with every few instructions; the view follows once a frame.
    if (m_state.Running)
        m_view->setCurrentCellSoon(kStackValueColumn, row);
    else
        m_view->setCurrentCell(kStackValueColumn, row);
}

void TLForm6::showMemCell(int offset) {
    // Rows run from the top of memory down: offset kLastOffset is row 0 and offset 0 is row
    // kLastOffset.
    m_model->cellShown(kStackValueColumn, kLastOffset - offset);
}

void TLForm6::followProgram() { m_view->followProgram(); }

// A click on the marker column brings the selection back to the SP row, during a run too: the
// grid gives up the user's place and follows SP again.
void TLForm6::backToTheMarker() {
    SetSP();
    m_view->followProgram();
}

void TLForm6::released(int column, int) {
    m_lastReleaseColumn = column;
    if (column == kStackMarkerColumn) backToTheMarker();
}

void TLForm6::doubleClicked() {
    if (m_lastReleaseColumn == kStackMarkerColumn) {
        backToTheMarker();
        return;
    }
    if (m_view->currentRow() >= 0) Q_EMIT editRequested(stackRowOffset(m_view->currentRow()));
}

}  // namespace standsim
