#pragma once
// TLForm1, the main window of the stand: the program grid, the editor, the error pane, the menu,
// the tool bar and the status bar. It shows the model (StandHost), runs programs through the run
// control (RunView) and lends its controls to the program commands (ProgramWindow); the
// interpreter executes inside it, in the run's hand-offs.
//
//   TLForm1 window{state, services};     // FormCreate: the start-up state of the model
//   window.NewProg();                    // the empty program (start-up, New, RST 0)
//   window.showFillingTheScreen();      // "maximized": fixed to the screen's work area
//
// Every control and command carries its stand name as objectName ("SGrd", "Run2", "SBttnStop").

#include "frame_timer.h"
#include "grid_rules.h"
#include "instruction_table.h"
#include "interpreter.h"
#include "options_commands.h"
#include "program_commands.h"
#include "program_grid.h"
#include "program_window.h"
#include "reg_settings.h"
#include "run_control.h"
#include "stand_host.h"

#include "event_batch.h"

#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QProgressBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QFrame;

namespace platform {
class FileDialogService;
class FileStore;
class Handoff;
class HelpService;
class MessageService;
}  // namespace platform

namespace standsim {

struct ModelState;
class ErrorPane;
class TFAbout;
class TLForm4;
class TLForm5;
class TLForm6;
class TLForm7;
class TLForm2;
class TLPorts;
class ToolWindow;
class ProgramEditor;
class ProgramGridModel;
class ProgramGridView;

// What the window is given by the start-up.
struct WindowServices {
    platform::MessageService& messages;
    platform::HelpService& help;
    platform::Handoff& handoff;
    platform::FileDialogService& dialogs;
    platform::FileStore& files;
    std::string settingsPath;  // the settings file, platform::settingsFilePath()
};

class TLForm1 : public QMainWindow, public StandHost, public RunView, public ProgramWindow {
    Q_OBJECT
public:
    TLForm1(ModelState& state, const WindowServices& services, QWidget* parent = nullptr);
    ~TLForm1() override;

    // --- StandHost: what the model shows here -----------------------------------------------
    void ReWriteForm() override;
    void SetPC(bool scroll) override;
    void SetSP() override;
    void ShowMemCell(int offset) override;
    void ShowBusCycle(const BusCycle& cycle) override;
    void SetInPorts(std::uint8_t port, std::uint8_t value) override;
    void SetOutPorts(std::uint8_t port, std::uint8_t value) override;
    void ShowErrorLine(const std::optional<std::string>& line) override;
    std::string BreakpointCell(int row) const override;
    void StopRun() override;
    void NewProg() override;
    void ProcessMessages() override;
    void epilogueMessages() override;
    void WaitForMessages() override;

    // --- RunView and ProgramWindow ------------------------------------------------------------
    void setControlEnabled(std::string_view name, bool enabled) override;
    void setEditorReadOnly(bool readOnly) override;
    void hideErrorPane() override;
    void showFrontPanel() override;
    int TrackBarPosition() const override { return m_options.controls().TrckBar1; }

    // --- ProgramWindow ------------------------------------------------------------------------
    std::string EditorText() const override;
    void SetEditorText(const std::string& text) override;
    void FocusEditor() override;
    void SetGridCurrentCell(int column, int row) override;
    void FocusGrid() override;
    void SetGaugeVisible(bool visible) override;
    void SetGaugeRange(int min, int max) override;
    void SetGaugePosition(int position) override;
    void SetDataBus(std::uint8_t value) override;
    void CloseFrontPanel() override;
    void CloseAllToolWindows() override;
    void ShowProgramArea(bool open) override;
    void setControlChecked(std::string_view name, bool checked) override;
    void SetStatusText(int panel, const std::string& text) override;
    void SetFilePanelLowered(bool lowered) override;
    void ShowRecentFiles(const std::vector<std::string>& captions) override;
    ControlSettings controlSettings() const override;
    void applyControlSettings(const ControlSettings& settings) override;

    // --- commands -----------------------------------------------------------------------------
    // Program files, assembly and the settings: the program commands' own.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAsTxt1Click();
    void SaveAsCod1Click();
    void Close12Click();
    void Asm1Click();
    void UnAsm1Click();
    void LoadRegFile();
    void SaveRegFile();
    // Views, help and dialogs.
    void Registers1Click();
    void Data1Click();
    void Stack1Click();
    void Ports1Click();
    void Display1Click();
    void Options1Click();
    void About1Click();
    void HowtoUseHelp1Click();
    void CommandSystem1Click();
    void ErrorMessage1Click();
    // Running, the grid and the view switches.
    void Run2Click();
    void StepCom1Click();
    void MCycleClick();
    void Stop1Click();
    void Reset1Click();
    void Breakpoints1Click();
    void Deleteall1Click();
    void InsertByte();
    void DeleteByte();
    void DelAllClick();
    void DecoderClick();
    void MesBox1Click();
    void Tools1Click();
    void All1Click();
    void CloseAll1Click();
    void Exit1Click();

    RunControl& runs() { return m_runs; }
    ProgramCommands& commands() { return m_commands; }
    // The options dialog's values; the dialog and the settings of its controls live here.
    OptionsCommands& options() { return m_options; }
    // The dialogs, created after the window in the start-up order.
    void setOptionsDialog(TLForm7* dialog) { m_optionsDialog = dialog; }
    void setAboutBox(TFAbout* box) { m_aboutBox = box; }
    // The registers, stack and RAM windows, which show the model beside the grid.
    void setRegistersWindow(TLForm5* window);
    void setStackWindow(TLForm6* window);
    void setRamWindow(TLForm4* window);
    // The ports window and the front panel, which show the latches and the buses.
    void setPortsWindow(TLPorts* window);
    void setFrontPanel(TLForm2* panel);
    ProgramGrid& grid() { return m_grid; }
    // Shows the window filling the screen's work area by its frame, not resizable by it: the
    // window opens maximized with a single border.
    void showFillingTheScreen();
    ProgramEditor& editorColumn() const { return *m_editorColumn; }
    // The status bar's three panels (0: line, 1: "Имя файла :", 2: the file name).
    QLabel* statusPanel(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void buildStatusBar();
    void connectCommands();
    void FormCreate();
    bool FormCloseQuery();

    QAction* action(const char* name) const;
    QToolButton* button(const char* name) const;
    bool decodingOn() const;
    void showCaretLine(int line);
    void showErrorPane();
    void showHelp(int context);
    void followError(const QString& line);
    void commitOpenEdits();
    void followProgram();
    void commitTypedByte(int row, const QString& text);
    void gridReleased(int column, int row, Qt::MouseButton button);
    void SGPMenu1Popup();
    void markChanged();
    void ArrangeForms();
    // Every tool window, or only those the user has not moved since they were placed.
    enum class Arranging { All, Unmoved };
    void arrangeToolWindows(Arranging which);
    void followFrames();
    void fillScreen();
    void watchFrames();
    void connectToolWindow(ToolWindow* window);
    void showToolWindow(QWidget* window);
    void toolWindowClosed();

    ModelState& m_state;
    platform::MessageService& m_messages;
    platform::HelpService& m_help;
    ProgramGrid m_grid;
    ComTable m_table;              // the instruction table (MCommand), loaded at creation
    InstructionDecoder m_decoder;  // DisAsmCom, for the mnemonic column
    Interpreter m_interp;
    RunControl m_runs;
    ProgramCommands m_commands;
    OptionsCommands m_options;  // TLForm7 without its widgets

    QAction* m_stop1 = nullptr;     // "&Останов программы": enabled while a run is active
    QAction* m_decoder1 = nullptr;  // "&Дешифрация кодов"
    QToolBar* m_toolBar = nullptr;
    QProgressBar* m_gauge = nullptr;  // Proc1, which an assembly moves once per line
    QFrame* m_menuBevel = nullptr;
    QWidget* m_programArea = nullptr;  // ScrllBox1
    QSplitter* m_splitter2 = nullptr;
    ProgramGridModel* m_gridModel = nullptr;
    ProgramGridView* m_gridView = nullptr;
    ProgramEditor* m_editorColumn = nullptr;
    ErrorPane* m_errorPane = nullptr;
    QMenu* m_gridPopup = nullptr;
    QLabel* m_panels[3] = {};
    QMenu* m_recentMenu = nullptr;

    int SelRow = 0;  // the grid row last clicked: the target of "&Точка останова"
    TLForm7* m_optionsDialog = nullptr;
    TFAbout* m_aboutBox = nullptr;
    TLForm5* m_registersWindow = nullptr;
    TLForm6* m_stackWindow = nullptr;
    TLForm4* m_ramWindow = nullptr;
    TLPorts* m_portsWindow = nullptr;
    TLForm2* m_frontPanel = nullptr;
    bool m_closing = false;     // the close check said yes: the window closes
    FrameTimer m_followFrames;  // the tool windows follow new frames once these have settled
    platform::EventBatch m_epilogueEvents{std::chrono::microseconds(100)};
};

}  // namespace standsim
