// The step engine: runs the chosen opcode's script one clock state per click of the step
// button, and keeps the picture the block-diagram window shows (red arrows, value labels,
// status lines, the step button). Nothing is emulated; every value is a text of the script.
//
//   Selection sel;  selectCell(sel, 7, 8);   // MOV A,B
//   StepEngine engine{sel};
//   engine.ResetDemo();                       // the idle diagram
//   engine.NextStepClick();                   // T1: "Текущий цикл: M=1, такт: T=1"
#pragma once

#include "chooser_model.h"
#include "diagram_ids.h"

#include <array>
#include <cstdint>
#include <string>

namespace innerview {

struct Script;

struct ValueLabel {
    std::string text;
    bool red = false;  // font colour: red while the current clock state names it, else black
};

// What the window shows; the window paints it as it stands.
struct Picture {
    std::array<bool, kArrowCount> redArrows{};  // every other arrow is drawn black
    std::array<ValueLabel, kLabelCount> labels;
    std::string ComName;
    std::string ComNum;
    std::string ComCur;
    bool nextStepEnabled = true;
    std::string nextStepCaption;

    const ValueLabel& label(Label l) const { return labels[static_cast<int>(l)]; }
    bool isRed(Arrow a) const { return redArrows[static_cast<int>(a)]; }
};

struct DemoState {
    std::uint8_t TactTotal = 0;  // clock states of the chosen instruction; 0 for no script
    std::uint8_t CurTact = 0;    // clock states shown so far, through the whole instruction
    std::uint8_t CurCycle = 0;   // machine cycles begun so far
    std::string CurCommand;      // the chosen opcode as two hexadecimal digits
    Picture picture;
};

class StepEngine {
public:
    // Reads the chooser's selection at every reset.
    explicit StepEngine(const Selection& selection);

    // Back to the start of the currently chosen opcode's demonstration.
    void ResetDemo();
    // The step button: the next clock state, the "N/A" texts for 00, or nothing visible.
    void NextStepClick();

    const DemoState& state() const { return m_state; }
    const Picture& picture() const { return m_state.picture; }

private:
    void DrawDiagram();
    void ResetValues();
    void ResetColors();
    void ShowNotExecutable();
    void step(const Script& script);
    ValueLabel& label(Label l) { return m_state.picture.labels[static_cast<int>(l)]; }

    const Selection& m_selection;
    DemoState m_state;
};

}  // namespace innerview
