// TLForm1 and the program: the empty program, the controls it lends to the program commands
// (ProgramWindow), assembly and disassembly, New and Close. Opening and saving files, the recent
// files and the settings file belong to the program-files controller, which calls in here; until
// it is connected those commands do nothing (see the hooks at the end).

#include "main_window.h"

#include "assembler.h"
#include "disassembler.h"
#include "error_pane.h"
#include "message_dialog.h"
#include "model_state.h"
#include "program_editor.h"
#include "program_grid_view.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace standsim {

namespace {

constexpr const char* kNoName = "No Name";
constexpr const char* kAskSaveBeforeNew = " В программу внесены изменения.\r\nСохранить их ?";
constexpr const char* kAskSaveBeforeClose = " В программу внесены изменения.\r\nСохранить их?";
constexpr const char* kPressF1 = " Нажмите  F1";

// The commands a program makes usable, and Close takes away again.
constexpr const char* kProgramButtons[] = {"SBttnSave",   "SBttnClose", "SBttnRun",  "SBttnStep",
                                           "SBttnMCycle", "SBttnAsm",   "SBttnUnAsm"};
constexpr const char* kProgramItems[] = {"Save1",  "SaveAsTxt1",   "SaveAsCod1", "Close1",
                                         "Run2",   "Asm1",         "UnAsm1",     "StepCom1",
                                         "MCycle", "Breakpoints1", "Deleteall1"};

}  // namespace

// --- the empty program ---------------------------------------------------------------------------

void TLForm1::NewProg() {
    m_state.FileName = kNoName;
    SetStatusText(2, " " + m_state.FileName);

    hideErrorPane();
    action("MesBox1")->setEnabled(true);
    ProcessMessages();

    ShowProgramArea(true);
    m_editorColumn->setText(QString());

    for (const char* name : kProgramButtons) button(name)->setEnabled(true);
    for (const char* name : kProgramItems) action(name)->setEnabled(true);
    action("Decoder1")->setEnabled(true);

    writeEmptyProgramRows(m_state, *this, m_grid, decodingOn());
    m_stackBoundary = 0;  // the rows were rewritten: the stack labels start afresh
    SetGridCurrentCell(kColCode, 1);
    m_state.ProgSaved = true;
    SetPC(true);

    FocusEditor();
    action("Display1")->setEnabled(true);
    m_state.PCClickAdr = m_state.RegPC;
    m_state.PCClickArmed = false;
}

// --- ProgramWindow -------------------------------------------------------------------------------

std::string TLForm1::EditorText() const {
    return m_editorColumn->editor()->toPlainText().toStdString();
}

void TLForm1::SetEditorText(const std::string& text) {
    m_editorColumn->setText(QString::fromStdString(text));
}

void TLForm1::FocusEditor() { m_editorColumn->editor()->setFocus(); }

void TLForm1::SetGridCurrentCell(int column, int row) {
    m_gridView->setCurrentIndex(m_gridModel->index(row, column));
}

void TLForm1::FocusGrid() { m_gridView->setFocus(); }

void TLForm1::SetGaugeVisible(bool visible) { action("Proc1Action")->setVisible(visible); }

void TLForm1::SetGaugeRange(int min, int max) {
    findChild<QProgressBar*>(QStringLiteral("Proc1"))->setRange(min, qMax(min, max));
}

void TLForm1::SetGaugePosition(int position) {
    findChild<QProgressBar*>(QStringLiteral("Proc1"))->setValue(position);
}

void TLForm1::SetDataBus(std::uint8_t) {
    // The front panel's data lamps, once the panel exists.
}

void TLForm1::CloseFrontPanel() {
    // The front panel hides here once it exists.
}

void TLForm1::CloseAllToolWindows() { CloseAll1Click(); }

void TLForm1::ShowProgramArea(bool open) {
    // Without a program the bevel fills the client area; with one it is a 2-pixel strip on top.
    m_programArea->setVisible(open);
    m_splitter2->setVisible(open);
    if (open) {
        m_menuBevel->setFixedHeight(2);
    } else {
        m_menuBevel->setMinimumHeight(0);
        m_menuBevel->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TLForm1::setControlChecked(std::string_view name, bool checked) {
    const QString n = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (QAction* a = findChild<QAction*>(n)) a->setChecked(checked);
}

void TLForm1::SetStatusText(int panel, const std::string& text) {
    if (QLabel* label = statusPanel(panel)) label->setText(QString::fromStdString(text));
}

void TLForm1::SetFilePanelLowered(bool lowered) {
    m_panels[1]->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
}

void TLForm1::ShowRecentFiles(const std::vector<std::string>& captions) {
    QMenu* recent = findChild<QMenu*>(QStringLiteral("Reopen1Menu"));
    recent->clear();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QAction* item = recent->addAction(QString::fromStdString(captions[i]));
        item->setObjectName(QStringLiteral("DynMenuItem%1").arg(i));
    }
    if (captions.empty()) recent->addAction(QString())->setObjectName("Reopen1Placeholder");
    action("Reopen1")->setEnabled(!captions.empty());
}

ControlSettings TLForm1::controlSettings() const {
    ControlSettings s = m_controls;
    s.Tools_Bar_Visible = action("Tools1")->isChecked();
    s.Mes_Box_Visible = action("MesBox1")->isChecked();
    s.Decoding = action("Decoder1")->isChecked();
    return s;
}

void TLForm1::applyControlSettings(const ControlSettings& settings) {
    m_controls = settings;
    action("Tools1")->setChecked(settings.Tools_Bar_Visible);
    m_toolBar->setVisible(settings.Tools_Bar_Visible);
    action("MesBox1")->setChecked(settings.Mes_Box_Visible);
    if (settings.Mes_Box_Visible)
        showErrorPane();
    else
        m_errorPane->hide();
    ProcessMessages();
    m_editorColumn->editor()->viewport()->update();
    action("Decoder1")->setChecked(settings.Decoding);
}

// --- assembly and disassembly --------------------------------------------------------------------

void TLForm1::Asm1Click() {
    SetGaugeVisible(true);
    Assemble(m_state, *this, *this, m_grid, m_table);
    SetGaugeVisible(false);
}

void TLForm1::UnAsm1Click() {
    SetGaugeVisible(true);
    DisAssemble(m_state, *this, *this, m_table);
    SetGaugeVisible(false);
}

// --- New and Close -------------------------------------------------------------------------------

bool TLForm1::offerToSave(const char* question) {
    if (m_state.FileName.empty() || m_state.ProgSaved) return true;
    const auto answer =
        ask(MessageDlg(question, MsgDlgType::Warning, platform::MessageButtons::YesNoCancel));
    if (answer == platform::MessageAnswer::Cancel) return false;
    if (answer == platform::MessageAnswer::Yes) {
        Save1Click();
        return m_state.ProgSaved;  // a save that did not happen keeps the program
    }
    return true;
}

void TLForm1::New1Click() {
    if (!offerToSave(kAskSaveBeforeNew)) return;
    NewProg();
    Reset1Click();
}

void TLForm1::Close12Click() {
    if (!offerToSave(kAskSaveBeforeClose)) return;
    ProgClosed = true;
    ShowProgramArea(false);
    m_state.FileName.clear();
    SetStatusText(2, "");
    for (const char* name : kProgramItems) action(name)->setEnabled(false);
    for (const char* name : {"MesBox1", "Decoder1"}) action(name)->setEnabled(false);
    action("MesBox1")->setChecked(false);
    for (const char* name : kProgramButtons) button(name)->setEnabled(false);
    SetStatusText(0, kPressF1);
    action("Display1")->setEnabled(false);
    CloseFrontPanel();
}

// --- hooks of the program-files controller -------------------------------------------------------

void TLForm1::Open1Click() {}

void TLForm1::Save1Click() {}

void TLForm1::SaveAsTxt1Click() {}

void TLForm1::SaveAsCod1Click() {}

void TLForm1::LoadRegFile() {}

void TLForm1::SaveRegFile() {}

}  // namespace standsim
