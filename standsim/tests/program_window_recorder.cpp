/*
 * Stands in for the program window in tests by keeping state and a log side by side. A call from a
 * command under test adds a line through record(), and calls whose effect can be queried also
 * store the new value, which the const getters return. The inline setters in the header change the
 * same fields without a line, so a test can act as the user and the log still holds only the
 * command's own steps.
 */
#include "program_window_recorder.h"

#include "text_helpers.h"

namespace standsim::testing {

// The line leaves the text out; a test reads the text itself through EditorText().
void ProgramWindowRecorder::SetEditorText(const std::string& text) {
    m_editorText = text;
    record("SetEditorText");
}

void ProgramWindowRecorder::FocusEditor() { record("FocusEditor"); }

void ProgramWindowRecorder::SetGridCurrentCell(int column, int row) {
    record("Current " + std::to_string(column) + "," + std::to_string(row));
}

void ProgramWindowRecorder::FocusGrid() { record("FocusGrid"); }

void ProgramWindowRecorder::hideErrorPane() {
    // Hiding the pane also unticks its control, so checked("MesBox1") turns false although no
    // "Uncheck MesBox1" line is recorded.
    m_checked["MesBox1"] = false;
    record("hideErrorPane");
}

void ProgramWindowRecorder::SetGaugeVisible(bool visible) {
    record(visible ? "Gauge shown" : "Gauge hidden");
}

void ProgramWindowRecorder::SetGaugeRange(int min, int max) {
    record("Gauge " + std::to_string(min) + ".." + std::to_string(max));
}

void ProgramWindowRecorder::SetGaugePosition(int position) {
    record("Gauge at " + std::to_string(position));
}

void ProgramWindowRecorder::SetDataBus(std::uint8_t value) {
    record("DataBus " + ByteToHex(value));
}

void ProgramWindowRecorder::CloseFrontPanel() { record("CloseFrontPanel"); }

void ProgramWindowRecorder::CloseAllToolWindows() { record("CloseAllToolWindows"); }

void ProgramWindowRecorder::ShowProgramArea(bool open) {
    m_programArea = open;
    record(open ? "ProgramArea open" : "ProgramArea closed");
}

void ProgramWindowRecorder::setControlEnabled(std::string_view name, bool enabled) {
    m_enabled[std::string(name)] = enabled;
    record((enabled ? "Enable " : "Disable ") + std::string(name));
}

void ProgramWindowRecorder::setControlChecked(std::string_view name, bool checked) {
    m_checked[std::string(name)] = checked;
    record((checked ? "Check " : "Uncheck ") + std::string(name));
}

void ProgramWindowRecorder::SetStatusText(int panel, const std::string& text) {
    // The panel must be 0, 1 or 2, the size of m_status.
    m_status[panel] = text;
    record("Status " + std::to_string(panel) + "=" + text);
}

void ProgramWindowRecorder::SetFilePanelLowered(bool lowered) {
    m_filePanelLowered = lowered;
    record(lowered ? "FilePanel lowered" : "FilePanel raised");
}

void ProgramWindowRecorder::ShowRecentFiles(const std::vector<std::string>& captions) {
    // Only the count goes into the line; recentCaptions() returns the captions.
    m_recent = captions;
    record("Recent " + std::to_string(captions.size()));
}

void ProgramWindowRecorder::applyControlSettings(const ControlSettings& settings) {
    m_controls = settings;
    record("applyControlSettings");
}

// Looks up with find because operator[] would insert an entry and cannot be used in a const
// method.
bool ProgramWindowRecorder::enabled(const std::string& name, bool unset) const {
    auto it = m_enabled.find(name);
    return it == m_enabled.end() ? unset : it->second;
}

bool ProgramWindowRecorder::checked(const std::string& name, bool unset) const {
    auto it = m_checked.find(name);
    return it == m_checked.end() ? unset : it->second;
}

}  // namespace standsim::testing
