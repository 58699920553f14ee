// TLForm1 and the program: its file, assembly and settings commands go to the program commands,
// which use the window's controls through ProgramWindow.

#include "main_window.h"

#include "error_pane.h"
#include "front_panel_window.h"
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

// --- the empty program and the program commands --------------------------------------------------

void TLForm1::NewProg() { m_commands.NewProg(); }

void TLForm1::New1Click() { m_commands.New1Click(); }

void TLForm1::Open1Click() { m_commands.Open1Click(); }

void TLForm1::Save1Click() { m_commands.Save1Click(); }

void TLForm1::SaveAsTxt1Click() { m_commands.SaveAsTxt1Click(); }

void TLForm1::SaveAsCod1Click() { m_commands.SaveAsCod1Click(); }

void TLForm1::Close12Click() { m_commands.Close12Click(); }

void TLForm1::Asm1Click() { m_commands.Asm1Click(); }

void TLForm1::UnAsm1Click() { m_commands.UnAsm1Click(); }

void TLForm1::LoadRegFile() { m_commands.LoadRegFile(); }

void TLForm1::SaveRegFile() { m_commands.SaveRegFile(); }

// --- ProgramWindow -------------------------------------------------------------------------------

std::string TLForm1::EditorText() const {
    return m_editorColumn->editor()->text().toStdString();
}

void TLForm1::SetEditorText(const std::string& text) {
    m_editorColumn->setText(QString::fromStdString(text));
}

void TLForm1::FocusEditor() { m_editorColumn->editor()->setFocus(); }

void TLForm1::SetGridCurrentCell(int column, int row) {
    // The interface gives the column first while the model's index wants the row first, so the two
    // are swapped: (2, 5) asks for index(5, 2).
    m_gridView->setCurrentIndex(m_gridModel->index(row, column));
}

void TLForm1::FocusGrid() { m_gridView->setFocus(); }

// A widget in a QToolBar is shown and hidden through its QAction; setVisible on the progress bar
// itself would not hold.
void TLForm1::SetGaugeVisible(bool visible) { action("Proc1Action")->setVisible(visible); }

// Assemble passes the line count less one, so ten lines give 0..9 and match the zero-based indexes
// sent to SetGaugePosition. A max below min is raised to min.
void TLForm1::SetGaugeRange(int min, int max) { m_gauge->setRange(min, qMax(min, max)); }

// QProgressBar ignores a value outside its range, so SetGaugeRange has to come first.
void TLForm1::SetGaugePosition(int position) { m_gauge->setValue(position); }

void TLForm1::SetDataBus(std::uint8_t value) {
    if (m_frontPanel) m_frontPanel->SetDataBus(value);
}

void TLForm1::CloseFrontPanel() {
    if (m_frontPanel && m_frontPanel->isVisible()) m_frontPanel->close();
}

void TLForm1::CloseAllToolWindows() { CloseAll1Click(); }

void TLForm1::ShowProgramArea(bool open) {
    // Without a program the bevel fills the client area; with one it is a 2-pixel strip on top.
    m_programArea->setVisible(open);
    // The error pane sits in this splitter too, so closing the program hides it together with the
    // grid and the editor.
    m_splitter2->setVisible(open);
    if (open) {
        m_menuBevel->setFixedHeight(2);
    } else {
        // setFixedHeight(2) sets both limits, so both are released; with the maximum left at 2 the
        // bevel could not grow into the space the splitter gives up.
        m_menuBevel->setMinimumHeight(0);
        m_menuBevel->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TLForm1::setControlChecked(std::string_view name, bool checked) {
    const QString n = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // setChecked emits toggled but not triggered, and connectCommands listens to triggered, so
    // setting the mark here does not run the command. An unknown name changes nothing.
    if (QAction* a = findChild<QAction*>(n)) a->setChecked(checked);
}

void TLForm1::SetStatusText(int panel, const std::string& text) {
    // statusPanel gives null outside 0..2, and such a call changes nothing.
    if (QLabel* label = statusPanel(panel)) label->setText(QString::fromStdString(text));
}

void TLForm1::SetFilePanelLowered(bool lowered) {
    m_panels[1]->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
}

void TLForm1::ShowRecentFiles(const std::vector<std::string>& captions) {
    QMenu* recent = findChild<QMenu*>(QStringLiteral("Reopen1Menu"));
    // Clearing deletes the items the menu owns and their connections with them, so repeated calls
    // do not pile up handlers.
    recent->clear();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QAction* item = recent->addAction(QString::fromStdString(captions[i]));
        item->setObjectName(QStringLiteral("DynMenuItem%1").arg(i));
        // i is captured by value because the loop variable is gone when the item is chosen; it is
        // the position in captions that DynMenuItemClick receives.
        connect(item, &QAction::triggered, this, [this, i] {
            m_runs.outsideInstruction([this, i] { m_commands.DynMenuItemClick(static_cast<int>(i)); });
        });
    }
    if (captions.empty()) recent->addAction(QString())->setObjectName("Reopen1Placeholder");
    action("Reopen1")->setEnabled(!captions.empty());
}

ControlSettings TLForm1::controlSettings() const {
    const OptionsControls& options = m_options.controls();
    ControlSettings s;
    s.Trck_Pos = options.TrckBar1;
    s.Auto_Asm = options.CkBoxAsm;
    s.Auto_DisAsm = options.CkBoxDisAsm;
    s.Default = options.BitBtnDef;
    // The three view settings are read from the check marks, not from the widgets, so code that
    // shows or hides one of those parts must keep its mark in step.
    s.Tools_Bar_Visible = action("Tools1")->isChecked();
    s.Mes_Box_Visible = action("MesBox1")->isChecked();
    s.Decoding = action("Decoder1")->isChecked();
    return s;
}

void TLForm1::applyControlSettings(const ControlSettings& settings) {
    m_options.loadControls(settings);
    action("Tools1")->setChecked(settings.Tools_Bar_Visible);
    // Setting the mark does not run Tools1Click, so the tool bar is shown or hidden here by hand;
    // the error pane below is treated the same way.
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

}  // namespace standsim
