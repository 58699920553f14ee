#pragma once
// The options dialog TLForm7 without its widgets: what its controls hold, the snapshot taken when
// it is shown, the change rules of its edits, its spin buttons, and "По умолчанию", OK and the
// closing. The dialog shows controls() and reports what the user does; the rest of the program
// reads the settings that live in those controls (the speed track bar, the two automation check
// boxes, the defaults button) from here.
//
//   OptionsCommands options{state, host, [&] { commands.SaveRegFile(); }};
//   options.loadControls(settings);      // the settings file, at start-up
//   options.FormShow();                  // every time the dialog is shown
//   options.IniAddEdit1Change("0900");   // typed: InitAdd is 0900h at once
//   options.BitBtn7Click();              // OK: commit and save, then
//   options.FormClose();                 // the dialog closes (after OK, Отмена, Esc, close box)
//
// Values reach the model as they are edited; OK commits them and writes every setting, and the
// closing puts back whatever was not committed. Any change of an edit, the track bar, the stand
// choice or a check box, by the user or by the dialog itself, enables the defaults button
// BitBtnDef, whose state is kept as the setting "Default". Refused input snaps back to the model
// value without a message.

#include "reg_settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace standsim {

struct ModelState;
struct StandHost;

// The state of the dialog's controls. The edits hold texts, as typed; RST n's edit is entry n
// (2..7, entries 0 and 1 unused: RST 0 and RST 1 show fixed texts).
struct OptionsControls {
    std::string IniAddEdit1;
    std::array<std::string, 8> RstEdit;
    int TrckBar1 = 1;         // 1 (top, "Наивысший") .. 7
    bool RBNew = true;        // the new stand is selected (else RBOld)
    bool CkBoxAsm = true;     // assemble a text program when it is opened
    bool CkBoxDisAsm = true;  // disassemble a ".cod" program when it is opened
    bool BitBtnDef = false;   // the defaults button is enabled
    bool operator==(const OptionsControls&) const = default;
};

// OptionsSnapshot: the values when the dialog was shown or last committed by OK.
struct OptionsSnapshot {
    std::uint16_t InitAdd = 0x0800;
    int TrckBar1 = 1;
    bool NewStand = true;
    std::array<std::uint16_t, 8> AdrRST{};
    bool CkBoxAsm = true;
    bool CkBoxDisAsm = true;
    bool operator==(const OptionsSnapshot&) const = default;
};

class OptionsCommands {
public:
    OptionsCommands(ModelState& state, StandHost& host, std::function<void()> saveRegFile);

    const OptionsControls& controls() const { return m_controls; }
    const OptionsSnapshot& snapshot() const { return m_snapshot; }
    // Told after every command, so that the dialog shows controls() again.
    void setListener(std::function<void()> changed) { m_listener = std::move(changed); }

    // The settings file's values for the controls (TLForm1.LoadRegFile). The defaults button is
    // set last, so setting the others does not count as a change.
    void loadControls(const ControlSettings& settings);

    // The dialog is shown: the snapshot, then the edits and the stand choice from the model.
    // Filling the controls alone does not enable the defaults button.
    void FormShow();

    // The user's edits. A text of four characters is taken when it is an allowed address and
    // then rewritten from the model, so a refused one snaps back at once; shorter texts wait.
    void IniAddEdit1Change(const std::string& text);
    void RstEditChange(int n, const std::string& text);
    // Leaving an edit (for the RST edits also clicking into it) rewrites it from the model.
    void IniAddEdit1Exit();
    void RstEditExit(int n);
    void IniAddSBttnClick(bool up);
    void RstSBtnClick(int n, bool up);
    void TrckBar1Change(int position);
    void StandSelected(bool newStand);  // RBNew or RBOld clicked
    void CkBoxAsmClick(bool ticked);
    void CkBoxDisAsmClick(bool ticked);

    // "По умолчанию": every setting to its default, the stand ports to the new set; nothing is
    // committed, so Отмена still puts the old values back.
    void BitBtnDefClick();
    // OK: the stand choice becomes NewStand, the snapshot takes the current values, and every
    // setting is written. The dialog then closes.
    void BitBtn7Click();
    // The dialog closes, whatever closed it: the uncommitted values are put back from the
    // snapshot with the defaults button's state, the stand ports follow NewStand, and the
    // switches, LEDs and display are shown again from the latches of the ports now in force.
    // Without a FormShow before it, it does nothing: there is no snapshot of this showing to
    // put back.
    void FormClose();

private:
    OptionsSnapshot currentValues() const;
    template <typename T>
    void setControl(T& control, T value);
    void writeIniAddEdit();
    void writeRstEdit(int n);
    void restore(const OptionsSnapshot& values);
    void notify();

    ModelState& m_state;
    StandHost& m_host;
    std::function<void()> m_saveRegFile;
    std::function<void()> m_listener;
    OptionsControls m_controls;
    OptionsSnapshot m_snapshot;
    // BitBtnDef's state when the snapshot was taken: the closing puts it back with the values
    // (enabled too when it changes values back to others than the defaults), so a cancelled
    // showing leaves no trace in the setting "Default" either.
    bool m_snapshotDefaults = false;
    bool m_shown = false;  // between FormShow and FormClose
};

}  // namespace standsim
