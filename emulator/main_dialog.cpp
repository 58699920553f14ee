#include "main_dialog.h"

#include "about_dialog.h"
#include "dialog_units.h"
#include "port_dialog.h"
#include "program_icon.h"
#include "save_dump_dialog.h"
#include "texts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace emulator {
namespace {

// Dialog units depend on the font, so setFont and the dialogRect calls must use the same one, or
// the texts would no longer fit their boxes.
constexpr const platform::DialogFont& kFont = platform::kMsSansSerif8;

// An action and a button may carry the same name, such as that of kStep; findChild tells them
// apart by type.
QString idName(int id) { return QString::number(id); }

constexpr int kFrameMs = 16;  // about the screen's refresh rate

}  // namespace

MainDialog::MainDialog(Emulator& emulator, DialogServices services, std::string programPath)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services),
      m_handoff(platform::QtHandoff::forFreeRuns()),
      m_shell(emulator.cpuState(), emulator.commandProcs(),
              {services.messages, services.files, services.fileStore, m_handoff}, *this),
      m_portHost(emulator.cpuState(), emulator.portSlots(), m_shell, services.messages,
                 std::move(programPath)) {
    m_registerFrame.setSingleShot(true);
    m_registerFrame.setInterval(kFrameMs);
    connect(&m_registerFrame, &QTimer::timeout, this, &MainDialog::applyRegisters);
    buildUi();
    m_shell.open(this);
}

// The body runs before any member is destroyed. Afterwards the port host goes before the shell and
// the shell before the hand-off; the child widgets go last, in the QWidget destructor.
MainDialog::~MainDialog() { m_shell.shutdown(); }

void MainDialog::buildUi() {
    setObjectName(idName(ids::kMainDialog));
    setWindowTitle(QString::fromUtf8(texts::kMainCaption));
    setWindowIcon(programIcon());
    setFont(platform::dialogFont(kFont));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buildMenu();
    layout->setMenuBar(m_menu);
    m_client = new QWidget(this);
    m_client->setFixedSize(platform::dialogSize(kFont, 400, 208));
    layout->addWidget(m_client);

    // Drawn first, so the labels inside it lie on top.
    auto* group = new QGroupBox(QString::fromUtf8(texts::kGroupRegisters), m_client);
    group->setGeometry(platform::dialogRect(kFont, 5, 8, 172, 108));

    addLabel(texts::kLabelAccumulator, 16, 26, 56, 8);
    addValue(ids::kA, 84, 26, 72, 9);
    addLabel(texts::kLabelRegisterFile, 11, 43, 160, 9, Qt::AlignHCenter);
    struct Register {
        const char* name;
        int id, x, y;
    };
    const Register registers[] = {
        {texts::kLabelB, ids::kB, 17, 56}, {texts::kLabelC, ids::kC, 105, 56},
        {texts::kLabelD, ids::kD, 17, 74}, {texts::kLabelE, ids::kE, 105, 74},
        {texts::kLabelH, ids::kH, 17, 92}, {texts::kLabelL, ids::kL, 105, 92},
    };
    for (const Register& r : registers) {
        addLabel(r.name, r.x, r.y, 16, 8);
        addValue(r.id, r.x + 44, r.y, 16, 8);
    }
    addLine(90, 56, 1, 56);

    struct Value {
        const char* label;
        int id, y;
    };
    const Value values[] = {
        {texts::kLabelPc, ids::kPc, 12},
        {texts::kLabelSp, ids::kSp, 24},
        {texts::kLabelFlags, ids::kFlags, 36},
        {texts::kLabelMemoryAtPc, ids::kMemoryAtPc, 56},
        {texts::kLabelMemoryAtSp, ids::kMemoryAtSp, 68},
    };
    for (const Value& v : values) {
        addLabel(v.label, 224, v.y, 60, 8);
        addValue(v.id, 292, v.y, 60, 8);
    }
    addLine(192, 48, 152, 1);

    addButton(texts::kButtonRun, ids::kRun, 196, 104);
    addButton(texts::kButtonStep, ids::kStep, 239, 104);
    addButton(texts::kButtonStop, ids::kStop, 281, 104);
    addButton(texts::kButtonReset, ids::kReset, 324, 104);

    // The memory view: a report of 17 columns whose rows the shell rewrites; it never scrolls
    // itself, the scroll bar beside it moves the rows.
    const auto titles = memoryColumnTitles();
    m_memoryView = new QTableWidget(kMemoryRows, kMemoryColumns, m_client);
    m_memoryView->setObjectName(idName(ids::kMemoryView));
    m_memoryView->setGeometry(platform::dialogRect(kFont, 8, 124, 364, 76));
    m_memoryView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_memoryView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_memoryView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_memoryView->setShowGrid(false);
    m_memoryView->setWordWrap(false);
    m_memoryView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memoryView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows as tight as a list view's, so that the header and all seven rows fit its height.
    const int rowHeight = QFontMetrics(font()).height() + 1;
    QHeaderView* rows = m_memoryView->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);
    QHeaderView* header = m_memoryView->horizontalHeader();
    header->setFixedHeight(rowHeight + 4);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < kMemoryColumns; ++column) {
        m_memoryView->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromStdString(titles[column])));
        m_memoryView->setColumnWidth(column, column == 0 ? kOffsetColumnWidth : kByteColumnWidth);
        for (int row = 0; row < kMemoryRows; ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_memoryView->setItem(row, column, item);
        }
    }

    m_memoryScroll = new QScrollBar(Qt::Vertical, m_client);
    m_memoryScroll->setObjectName(idName(ids::kMemoryScroll));
    m_memoryScroll->setGeometry(platform::dialogRect(kFont, 376, 124, 9, 76));
    m_memoryScroll->setRange(0, kLastThumbPosition);
    m_memoryScroll->setPageStep(kMemoryPage);
    m_memoryScroll->setSingleStep(1);
    connect(m_memoryScroll, &QScrollBar::actionTriggered, this, &MainDialog::scrollBarAction);

    // The dialog's frame, title bar included, at the top left of the screen. Qt places the frame
    // there only while the window keeps the size it had when moved: a resize at show (the
    // fixed-size layout's) would make it place the client area there, the title bar off screen.
    layout->activate();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().topLeft());
}

void MainDialog::buildMenu() {
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(idName(ids::kMainMenu));
    QMenu* program = m_menu->addMenu(QString::fromUtf8(texts::kMenuProgram));
    addCommand(program, texts::kItemExit, ids::kExit);
    QMenu* dump = m_menu->addMenu(QString::fromUtf8(texts::kMenuDump));
    addCommand(dump, texts::kItemLoad, ids::kLoadDump);
    addCommand(dump, texts::kItemSave, ids::kSaveDump);
    QMenu* ports = m_menu->addMenu(QString::fromUtf8(texts::kMenuPorts));
    addCommand(ports, texts::kItemConnect, ids::kConnectPort);
    addCommand(ports, texts::kItemDisconnect, ids::kDisconnectPort);
    QMenu* cpu = m_menu->addMenu(QString::fromUtf8(texts::kMenuCpu));
    addCommand(cpu, texts::kItemStep, ids::kStep);
    addCommand(cpu, texts::kItemRun, ids::kRun);
    addCommand(cpu, texts::kItemStop, ids::kStop);
    addCommand(cpu, texts::kItemReset, ids::kReset);
    QMenu* help = m_menu->addMenu(QString::fromUtf8(texts::kMenuHelp));
    addCommand(help, texts::kItemHelp, ids::kHelp);
    help->addSeparator();
    addCommand(help, texts::kItemAbout, ids::kAbout);
}

// The lambda outlives this call, so it holds the id by value. The action belongs to its menu,
// below the menu bar, where findChild on the dialog still reaches it because it searches all
// levels.
QAction* MainDialog::addCommand(QMenu* menu, const char* text, int id) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(idName(id));
    connect(action, &QAction::triggered, this, [this, id] { command(id); });
    return action;
}

// Needs m_client, which becomes the label's parent and owner. `align` only adds a horizontal part
// to the top alignment; left empty, the text stays at the left.
QLabel* MainDialog::addLabel(const char* text, int x, int y, int w, int h, Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(text), m_client);
    label->setGeometry(platform::dialogRect(kFont, x, y, w, h));
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

// The label goes into slot id - kA: kA takes slot 0 and kMemoryAtSp the last one. An id outside
// that range would write past the array, so a new value must get an id within it or the array must
// grow.
QLabel* MainDialog::addValue(int id, int x, int y, int w, int h) {
    QLabel* value = addLabel(texts::kInitialValue, x, y, w, h);
    value->setObjectName(idName(id));
    m_values[id - ids::kA] = value;
    return value;
}

// A width of exactly 1 means a vertical line, as in (90, 56, 1, 56); anything else is drawn as
// horizontal, as in (192, 48, 152, 1).
void MainDialog::addLine(int x, int y, int w, int h) {
    auto* line = new QFrame(m_client);
    line->setFrameShape(w == 1 ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QRect area = platform::dialogRect(kFont, x, y, w, h);
    // An etched line is two pixels thick whatever its template width.
    if (w == 1)
        area.setWidth(2);
    else
        area.setHeight(2);
    line->setGeometry(area);
}

QPushButton* MainDialog::addButton(const char* text, int id, int x, int y) {
    auto* button = new QPushButton(QString::fromUtf8(text), m_client);
    button->setObjectName(idName(id));
    button->setGeometry(platform::dialogRect(kFont, x, y, 32, 14));
    button->setAutoDefault(false);  // Enter presses nothing in this dialog
    connect(button, &QPushButton::clicked, this, [this, id] { command(id); });
    return button;
}

void MainDialog::command(int id) {
    // The commands that open a dialog: given inside a run's hand-off (from an instruction's box,
    // say), they wait until it is over, so that the open dialog does not hold up the run.
    const auto withDialog = [this](std::function<void()> open) {
        m_shell.outsideInstructions(std::move(open));
    };
    switch (id) {
        case ids::kExit:
            hide();
            m_shell.exit();
            break;
        case ids::kLoadDump: withDialog([this] { m_shell.loadDump(); }); break;
        case ids::kSaveDump: withDialog([this] { openSaveDump(); }); break;
        case ids::kStep: m_shell.step(); break;
        case ids::kRun: m_shell.run(); break;
        case ids::kReset: m_shell.reset(); break;
        case ids::kStop: m_shell.stop(); break;
        case ids::kHelp: m_services.help.showContents(texts::kHelpFile, this); break;
        case ids::kAbout: withDialog([this] { openAbout(); }); break;
        case ids::kConnectPort: withDialog([this] { openPorts(true); }); break;
        case ids::kDisconnectPort: withDialog([this] { openPorts(false); }); break;
        default: break;
    }
}

// Translates Qt's action into the shell's scroll code; one without a case, such as the jump to the
// minimum, goes on as Other. sliderPosition() already includes the step at this point, while
// value() is still the old one.
void MainDialog::scrollBarAction(int action) {
    ScrollCode code = ScrollCode::Other;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::LineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::LineDown; break;
        case QAbstractSlider::SliderPageStepSub: code = ScrollCode::PageUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::PageDown; break;
        case QAbstractSlider::SliderMove: code = ScrollCode::ThumbTrack; break;
        default: break;
    }
    m_shell.scroll(code, m_memoryScroll->sliderPosition());
}

// The newest texts replace the stored ones whether or not they are drawn. A timer that is already
// active is left alone: restarting it with each call would push the frame back for as long as
// updates come faster than 16 ms, and the labels would stand still. A hundred calls within one
// frame thus cost one pass over the labels, with the last values.
void MainDialog::showRegisters(const RegisterTexts& texts) {
    m_registers = texts;
    if (!m_running)
        applyRegisters();
    else if (!m_registerFrame.isActive())
        m_registerFrame.start();
}

void MainDialog::applyRegisters() {
    // Called directly at the end of a run, this drops a frame still pending, which would only
    // repeat the same values.
    m_registerFrame.stop();
    for (const StaticText& value : m_registers) {
        QLabel* label = m_values[value.id - ids::kA];
        const QString text = QString::fromLatin1(value.text);
        // If only one register changed, only its label is repainted.
        if (label->text() != text) label->setText(text);
    }
}

void MainDialog::showMemory(const MemoryRows& rows) {
    for (int row = 0; row < kMemoryRows; ++row)
        for (int column = 0; column < kMemoryColumns; ++column)
            m_memoryView->item(row, column)->setText(QString::fromLatin1(rows[row][column]));
}

// Moves the thumb only, never the rows: for row 4089 it rests at kLastThumbPosition. With tracking
// on, setSliderPosition triggers a slider action of its own; without the blocker that would come
// back through scrollBarAction as a thumb drag and scroll the shell to the clamped position.
void MainDialog::setScrollPosition(int memoryRow) {
    // Also during the bar's own action, which then applies this position: the thumb stops at
    // the last position it can show while the rows go on to 4089.
    const QSignalBlocker blocker(m_memoryScroll);
    m_memoryScroll->setSliderPosition(std::min(memoryRow, kLastThumbPosition));
}

// Stop and Reset stay enabled throughout, as do saving a dump and the port commands. Loading a
// dump has a menu item but no button, hence the two id lists.
void MainDialog::setRunningState(bool running) {
    m_running = running;
    if (!running) applyRegisters();  // the run's last values, at once
    for (const int id : {ids::kRun, ids::kStep, ids::kLoadDump})
        if (auto* action = findChild<QAction*>(idName(id))) action->setEnabled(!running);
    for (const int id : {ids::kRun, ids::kStep})
        if (auto* button = findChild<QPushButton*>(idName(id))) button->setEnabled(!running);
}

// Neither closes nor deletes the window; whoever listens to `ended` decides what follows, such as
// leaving the event loop.
void MainDialog::endDialog() { emit ended(); }

// Ignoring the event keeps Qt from closing the window by itself, so the close box takes the same
// way as Exit and `ended` still waits for the shell.
void MainDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    command(ids::kExit);
}

// exec() runs its own event loop, so hand-offs and timers go on while the dialog is up, and the
// dialog on the stack lives until it returns.
void MainDialog::openSaveDump() {
    SaveDumpDialog dialog(this, m_shell, m_services.messages);
    dialog.exec();
}

// The port host belongs to the main dialog, so the connections outlast each PortDialog, and both
// modes work on the same set.
void MainDialog::openPorts(bool connectMode) {
    PortDialog dialog(this, m_portHost,
                      connectMode ? PortDialog::Mode::Connect : PortDialog::Mode::Disconnect);
    dialog.exec();
}

void MainDialog::openAbout() {
    AboutDialog dialog(this, m_services.links);
    dialog.exec();
}

}  // namespace emulator
