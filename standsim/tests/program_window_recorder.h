#pragma once
// A ProgramWindow for tests: keeps what the window would show (editor text, status panels,
// enabled and ticked controls, recent-file captions, control settings) and writes every call as
// one line of text, so a test can check the order of a command's steps.
//
//   ProgramWindowRecorder window;
//   window.setEditorText("mvi a, 3e\n");
//   Assemble(state, host, window, grid, table);
//   EXPECT_EQ(window.linesStartingWith("Gauge"), (Lines{"Gauge 0..0", "Gauge at 0"}));
//
// Line forms: "hideErrorPane", "Gauge 0..5", "Gauge at 3", "Gauge shown" / "Gauge hidden",
// "SetEditorText", "FocusEditor", "FocusGrid", "Current 3,1", "DataBus 3E", "CloseFrontPanel",
// "CloseAllToolWindows", "ProgramArea open" / "ProgramArea closed", "Enable Save1" /
// "Disable Save1", "Check MesBox1" / "Uncheck MesBox1", "Status 2= No Name",
// "FilePanel lowered" / "FilePanel raised", "Recent 2", "applyControlSettings".

#include "program_window.h"
#include "recorded_lines.h"

#include <map>
#include <string>
#include <vector>

namespace standsim::testing {

class ProgramWindowRecorder : public ProgramWindow, public RecordedLines {
public:
    std::string EditorText() const override { return m_editorText; }
    void SetEditorText(const std::string& text) override;
    void FocusEditor() override;
    void SetGridCurrentCell(int column, int row) override;
    void FocusGrid() override;
    void hideErrorPane() override;
    void SetGaugeVisible(bool visible) override;
    void SetGaugeRange(int min, int max) override;
    void SetGaugePosition(int position) override;
    void SetDataBus(std::uint8_t value) override;
    void CloseFrontPanel() override;
    void CloseAllToolWindows() override;
    void ShowProgramArea(bool open) override;
    void setControlEnabled(std::string_view name, bool enabled) override;
    void setControlChecked(std::string_view name, bool checked) override;
    void SetStatusText(int panel, const std::string& text) override;
    void SetFilePanelLowered(bool lowered) override;
    void ShowRecentFiles(const std::vector<std::string>& captions) override;
    ControlSettings controlSettings() const override { return m_controls; }
    void applyControlSettings(const ControlSettings& settings) override;

    // The user's own edits, which record nothing.
    void setEditorText(std::string text) { m_editorText = std::move(text); }
    void setControls(const ControlSettings& settings) { m_controls = settings; }

    // What the window shows now.
    const std::string& statusText(int panel) const { return m_status[panel]; }
    const std::vector<std::string>& recentCaptions() const { return m_recent; }
    // Enabled state of a control that a call has set; a control never set reads as `unset`.
    bool enabled(const std::string& name, bool unset = false) const;
    bool checked(const std::string& name, bool unset = false) const;
    bool programAreaOpen() const { return m_programArea; }
    bool filePanelLowered() const { return m_filePanelLowered; }

private:
    std::string m_editorText;
    ControlSettings m_controls;
    std::string m_status[3];
    std::vector<std::string> m_recent;
    std::map<std::string, bool, std::less<>> m_enabled;
    std::map<std::string, bool, std::less<>> m_checked;
    bool m_programArea = false;
    bool m_filePanelLowered = false;
};

}  // namespace standsim::testing
