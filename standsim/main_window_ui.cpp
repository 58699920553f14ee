// TLForm1's layout: menu, tool bar, the program area with grid and editor, the error pane, the
// status bar, and the wiring of every command to its handler.

#include "main_window.h"

#include "error_pane.h"
#include "main_menu.h"
#include "program_editor.h"
#include "program_grid_view.h"
#include "tool_bar.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace standsim {

namespace {

// The Cyrillic texts are turned into QString with fromUtf8; fromLatin1, used for the ASCII object
// names, would garble them.
constexpr const char* kCaption = "Модель лабораторного стенда УМПК-80";
constexpr const char* kPressF1 = " Нажмите  F1";
constexpr const char* kFileNameLabel = "Имя файла :";

// One entry of the grid's pop-up. The name becomes the action's object name, by which
// connectCommands finds it; an empty shortcut means the entry has none.
struct GridPopupItem {
    const char* name;
    const char* caption;
    const char* shortcut;
};
constexpr GridPopupItem kGridPopup[] = {
    {"SGPaste", "Вставить байт        ", "Ctrl+Ins"},
    {"SGDel", "Удалить байт", "Ctrl+Del"},
    {"DelAll", "Удалить все", ""},
};

// The help contexts the window's parts carry (window, tool bar, status bar, the seven menus,
// grid, grid pop-up, editor, editor pop-up, error pane, error pop-up).
struct HelpContext {
    // Compared with QObject names at the end of buildUi, so renaming a part there means renaming
    // it here as well.
    const char* objectName;
    int context;
};
constexpr HelpContext kHelpContexts[] = {
    {"LForm1", 3},       {"ToolBar", 4},      {"StatusBar1", 5},   {"File1Menu", 7},
    {"View1Menu", 8},    {"Run1Menu", 9},     {"Debug1Menu", 10},  {"Options1", 11},
    {"Window1Menu", 12}, {"Help1Menu", 13},   {"SGrd", 14},        {"SGPMenu1", 15},
    {"RchEdtMnemo", 16}, {"REditPMenu1", 17}, {"RchEdtError", 18}, {"ErrPMenu1", 19},
};

}  // namespace

// Creates the window's parts and must run before connectCommands, which looks up the actions by
// name and uses the grid, editor and error pane pointers set here. The parts are named as they are
// made, since later steps find several of them only by name.
void TLForm1::buildUi() {
    setObjectName(QStringLiteral("LForm1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // A single border with the system menu and the minimize button; no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    buildMainMenu(*menuBar());
    m_toolBar = addToolBar(QString());
    buildToolBar(*m_toolBar);
    // The gauge is created by buildToolBar, so it can be looked up only after that call.
    m_gauge = m_toolBar->findChild<QProgressBar*>(QStringLiteral("Proc1"));
    m_toolBar->toggleViewAction()->setVisible(false);  // shown and hidden by "Панель &инструментов"
    // A QMainWindow otherwise offers a pop-up of its own for hiding tool bars, which would bypass
    // the Tools1 command and its check mark.
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* client = new QWidget(this);
    // The window's own font, which its controls take unless they set theirs: the stand's
    // "MS Sans Serif" of 8 points, 11 pixels.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels stays 11 whatever the screen's DPI, where a point size would scale with it.
    font.setPixelSize(11);
    client->setFont(font);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    m_menuBevel = new QFrame(client);
    m_menuBevel->setObjectName(QStringLiteral("MenuBevel"));
    m_menuBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clientLayout->addWidget(m_menuBevel);

    m_splitter2 = new QSplitter(Qt::Vertical, client);
    m_splitter2->setObjectName(QStringLiteral("Splitter2"));
    m_splitter2->setChildrenCollapsible(false);
    // The splitter takes all spare height while it is visible. Once ShowProgramArea hides it, the
    // bevel is the only widget left in this layout and gets the whole area.
    clientLayout->addWidget(m_splitter2, 1);

    // A QSplitter takes in children in the order they are created with it as parent: the program
    // area becomes index 0 and the error pane, made later, index 1. The stretch factors below rely
    // on that order.
    m_programArea = new QWidget(m_splitter2);
    m_programArea->setObjectName(QStringLiteral("ScrllBox1"));
    auto* areaLayout = new QHBoxLayout(m_programArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter1 = new QSplitter(Qt::Horizontal, m_programArea);
    splitter1->setObjectName(QStringLiteral("Splitter1"));
    splitter1->setHandleWidth(8);
    splitter1->setChildrenCollapsible(false);
    areaLayout->addWidget(splitter1);

    m_gridModel = new ProgramGridModel(m_grid, this);
    // Created before the editor column, so the grid is index 0, on the left, and keeps its width
    // when the window is resized, while the editor at index 1 takes the change.
    m_gridView = new ProgramGridView(m_gridModel, splitter1);
    m_editorColumn = new ProgramEditor(splitter1);
    splitter1->setStretchFactor(0, 0);
    splitter1->setStretchFactor(1, 1);
    // Starting widths for grid and editor; Qt adjusts them in proportion to the splitter's real
    // width, so they need not add up to it.
    splitter1->setSizes({239, 800});

    m_errorPane = new ErrorPane(m_splitter2);
    m_errorPane->hide();
    // Extra height goes to the program area; the error pane keeps its own height.
    m_splitter2->setStretchFactor(0, 1);
    m_splitter2->setStretchFactor(1, 0);

    m_gridPopup = new QMenu(this);
    m_gridPopup->setObjectName(QStringLiteral("SGPMenu1"));
    for (const GridPopupItem& item : kGridPopup) {
        QAction* a = m_gridPopup->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        if (*item.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            // With WidgetShortcut the keys work only while a widget holding the action has the
            // focus. That is why the action is also added to the grid view: in the menu alone,
            // Ctrl+Ins and Ctrl+Del would not work from the grid, and with a wider context they
            // would also act while the editor has the focus.
            a->setShortcutContext(Qt::WidgetShortcut);
            m_gridView->addAction(a);
        }
    }

    setCentralWidget(client);
    buildStatusBar();
    // The status bar is not a child of the client widget, so it does not inherit the font set
    // there.
    statusBar()->setFont(font);
    // The window starts without a program: splitter hidden, bevel filling the area. The bevel,
    // program area and splitter must exist by now.
    ShowProgramArea(false);

    // Runs last because findChild sees only parts that already exist, the status bar among them.
    // It searches descendants and not the object itself, hence the separate case for the window; a
    // name that finds nothing is skipped.
    for (const HelpContext& h : kHelpContexts)
        if (QObject* part = QString::fromLatin1(h.objectName) == QLatin1String("LForm1")
                                ? this
                                : findChild<QObject*>(QString::fromLatin1(h.objectName)))
            part->setProperty("helpContext", h.context);
}

void TLForm1::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The order fixes the panel numbers used by SetStatusText: 0 the F1 hint, 1 the file name
    // label, 2 empty at first.
    const QString texts[3] = {QString::fromUtf8(kPressF1), QString::fromUtf8(kFileNameLabel),
                              QString()};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(texts[i], bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Panel 1 starts raised, the same look SetFilePanelLowered(false) gives it; the other two
        // are sunken.
        panel->setFrameStyle(QFrame::Panel | (i == 1 ? QFrame::Raised : QFrame::Sunken));
        if (i < 2) {
            panel->setFixedWidth(95);
            panel->setAlignment(Qt::AlignCenter);
        }
        // Stretch 1 gives the last panel the width left over by the two fixed panels of 95 pixels.
        bar->addWidget(panel, i == 2 ? 1 : 0);
        m_panels[i] = panel;
    }
}

// Ties each command to its handler by object name and joins the signals of grid, editor and error
// pane to the window. One call is enough: a second would connect everything again and run each
// handler twice per click.
void TLForm1::connectCommands() {
    // A command that may open a dialog or a box (a question, an error) is carried out where a
    // run goes on while it is open (RunControl::outsideInstruction).
    enum Opens { Nothing, Dialog };
    // opens defaults to Nothing, so an entry without a third value is called directly; a handler
    // that gains a dialog needs Dialog added to each of its entries, menu item and button alike.
    struct Command {
        const char* name;
        void (TLForm1::*handler)();
        Opens opens = Nothing;
    };
    // Menu items and tool buttons; a button and its menu item share the handler.
    static constexpr Command kCommands[] = {
        {"New1", &TLForm1::New1Click, Dialog},
        {"SBttnNew", &TLForm1::New1Click, Dialog},
        {"Open1", &TLForm1::Open1Click, Dialog},
        {"SBttnOpen", &TLForm1::Open1Click, Dialog},
        {"Save1", &TLForm1::Save1Click, Dialog},
        {"SBttnSave", &TLForm1::Save1Click, Dialog},
        {"SaveAsTxt1", &TLForm1::SaveAsTxt1Click, Dialog},
        {"SaveAsCod1", &TLForm1::SaveAsCod1Click, Dialog},
        {"Close1", &TLForm1::Close12Click, Dialog},
        {"SBttnClose", &TLForm1::Close12Click, Dialog},
        {"Exit1", &TLForm1::Exit1Click},  // the close event takes care of its questions
        {"SBttnExit", &TLForm1::Exit1Click},
        {"Registers1", &TLForm1::Registers1Click},
        {"Data1", &TLForm1::Data1Click},
        {"Stack1", &TLForm1::Stack1Click},
        {"Ports1", &TLForm1::Ports1Click},
        {"Display1", &TLForm1::Display1Click},
        {"All1", &TLForm1::All1Click},
        {"SBttnView", &TLForm1::All1Click},
        {"Tools1", &TLForm1::Tools1Click, Dialog},  // the settings written: a box if they cannot be
        {"Decoder1", &TLForm1::DecoderClick, Dialog},
        {"MesBox1", &TLForm1::MesBox1Click, Dialog},
        {"Run2", &TLForm1::Run2Click},
        {"SBttnRun", &TLForm1::Run2Click},
        {"Asm1", &TLForm1::Asm1Click},
        {"SBttnAsm", &TLForm1::Asm1Click},
        {"UnAsm1", &TLForm1::UnAsm1Click},
        {"SBttnUnAsm", &TLForm1::UnAsm1Click},
        {"Reset1", &TLForm1::Reset1Click},
        {"SBttnAbout", &TLForm1::Reset1Click},
        {"StepCom1", &TLForm1::StepCom1Click},
        {"SBttnStep", &TLForm1::StepCom1Click},
        {"MCycle", &TLForm1::MCycleClick},
        {"SBttnMCycle", &TLForm1::MCycleClick},
        {"Breakpoints1", &TLForm1::Breakpoints1Click},
        {"Deleteall1", &TLForm1::Deleteall1Click},
        {"Stop1", &TLForm1::Stop1Click},
        {"SBttnStop", &TLForm1::Stop1Click},
        {"Options1", &TLForm1::Options1Click, Dialog},
        {"CloseAll1", &TLForm1::CloseAll1Click},
        {"HowtoUseHelp1", &TLForm1::HowtoUseHelp1Click},
        {"SBttnHelp", &TLForm1::HowtoUseHelp1Click},
        {"CommandSystem1", &TLForm1::CommandSystem1Click},
        {"ErrorMessage1", &TLForm1::ErrorMessage1Click},
        {"About1", &TLForm1::About1Click, Dialog},
        {"SGPaste", &TLForm1::InsertByte},
        {"SGDel", &TLForm1::DeleteByte},
        {"DelAll", &TLForm1::DelAllClick},
    };
    for (const Command& c : kCommands) {
        const QString name = QString::fromLatin1(c.name);
        // The entry is copied into the lambda, as it is used long after the loop has ended.
        const auto handler = [this, c] {
            if (c.opens == Dialog)
                m_runs.outsideInstruction([this, c] { (this->*c.handler)(); });
            else
                (this->*c.handler)();
        };
        // An action is tried first, then a tool button. For "New1" the menu action is connected,
        // for "SBttnNew" whichever of the two bears that name. If neither exists the entry is
        // passed over silently, so names here must match the object names exactly.
        if (QAction* a = findChild<QAction*>(name))
            connect(a, &QAction::triggered, this, handler);
        else if (QToolButton* b = findChild<QToolButton*>(name))
            connect(b, &QToolButton::clicked, this, handler);
    }

    connect(m_gridModel, &ProgramGridModel::byteTyped, this, &TLForm1::commitTypedByte);
    connect(m_gridView, &ProgramGridView::keyTyped, this, &TLForm1::markChanged);
    connect(m_gridView, &ProgramGridView::cellClicked, this, [this](int row) { SelRow = row; });
    connect(m_gridView, &ProgramGridView::cellReleased, this, &TLForm1::gridReleased);
    // SGPMenu1Popup runs before the menu is shown so that it can set up the entries for this
    // opening. The position comes in view coordinates and is mapped to the screen, as popup
    // expects.
    connect(m_gridView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        SGPMenu1Popup();
        // Shown without an event loop of its own, which would hold a run until it closes.
        m_gridPopup->popup(m_gridView->viewport()->mapToGlobal(at));
    });
    // The insert and delete shortcuts reach their handlers whatever the last opening showed;
    // the handlers check the row themselves.
    connect(m_gridPopup, &QMenu::aboutToHide, this, [this] {
        // A disabled QAction ignores its shortcut too, so both are enabled again as the menu
        // closes. DelAll has no shortcut and is left as it was.
        for (const char* name : {"SGPaste", "SGDel"}) action(name)->setEnabled(true);
    });

    connect(m_editorColumn, &ProgramEditor::userChanged, this, &TLForm1::markChanged);
    connect(m_editorColumn->editor(), &MnemoEdit::keyTyped, this, &TLForm1::markChanged);
    connect(m_editorColumn, &ProgramEditor::caretLineChanged, this, &TLForm1::showCaretLine);

    connect(m_errorPane, &ErrorPane::followRequested, this, &TLForm1::followError);
    connect(m_errorPane, &ErrorPane::closeRequested, this, [this] {
        m_errorPane->hide();
        // Only the mark is cleared, without running MesBox1Click, since the pane is already
        // hidden. controlSettings reads this mark, so leaving it set would report the pane as
        // visible.
        action("MesBox1")->setChecked(false);
        ProcessMessages();
        // The text is painted on the viewport, so the repaint is asked of it and not of the editor
        // widget around it.
        m_editorColumn->editor()->viewport()->update();
    });
}

QLabel* TLForm1::statusPanel(int index) const {
    // The bound matches the three panels made in buildStatusBar; a fourth panel needs both
    // changed. Callers must check for null.
    return index >= 0 && index < 3 ? m_panels[index] : nullptr;
}

}  // namespace standsim
