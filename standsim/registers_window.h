#pragma once
// TLForm5, the tool window "Регистры и флаги": the processor state in hexadecimal, with every
// register, the flag byte, PC and SP editable by typing or with +1/-1 spin buttons, within the
// limits of the stand's memory model (register_rules.h). ReWriteForm is the refresh that the
// rest of the program calls after every change of the processor state.
//
//   auto* registers = new TLForm5(state, host, &mainWindow);   // "LForm5", at the right edge
//   registers->show();                                          // shows itself refreshed
//   host.ReWriteForm();                                         // the main window forwards it
//
// Each edit's change rule runs whenever its text changes, also when ReWriteForm writes a new
// text: a new PC re-marks the program grid and shows the fetch on the bus lamps, a new H or L
// refreshes the M[H.L] box. Typed values take effect at once, also during a run. The window
// keeps no model state of its own: every edit shows a model value, which a free run writes into
// the edit once a frame.

#include "frame_timer.h"
#include "tool_window.h"

#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;

namespace standsim {

struct ModelState;
struct StandHost;
class HexEdit;

class TLForm5 : public ToolWindow {
    Q_OBJECT
public:
    TLForm5(ModelState& state, StandHost& host, QWidget* main);
    ~TLForm5() override;

    // Writes the model into the edits: FL=, the bit string, PC=, SP=, then A to L.
    void ReWriteForm();
    // The five flag characters of the bit string FLEdit2, from RegF.
    void Flags();
    // The M[H.L] box, from the RAM cell at H.L.
    void refreshMemBox();
    // ShowMemCell: Ram[offset] is shown anew; the M[H.L] box follows when it shows that cell.
    void memCellShown(int offset);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field;
    void buildUi();
    void connectEdits();
    Field& field(const QObject* edit);
    // Shows a new text in the edit; its change rule runs for a text that differs from the shown
    // one, never for an identical one.
    void show(Field& f, const QString& text);
    // Shows the model value again.
    void rewrite(Field& f);
    // ReWriteForm's rewrite: the same, but an edit the user is typing in keeps the typed text
    // until the model value changes.
    void refresh(Field& f);
    void showPendingTexts();
    void flagChanged(const QString& text);
    void pcChanged(const QString& text);
    void spChanged(const QString& text);
    void spinFlags(bool up);
    void spinPC(bool up);
    void spinSP(bool up);
    // The hint computed from the model for an edit that has one, else none.
    std::optional<QString> hintOf(const QObject* edit) const;

    ModelState& m_state;
    StandHost& m_host;
    HexEdit* m_flagEdit = nullptr;  // FLEdit1
    HexEdit* m_pcEdit = nullptr;
    HexEdit* m_spEdit = nullptr;
    QLineEdit* m_bits = nullptr;     // FLEdit2
    QLineEdit* m_memEdit = nullptr;  // MemEdit
    std::vector<Field> m_fields;     // every edit, MemEdit last
    FrameTimer m_frame;              // shows the texts of a free run once a frame
    bool m_inReWriteForm = false;
};

}  // namespace standsim
