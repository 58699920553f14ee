/*
 * Turns each dialog event into a change of the control values, and for the addresses also of the
 * model at once, then tells the listener to redraw. The stand choice is the exception: it stays in
 * the control until OK copies it to the model. Opening the dialog takes a snapshot, OK replaces it
 * and closing writes it back, so a close after OK restores the values just committed. Control
 * writes share one setter, which also enables the defaults button, so code that must leave that
 * button alone sets it again afterwards.
 */
#include "options_commands.h"

#include "model_state.h"
#include "options_rules.h"
#include "port_latches.h"
#include "text_helpers.h"

namespace standsim {

namespace {

constexpr int kFirstRst = 2, kLastRst = 7;
constexpr int kTrackFirst = 1, kTrackLast = 7;

// Guards the array indexes too: the RST arrays have eight entries, so an unchecked n could reach
// outside them.
bool isRstEdit(int n) { return n >= kFirstRst && n <= kLastRst; }

// Whether the dialog's values differ from what "По умолчанию" sets.
bool differFromDefaults(const OptionsSnapshot& values) {
    const RegSettings d;
    bool differ = values.InitAdd != d.InitAdd || values.TrckBar1 != d.controls.Trck_Pos ||
                  values.NewStand != d.NewStand || values.CkBoxAsm != d.controls.Auto_Asm ||
                  values.CkBoxDisAsm != d.controls.Auto_DisAsm;
    for (int n = kFirstRst; n <= kLastRst; ++n) differ = differ || values.AdrRST[n] != d.AdrRST[n];
    return differ;
}

}  // namespace

OptionsCommands::OptionsCommands(ModelState& state, StandHost& host,
                                 std::function<void()> saveRegFile)
    : m_state(state), m_host(host), m_saveRegFile(std::move(saveRegFile)) {
    // Assigned directly, not through setControl, so construction leaves the defaults button
    // disabled. The RST texts are placeholders until FormShow writes them from the model.
    m_controls.IniAddEdit1 = wordToHex(m_state.InitAdd);
    for (int n = kFirstRst; n <= kLastRst; ++n) m_controls.RstEdit[n] = kRstReturnText;
    m_snapshot = currentValues();
}

// NewStand comes from the model, not from RBNew, so a stand choice not yet confirmed never enters
// a snapshot.
OptionsSnapshot OptionsCommands::currentValues() const {
    return {m_state.InitAdd, m_controls.TrckBar1, m_state.NewStand,
            m_state.AdrRST,  m_controls.CkBoxAsm, m_controls.CkBoxDisAsm};
}

// A control that shows another value than before counts as a change; an identical write does
// not (an edit's change rule does not run for its own text).
template <typename T>
void OptionsCommands::setControl(T& control, T value) {
    if (control == value) return;
    control = std::move(value);
    m_controls.BitBtnDef = true;
}

void OptionsCommands::writeIniAddEdit() {
    setControl(m_controls.IniAddEdit1, wordToHex(m_state.InitAdd));
}

void OptionsCommands::writeRstEdit(int n) {
    setControl(m_controls.RstEdit[n], rstTargetText(m_state.AdrRST[n]));
}

void OptionsCommands::notify() {
    // No listener may be set yet, for instance when the settings are loaded at start-up.
    if (m_listener) m_listener();
}

void OptionsCommands::loadControls(const ControlSettings& settings) {
    setControl(m_controls.TrckBar1, settings.Trck_Pos);
    setControl(m_controls.CkBoxAsm, settings.Auto_Asm);
    setControl(m_controls.CkBoxDisAsm, settings.Auto_DisAsm);
    m_controls.BitBtnDef = settings.Default;
    notify();
}

void OptionsCommands::FormShow() {
    // Read before the writes below, because setControl can only turn the button on.
    const bool defaultsEnabled = m_controls.BitBtnDef;
    m_shown = true;
    m_snapshot = currentValues();
    m_snapshotDefaults = defaultsEnabled;
    writeIniAddEdit();
    setControl(m_controls.RBNew, m_state.NewStand);
    m_state.StandPorts = standPortsFor(m_state.NewStand);
    for (int n = kFirstRst; n <= kLastRst; ++n) writeRstEdit(n);
    if (!defaultsEnabled) m_controls.BitBtnDef = false;
    notify();
}

void OptionsCommands::IniAddEdit1Change(const std::string& text) {
    // The text already held ends here without a notification, so a dialog that reports its own
    // redraw cannot start a loop.
    if (text == m_controls.IniAddEdit1) return;
    // The typed text is stored first, so the rewrite below sees a difference and replaces it. Even
    // a partial or refused text enables the defaults button.
    setControl(m_controls.IniAddEdit1, text);
    if (textLength(text) == 4) {
        const std::optional<std::uint16_t> value = HexToWord(text);
        // With SP at 0BB0h, "0C00" is refused: InitAdd stays at, say, 0800h and the edit returns
        // to "0800".
        if (value && initAddAccepted(*value, m_state.RegSP)) m_state.InitAdd = *value;
        writeIniAddEdit();
    }
    notify();
}

void OptionsCommands::RstEditChange(int n, const std::string& text) {
    if (!isRstEdit(n) || text == m_controls.RstEdit[n]) return;
    setControl(m_controls.RstEdit[n], text);
    if (textLength(text) == 4) {
        const std::optional<std::uint16_t> value = HexToWord(text);
        // "0BB0" is accepted and the rewrite then shows it as "RET".
        if (value && rstTargetAccepted(*value)) m_state.AdrRST[n] = *value;
        writeRstEdit(n);
    }
    notify();
}

void OptionsCommands::IniAddEdit1Exit() {
    // A half-typed text such as "09" never reached InitAdd, so it is simply dropped here.
    writeIniAddEdit();
    notify();
}

void OptionsCommands::RstEditExit(int n) {
    if (!isRstEdit(n)) return;
    writeRstEdit(n);
    notify();
}

void OptionsCommands::IniAddSBttnClick(bool up) {
    if (const auto value = initAddSpin(m_state.InitAdd, m_state.RegSP, up))
        m_state.InitAdd = *value;
    // Done even when the spin is at its limit, which clears a half-typed text.
    writeIniAddEdit();
    notify();
}

void OptionsCommands::RstSBtnClick(int n, bool up) {
    if (!isRstEdit(n)) return;
    m_state.AdrRST[n] = up ? rstSpinUp(m_state.AdrRST[n]) : rstSpinDown(m_state.AdrRST[n]);
    writeRstEdit(n);
    notify();
}

void OptionsCommands::TrckBar1Change(int position) {
    if (position < kTrackFirst || position > kTrackLast) return;
    setControl(m_controls.TrckBar1, position);
    notify();
}

void OptionsCommands::StandSelected(bool newStand) {
    setControl(m_controls.RBNew, newStand);
    notify();
}

void OptionsCommands::CkBoxAsmClick(bool ticked) {
    setControl(m_controls.CkBoxAsm, ticked);
    notify();
}

void OptionsCommands::CkBoxDisAsmClick(bool ticked) {
    setControl(m_controls.CkBoxDisAsm, ticked);
    notify();
}

void OptionsCommands::BitBtnDefClick() {
    const RegSettings defaults;
    m_state.InitAdd = defaults.InitAdd;
    writeIniAddEdit();
    setControl(m_controls.TrckBar1, defaults.controls.Trck_Pos);
    setControl(m_controls.CkBoxAsm, defaults.controls.Auto_Asm);
    setControl(m_controls.CkBoxDisAsm, defaults.controls.Auto_DisAsm);
    setControl(m_controls.RBNew, defaults.NewStand);
    // The ports switch at once while NewStand waits for OK; FormClose derives them again from
    // NewStand, whichever way the dialog ends.
    m_state.StandPorts = standPortsFor(defaults.NewStand);
    for (int n = kFirstRst; n <= kLastRst; ++n) {
        m_state.AdrRST[n] = defaults.AdrRST[n];
        writeRstEdit(n);
    }
    // Must come last, since the writes above may have enabled the button.
    m_controls.BitBtnDef = false;
    notify();
}

void OptionsCommands::BitBtn7Click() {
    // Must precede currentValues, which reads NewStand from the model; otherwise closing would
    // undo the choice.
    m_state.NewStand = m_controls.RBNew;
    m_snapshot = currentValues();
    m_snapshotDefaults = m_controls.BitBtnDef;
    writeIniAddEdit();
    notify();
    if (m_saveRegFile) m_saveRegFile();
}

void OptionsCommands::restore(const OptionsSnapshot& values) {
    setControl(m_controls.CkBoxAsm, values.CkBoxAsm);
    setControl(m_controls.CkBoxDisAsm, values.CkBoxDisAsm);
    m_state.InitAdd = values.InitAdd;
    writeIniAddEdit();
    setControl(m_controls.TrckBar1, values.TrckBar1);
    m_state.NewStand = values.NewStand;
    for (int n = kFirstRst; n <= kLastRst; ++n) {
        m_state.AdrRST[n] = values.AdrRST[n];
        writeRstEdit(n);
    }
}

void OptionsCommands::FormClose() {
    if (!m_shown) return;
    m_shown = false;
    // Cleared to serve as a change detector: the setControl calls in restore and for RBNew raise
    // it if any control differs.
    m_controls.BitBtnDef = false;
    restore(m_snapshot);
    setControl(m_controls.RBNew, m_state.NewStand);
    // The button is as at the opening; putting back values that are not the defaults counts as
    // a change, putting back the defaults does not.
    const bool restoredSomething = m_controls.BitBtnDef;
    // If the button was off at opening and the old values are the defaults, cancelling a changed
    // check box leaves it off; with other old values it ends enabled.
    m_controls.BitBtnDef =
        m_snapshotDefaults || (restoredSomething && differFromDefaults(m_snapshot));
    m_state.StandPorts = standPortsFor(m_state.NewStand);
    notify();
    // The switches, the LEDs and the display follow the port numbers now in force.
    const StandPortSet& ports = m_state.StandPorts;
    // Each latch is written with the value it already holds, for the sake of the display; this
    // must follow the port update above.
    SetInPorts(m_state, m_host, ports.SwitchPort, m_state.InPorts[ports.SwitchPort]);
    SetOutPorts(m_state, m_host, ports.LedPort, m_state.OutPorts[ports.LedPort]);
    SetOutPorts(m_state, m_host, ports.SegPort, m_state.OutPorts[ports.SegPort]);
    SetOutPorts(m_state, m_host, ports.ScanPort, m_state.OutPorts[ports.ScanPort]);
}

}  // namespace standsim
