/*
 * Builds the two port pages, input and output, each a tab with its own model and view over the one
 * PortGrids object. What the user does in a view travels by signal into PortGrids; a changed cell
 * comes back through the listener call cellChanged to the model of the same grid. Latch echoes
 * from the main window enter PortGrids through showLatch.
 */
#include "ports_window.h"

#include "model_state.h"
#include "port_grid_view.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace standsim {

namespace {

constexpr const char* kCaption = "Порты";
constexpr int kHelpContext = 24;
constexpr const char* kPageIn = "Порты ввода";
constexpr const char* kPageOut = "Порты вывода";

int indexOf(PortGrid grid) { return grid == PortGrid::In ? 0 : 1; }

}  // namespace

TLPorts::TLPorts(ModelState& state, StandHost& host, QWidget* main)
    : ToolWindow(main, "LPorts", QString::fromUtf8(kCaption), kHelpContext), m_grids(state, host) {
    m_grids.FormCreate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PgCtrl1"));
    // The window is as narrow as the stack window: the page tabs scroll rather than widen it,
    // and keep their captions whole, so that input and output can be told apart.
    m_pages->setUsesScrollButtons(true);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->setMinimumSize(1, 1);
    layout->addWidget(m_pages);

    struct Page {
        PortGrid grid;
        const char* page;
        const char* caption;
        const char* view;
    };
    for (const Page& p : {Page{PortGrid::In, "TbPIn", kPageIn, "SGrdIn"},
                          Page{PortGrid::Out, "TbPOut", kPageOut, "SGrdOut"}}) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(QString::fromLatin1(p.page));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* model = new PortGridModel(m_grids, p.grid, this);
        auto* view = new PortGridView(model, p.view, page);
        pageLayout->addWidget(view);
        m_pages->addTab(page, QString::fromUtf8(p.caption));
        m_models[indexOf(p.grid)] = model;
        m_views[indexOf(p.grid)] = view;
        connectGrid(view, p.grid);
    }
    // Registered last: cellChanged goes straight to m_models, whose pointers are null until the
    // loop has filled them.
    m_grids.setListener(this);
}

TLPorts::~TLPorts() {
    // The grids' last focus changes while the window is taken down commit nothing.
    m_grids.setListener(nullptr);
    // The views are children, deleted by the QWidget destructor after the member m_grids is
    // already gone. A signal sent that late must find no handler that calls into it.
    for (PortGridView* view : m_views) view->disconnect(this);
}

// The grid is captured by value, since the handlers run long after this call returns. Enter, Esc
// and leaving pass no grid: they just end whatever edit PortGrids has pending.
void TLPorts::connectGrid(PortGridView* view, PortGrid grid) {
    connect(view, &PortGridView::editorOpening, this,
            [this, grid](int column, int row) { m_grids.GetEditText(grid, column, row); });
    connect(view, &PortGridView::textEdited, this,
            [this, grid](int column, int row, const QString& text) {
                m_grids.SetEditText(grid, column, row, text.toStdString());
            });
    connect(view, &PortGridView::currentCellMoved, this,
            [this, grid](int column, int row) { m_grids.currentCellMoved(grid, column, row); });
    connect(view, &PortGridView::enterPressed, this, [this] { m_grids.Exit(); });
    connect(view, &PortGridView::editCancelled, this, [this] { m_grids.cancelEdit(); });
    connect(view, &PortGridView::left, this, [this] { m_grids.Exit(); });
}

void TLPorts::FormCreate(const QWidget* stackWindow, const QWidget* registersWindow) {
    if (!stackWindow || !registersWindow) return;
    const QRect stack = stackWindow->frameGeometry();
    // With a stack window at top 100 and 300 high, and a registers window 500 high, the frame
    // starts at 400 and is 200 high, so the bottoms line up if both tops do.
    placeFrame({stack.left(), stack.top() + stack.height(), stack.width(),
                registersWindow->frameGeometry().height() - stack.height()});
}

void TLPorts::SetInPorts(std::uint8_t port) { m_grids.showLatch(PortGrid::In, port); }

void TLPorts::SetOutPorts(std::uint8_t port) { m_grids.showLatch(PortGrid::Out, port); }

void TLPorts::commitOpenEdit() {
    // Closing an editor writes nothing by itself, as the delegate's setModelData is empty, so the
    // commit is asked of the grids first.
    m_grids.commit();
    for (PortGridView* view : m_views) view->commitOpenEditor();
}

void TLPorts::cellChanged(PortGrid grid, int column, int row) {
    m_models[indexOf(grid)]->cellChanged(column, row);
}

}  // namespace standsim
