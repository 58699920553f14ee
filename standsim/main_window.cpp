// TLForm1's behaviour: what the model shows here, the run commands, the grid's and the error
// pane's commands, the view switches, the empty program and the close check.

#include "main_window.h"

#include "about_box.h"
#include "command_templates.h"
#include "disassembler.h"
#include "error_pane.h"
#include "error_reporter.h"
#include "error_target.h"
#include "front_panel_window.h"
#include "model_state.h"
#include "options_dialog.h"
#include "ports_window.h"
#include "program_editor.h"
#include "program_grid_view.h"
#include "ram_window.h"
#include "registers_window.h"
#include "stack_window.h"
#include "text_helpers.h"
#include "tool_window.h"

#include "desktop_services.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace standsim {

namespace {

constexpr const char* kLinePrefix = "  Строка: ";
constexpr const char* kHelpFile = "Trainset.hlp";

}  // namespace

TLForm1::TLForm1(ModelState& state, const WindowServices& services, QWidget* parent)
    : QMainWindow(parent),
      m_state(state),
      m_messages(services.messages),
      m_help(services.help),
      m_table(LoadComTable(MCommand())),
      m_decoder(instructionDecoder(m_table, state.Ram)),
      m_interp(state, *this, services.messages),
      m_runs(state, *this, *this, m_interp, services.handoff),
      m_commands(state, *this, *this, m_grid, m_table,
                 {services.messages, services.dialogs, services.files, services.settingsPath}),
      m_options(state, *this, [this] { m_commands.SaveRegFile(); }) {
    buildUi();
    connectCommands();
    watchFrames();
    // Read after every instruction: found once, not by name each time.
    m_stop1 = action("Stop1");
    m_decoder1 = action("Decoder1");
    FormCreate();
}

TLForm1::~TLForm1() {
    m_runs.waitForThreads();
    m_grid.setListener(nullptr);
    // The window's widgets are torn down after its members, and a visible grid still asks its
    // model for the header then: the model, which reads m_grid, goes while m_grid is there.
    delete m_gridModel;
}

void TLForm1::FormCreate() {
    // The settings are read later, once every window exists; these are the start-up values.
    m_state.StepMode = m_state.CycleMode = m_state.Running = false;
    m_state.SwitchState.fill(false);
    m_state.FileName.clear();
    m_state.ProgSaved = false;
    m_state.RegA = 0x00;
    m_state.RegF = kFlagFixed;
    m_state.RegB = m_state.RegC = m_state.RegD = m_state.RegE = m_state.RegH = m_state.RegL = 0;
    m_state.InitAdd = kRamFirst;
    m_state.RegPC = m_state.InitAdd;
    m_state.RegSP = kEmptyStack;
    m_state.PCClickAdr = m_state.RegPC;
    m_state.PCClickArmed = false;
    m_state.NewStand = true;
    m_state.StandPorts = kNewStandPorts;
    for (int n = 2; n <= 7; ++n) m_state.AdrRST[n] = kRstReturn;
    // LoadComTable ran with the members; the template list is built from the same table.
    QStringList templates;
    for (const std::string& item : commandTemplates(m_table))
        templates << QString::fromStdString(item);
    m_editorColumn->setTemplates(templates);
}

QAction* TLForm1::action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

QToolButton* TLForm1::button(const char* name) const {
    return findChild<QToolButton*>(QString::fromLatin1(name));
}

bool TLForm1::decodingOn() const { return m_decoder1->isChecked(); }

void TLForm1::markChanged() { m_state.ProgSaved = false; }

// --- StandHost -----------------------------------------------------------------------------------

void TLForm1::ReWriteForm() {
    if (m_registersWindow) m_registersWindow->ReWriteForm();
}

void TLForm1::SetPC(bool scroll) {
    // The mnemonic column is rewritten only between runs: it decodes up to the whole program.
    const bool annotate = !m_stop1->isEnabled() && decodingOn();
    const int row = placePCMarker(m_state, m_grid, annotate, m_decoder);
    if (!scroll || row <= 0) return;
    // A free run moves the marker after every instruction; the grid follows once a frame.
    if (m_state.Running)
        m_gridView->setCurrentRowSoon(row);
    else
        m_gridView->setCurrentRow(row);
}

void TLForm1::SetSP() {
    // The stack window moves its "SP >" marker; the grid's "Стек" labels follow it.
    if (m_stackWindow) m_stackWindow->SetSP();
}

void TLForm1::ShowMemCell(int offset) {
    m_grid.setCells(kColCode, offset + 1, ByteToHex(m_state.Ram.read(offset)));
    if (m_ramWindow) m_ramWindow->showMemCell(offset);
    if (m_stackWindow) m_stackWindow->showMemCell(offset);
    // The M[H.L] box shows the same byte when H.L addresses it, whoever wrote it.
    if (m_registersWindow) m_registersWindow->memCellShown(offset);
}

void TLForm1::ShowBusCycle(const BusCycle& cycle) {
    if (m_frontPanel) m_frontPanel->ShowBusCycle(cycle);
}

void TLForm1::SetInPorts(std::uint8_t port, std::uint8_t) {
    if (m_portsWindow) m_portsWindow->SetInPorts(port);
    if (m_frontPanel) m_frontPanel->showInPort(port);
}

void TLForm1::SetOutPorts(std::uint8_t port, std::uint8_t value) {
    if (m_portsWindow) m_portsWindow->SetOutPorts(port);
    if (m_frontPanel) m_frontPanel->showOutPort(port, value);
}

void TLForm1::showErrorPane() {
    if (m_errorPane->isHidden()) {
        m_errorPane->show();
        // The pane takes its design height from the program area; the splitter sits on its edge.
        m_splitter2->setSizes({qMax(0, m_splitter2->height() - 34), 34});
    }
    m_editorColumn->editor()->viewport()->update();
}

void TLForm1::ShowErrorLine(const std::optional<std::string>& line) {
    action("MesBox1")->setChecked(true);
    showErrorPane();
    if (line) m_errorPane->appendLine(QString::fromStdString(*line));
    SetGaugeVisible(false);
}

std::string TLForm1::BreakpointCell(int row) const { return m_grid.Cells(kColBreakpoint, row); }

void TLForm1::StopRun() { Stop1Click(); }

void TLForm1::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TLForm1::epilogueMessages() {
    // Steps and machine cycles process their events every time: they run one instruction.
    if (!m_state.Running || m_epilogueEvents.due()) ProcessMessages();
}

void TLForm1::WaitForMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// --- RunView -------------------------------------------------------------------------------------

void TLForm1::setControlEnabled(std::string_view name, bool enabled) {
    const QString n = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (QAction* a = findChild<QAction*>(n))
        a->setEnabled(enabled);
    else if (QToolButton* b = findChild<QToolButton*>(n))
        b->setEnabled(enabled);
}

void TLForm1::setEditorReadOnly(bool readOnly) { m_editorColumn->editor()->setReadOnly(readOnly); }

void TLForm1::hideErrorPane() {
    m_errorPane->clear();
    m_errorPane->hide();
    action("MesBox1")->setChecked(false);
    m_editorColumn->editor()->viewport()->update();
}

void TLForm1::showFrontPanel() {
    if (m_frontPanel && m_frontPanel->isHidden()) showToolWindow(m_frontPanel);
}

// --- run commands --------------------------------------------------------------------------------

// The processor runs what the grids show: a byte or a latch still in a cell editor is taken
// first, as Enter would take it.
void TLForm1::commitOpenEdits() {
    m_gridView->commitOpenEditor();
    if (m_portsWindow) m_portsWindow->commitOpenEdit();
}

// The program grid and the stack grid follow the PC and SP rows again, wherever the user put
// their current cells: when a free run starts and when a run has stopped.
void TLForm1::followProgram() {
    m_gridView->followProgram();
    if (m_stackWindow) m_stackWindow->followProgram();
}

void TLForm1::Run2Click() {
    commitOpenEdits();
    if (!m_runs.runActive()) followProgram();
    m_runs.Run2Click();
}

void TLForm1::StepCom1Click() {
    commitOpenEdits();
    m_runs.StepCom1Click();
}

void TLForm1::MCycleClick() {
    commitOpenEdits();
    m_runs.MCycleClick();
}

void TLForm1::Stop1Click() {
    m_runs.Stop1Click();
    if (!m_state.Running) followProgram();  // the run's last PC and SP rows, at once
}

void TLForm1::Reset1Click() { resetProcessor(m_state, *this); }

// --- the grid ------------------------------------------------------------------------------------

void TLForm1::commitTypedByte(int row, const QString& text) {
    if (commitGridByte(m_state, *this, m_grid, row, text.toStdString()) &&
        row == gridRow(m_state.RegPC))
        SetDataBus(m_state.Ram.read(row - 1));  // the byte the processor fetches next
}

void TLForm1::gridReleased(int column, int row, Qt::MouseButton button) {
    if (button != Qt::LeftButton || row < 1) return;
    switch (column) {
        case kColBreakpoint: toggleBreakpoint(m_grid, row); break;
        case kColPC:
            if (const int pcRow = pcMarkerRow(m_grid)) m_gridView->setCurrentRow(pcRow);
            break;
        case kColAddress: addressClick(m_state, *this, row); break;
        default: break;
    }
}

void TLForm1::Breakpoints1Click() {
    if (SelRow > 0) toggleBreakpoint(m_grid, SelRow);
}

void TLForm1::Deleteall1Click() { deleteAllBreakpoints(m_grid); }

void TLForm1::SGPMenu1Popup() {
    const bool programRow = canShiftBytes(m_state, m_gridView->currentRow());
    action("SGPaste")->setEnabled(programRow);
    action("SGDel")->setEnabled(programRow);
}

void TLForm1::InsertByte() {
    const int row = m_gridView->currentRow();
    if (!canShiftBytes(m_state, row)) return;  // the row is checked at every use
    markChanged();
    standsim::InsertByte(m_state, *this, m_grid, row);
}

void TLForm1::DeleteByte() {
    const int row = m_gridView->currentRow();
    if (!canShiftBytes(m_state, row)) return;
    markChanged();
    standsim::DeleteByte(m_state, *this, m_grid, row);
}

void TLForm1::DelAllClick() {
    markChanged();
    clearRam(m_state, *this, m_grid, decodingOn());
}

// --- view switches -------------------------------------------------------------------------------

// The three tick items have already changed their tick when their handler runs.
void TLForm1::DecoderClick() {
    if (!decodingOn()) {
        for (int row = 1; row < m_grid.RowCount(); ++row) m_grid.setCells(kColMnemonic, row, "");
    } else {
        m_grid.setCells(kColPC, gridRow(m_state.RegPC), "");
        SetPC(true);
    }
    SaveRegFile();
}

void TLForm1::MesBox1Click() {
    if (action("MesBox1")->isChecked())
        showErrorPane();
    else
        m_errorPane->hide();
    ProcessMessages();
    m_editorColumn->editor()->viewport()->update();
    SaveRegFile();
}

void TLForm1::Tools1Click() {
    m_toolBar->setVisible(action("Tools1")->isChecked());
    SaveRegFile();
}

void TLForm1::showCaretLine(int line) {
    m_panels[0]->setText(QString::fromUtf8(kLinePrefix) + QString::number(line));
}

// --- the error pane ------------------------------------------------------------------------------

void TLForm1::followError(const QString& line) {
    if (line.size() <= 2) return;
    const ErrorTarget target = errorTarget(line.toStdString());
    if (target.kind == ErrorTarget::Kind::Address) {
        m_gridView->setFocus();
        m_gridView->setCurrentRow(gridRow(static_cast<std::uint16_t>(target.value)));
    } else if (target.kind == ErrorTarget::Kind::Line) {
        showCaretLine(target.value);
        MnemoEdit* edit = m_editorColumn->editor();
        // To the end first, so that the line comes into view from below, as the editor scrolls.
        edit->moveCursor(QTextCursor::End);
        edit->ensureCursorVisible();
        if (const auto at = GotoLine(edit->text().toStdString(), target.value - 1)) {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(*at);
            edit->setTextCursor(cursor);
            edit->ensureCursorVisible();
        }
        edit->setFocus();
    }
}

// --- views, help and dialogs ---------------------------------------------------------------------

void TLForm1::showToolWindow(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
}

// Closing the last of the registers, stack, RAM and front-panel windows leaves nothing for
// "&Закрыть все".
void TLForm1::toolWindowClosed() {
    for (const QWidget* w :
         {static_cast<QWidget*>(m_registersWindow), static_cast<QWidget*>(m_stackWindow),
          static_cast<QWidget*>(m_ramWindow), static_cast<QWidget*>(m_frontPanel)})
        if (w && w->isVisible()) return;
    action("CloseAll1")->setEnabled(false);
}

void TLForm1::Registers1Click() {
    action("CloseAll1")->setEnabled(true);
    showToolWindow(m_registersWindow);
}

void TLForm1::Data1Click() {
    action("CloseAll1")->setEnabled(true);
    showToolWindow(m_ramWindow);
}

void TLForm1::Stack1Click() {
    action("CloseAll1")->setEnabled(true);
    showToolWindow(m_stackWindow);
}

void TLForm1::Ports1Click() { showToolWindow(m_portsWindow); }

void TLForm1::Display1Click() {
    action("CloseAll1")->setEnabled(true);
    showToolWindow(m_frontPanel);
}

void TLForm1::All1Click() {
    action("CloseAll1")->setEnabled(true);
    ArrangeForms();
    showToolWindow(m_registersWindow);
    showToolWindow(m_stackWindow);
    showToolWindow(m_portsWindow);
    showToolWindow(m_ramWindow);
    if (action("Close1")->isEnabled()) {
        m_editorColumn->editor()->setFocus();
        showToolWindow(m_frontPanel);
    }
}

void TLForm1::CloseAll1Click() {
    for (QWidget* w : {static_cast<QWidget*>(m_ramWindow), static_cast<QWidget*>(m_registersWindow),
                       static_cast<QWidget*>(m_stackWindow), static_cast<QWidget*>(m_portsWindow),
                       static_cast<QWidget*>(m_frontPanel)})
        if (w && w->isVisible()) w->close();
    action("CloseAll1")->setEnabled(false);
}

// The options dialog cannot be opened during a run: its values would change under the program.
void TLForm1::Options1Click() {
    if (m_runs.runActive() || !m_optionsDialog) return;
    m_optionsDialog->exec();
}

void TLForm1::About1Click() {
    if (m_aboutBox) m_aboutBox->exec();
}

void TLForm1::showHelp(int context) {
    // Our help viewer opens the file itself; the context tells which topic the window asked for.
    Q_UNUSED(context);
    m_help.showContents(kHelpFile, this);
}

void TLForm1::HowtoUseHelp1Click() { showHelp(1); }

void TLForm1::CommandSystem1Click() { showHelp(29); }

void TLForm1::ErrorMessage1Click() { showHelp(20); }

// --- exit ---------------------------------------------------------------------------------------

void TLForm1::Exit1Click() { close(); }

void TLForm1::closeEvent(QCloseEvent* event) {
    if (!m_closing && m_runs.dialogCommandsWait()) {
        // Closed from an event inside an instruction: the questions are asked once it has
        // returned, so that the run goes on while they are open.
        event->ignore();
        m_runs.outsideInstruction([this] { close(); });
        return;
    }
    if (!m_closing && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closing = true;
    m_commands.FormClose();
    event->accept();
    // The window is released after the message loop, once no instruction is on the stack.
    QCoreApplication::quit();
}

bool TLForm1::FormCloseQuery() { return m_commands.FormCloseQuery(); }

}  // namespace standsim
