#pragma once
// The main window's program commands: the empty program, New, Open (also from the recent-file
// list), Save and the two Save As, Close and the exit check; the assembly and disassembly
// commands; and the settings file. The window only forwards its menu commands and tool buttons
// here; every question, message, check and step of these commands is the controller's.
//
//   ProgramCommands commands{state, host, window, grid, table,
//                            {messages, dialogs, files, platform::settingsFilePath()}};
//   commands.LoadRegFile();     // start-up, once every window exists
//   commands.NewProg();         // start-up, New, RST 0
//   commands.Open1Click();      // Alt+O
//   if (commands.FormCloseQuery()) commands.FormClose();   // the window is closing
//
// A program file is written completely (a temporary file renamed into place) or not at all,
// unless it can only be written in place (platform::FileStore::replaceFile); a failed write is
// reported and leaves the program unsaved, its name and the recent list as they were. A file
// that cannot be read, or a text file longer than a program can be, changes nothing. Every
// file failure is told with the file's path and, on a line of its own, the system's reason.
// The user commands do nothing while a run is active (the window disables them; a command that
// arrives anyway is refused).

#include "message_dialog.h"
#include "recent_files.h"

#include <optional>
#include <string>

namespace platform {
class FileDialogService;
class FileStore;
}  // namespace platform

namespace standsim {

class ComTable;
class ProgramGrid;
class ProgramWindow;
struct ModelState;
struct StandHost;

struct ProgramServices {
    platform::MessageService& messages;
    platform::FileDialogService& dialogs;
    platform::FileStore& files;
    std::string settingsPath;  // the settings file, platform::settingsFilePath()
};

class ProgramCommands {
public:
    ProgramCommands(ModelState& state, StandHost& host, ProgramWindow& window, ProgramGrid& grid,
                    const ComTable& table, ProgramServices services);

    // TLForm1.NewProg: the empty program "No Name": RAM 00h, editor and error pane cleared, the
    // program commands enabled, the grid's rows rewritten (breakpoints kept), saved.
    void NewProg();

    // "&Новый" (Alt+N): after the unsaved-changes question, NewProg and a processor reset.
    void New1Click();
    // "&Открыть" (Alt+O): the open dialog, then OpenFile.
    void Open1Click();
    // An item of "Открыть &вновь": OpenFile with that recent path.
    void DynMenuItemClick(int index);
    // Opens a program: ".cod" as machine code into RAM, any other file as text into the editor,
    // then assembles or disassembles it when the options say so; a disassembly that fails
    // there empties the editor, which still held the previous program's text. A text file
    // larger than a program can be (asmFileFits) is refused as one that cannot be opened,
    // "File too large".
    void OpenFile(const std::string& path);

    // "&Сохранить" (Alt+S): a new program through the save dialog, then by its extension as
    // machine code or text. Returns whether the program is saved afterwards.
    bool Save1Click();
    // "Сохранить как *.asm" (Ctrl+F2) and "Сохранить как *.cod" (Alt+F2).
    bool SaveAsTxt1Click();
    bool SaveAsCod1Click();

    // "&Закрыть" (Alt+F3): after the unsaved-changes question, no program is open.
    void Close12Click();
    // The exit check (Exit, Alt+X and closing the window): the exit question, then Close of an
    // open program when no run is active; during a run only Close's question, whose Yes saves
    // (the run goes on meanwhile). True when the window may close.
    bool FormCloseQuery();
    // The window closes: tool windows closed, a run stopped, the settings written.
    void FormClose();

    // "&Ассемблирование" (Alt+F9) and "&Дизассемблирование" (Ctrl+F9), with the gauge. The
    // disassembly returns whether it replaced the editor's text.
    void Asm1Click();
    bool UnAsm1Click();

    // Updates the recent-file list and its menu (recent_files.h).
    void DynamicMenu(const std::string& path, bool add);

    // Writes every setting to the settings file; false when the file could not be written. A
    // failure is told in a warning box with the file's path and the system's reason, once: the
    // next failures are silent until a write succeeds. The old file stays as it was.
    bool SaveRegFile();
    // Reads the settings (defaults for a missing file or value) into the model and the window's
    // controls and builds the recent-file menu. Once, at start-up, before the first NewProg.
    void LoadRegFile();

    bool ProgClosed() const { return m_progClosed; }
    int LenDynMenu() const { return m_lenDynMenu; }

private:
    bool runActive() const;
    bool programOpen() const;
    // The unsaved-changes question before New, Open, Close and an exit; Yes saves. True to go
    // on.
    bool askToSave(const char* question);
    // "&Сохранить" without its check for a run: the exit check saves during a run too.
    bool saveProgram();
    platform::MessageAnswer show(const std::string& text, MsgDlgType type,
                                 platform::MessageButtons buttons);
    void enableProgramCommands(bool enabled, bool decoder);
    // The write probe and the read-only question for a save target. True to go on.
    bool checkTarget(const std::string& path);
    std::optional<std::string> chooseSaveTarget(const std::string& caption, const char* filter);
    // The format writers; with SaveNoDialog set they write to m_saveTarget.
    bool writeProgram(bool cod);
    void endSave();

    ModelState& m_state;
    StandHost& m_host;
    ProgramWindow& m_window;
    ProgramGrid& m_grid;
    const ComTable& m_table;
    ProgramServices m_services;

    bool SaveNoDialog = false;
    std::string m_saveTarget;  // the target of "&Сохранить" for the writer it calls
    bool m_progClosed = false;
    int m_lenDynMenu = 0;
    bool m_settingsWarned = false;  // the last settings write failed, and the user was told
};

}  // namespace standsim
