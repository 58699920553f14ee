#pragma once
// What the program commands (assembler, disassembler, files, recent files, settings) ask of the
// main window TLForm1 beyond the views of StandHost: its editor, error pane, gauge, status bar,
// program area, commands, recent-file menu and the settings that live in its controls. The main
// window implements it; tests implement it with a recorder.
//
//   struct TLForm1 : QMainWindow, standsim::StandHost, standsim::ProgramWindow { ... };
//   standsim::ProgramCommands commands{state, host, window, grid, table, services};
//   connect(Asm1, &QAction::triggered, [&] { commands.Asm1Click(); });
//
// Every call comes from the window thread. The calls only show or report what the caller says;
// the decisions (questions, order, what changes) are the commands' own.

#include "reg_settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standsim {

class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    // --- the program editor RchEdtMnemo ------------------------------------------------------
    // The whole text, UTF-8, lines separated by "\n" (textLines() counts them as the stand does).
    virtual std::string EditorText() const = 0;
    // Replaces the whole text.
    virtual void SetEditorText(const std::string& text) = 0;
    virtual void FocusEditor() = 0;

    // --- the program grid SGrd (its cells are the ProgramGrid the commands are given) ---------
    // Makes (column, row) the grid's current cell.
    virtual void SetGridCurrentCell(int column, int row) = 0;
    virtual void FocusGrid() = 0;

    // --- the error pane RchEdtError and the gauge Proc1 --------------------------------------
    // Clears and hides the error pane and unticks "Прос&мотр сообщений" (MesBox1).
    virtual void hideErrorPane() = 0;
    virtual void SetGaugeVisible(bool visible) = 0;
    // The gauge's range; a range with max below min is empty.
    virtual void SetGaugeRange(int min, int max) = 0;
    virtual void SetGaugePosition(int position) = 0;

    // --- the front panel ---------------------------------------------------------------------
    // TLForm2.SetDataBus: the data lamps show the byte.
    virtual void SetDataBus(std::uint8_t value) = 0;
    // Closes the front panel when it is visible.
    virtual void CloseFrontPanel() = 0;
    // "&Закрыть все": closes every tool window that is visible.
    virtual void CloseAllToolWindows() = 0;

    // --- program area, commands, status bar --------------------------------------------------
    // Open: the program area ScrllBox1 shown, MenuBevel at the top with height 2. Closed: the
    // program area hidden, MenuBevel filling the window.
    virtual void ShowProgramArea(bool open) = 0;
    // Enables or disables a tool button or menu item by its objectName ("SBttnSave", "Save1").
    virtual void setControlEnabled(std::string_view name, bool enabled) = 0;
    // Ticks or unticks a menu item by its objectName ("MesBox1").
    virtual void setControlChecked(std::string_view name, bool checked) = 0;
    // Status bar panel 0 (editor line), 1 ("Имя файла :") or 2 (the file name).
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    // Panel 1 is drawn lowered while a file dialog or a save is under way, raised otherwise.
    virtual void SetFilePanelLowered(bool lowered) = 0;

    // --- the recent-file sub-menu "Открыть &вновь" -------------------------------------------
    // The captions of the attached items, in order; none: the sub-menu is disabled.
    virtual void ShowRecentFiles(const std::vector<std::string>& captions) = 0;

    // --- settings kept in controls -----------------------------------------------------------
    // The options dialog's track bar, check boxes and defaults button, and the three view ticks.
    virtual ControlSettings controlSettings() const = 0;
    // Sets those controls; the tool bar and the error pane follow their ticks.
    virtual void applyControlSettings(const ControlSettings& settings) = 0;
};

}  // namespace standsim
