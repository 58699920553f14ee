/*
 * Turns clicks into changes of one DemoState. ResetDemo copies the two selection digits into
 * CurCommand, so a later choice in the chooser has no effect until the next reset. NextStepClick
 * decodes that copy and either shows the refusal texts for 00, stops when there is no script, or
 * hands over to step. Red marks last for one clock state, while label texts stay until a later
 * action or a reset replaces them.
 */
#include "step_engine.h"

#include "diagram_layout.h"
#include "script.h"
#include "ui_texts.h"

#include <optional>

namespace innerview {
namespace {

// "00" .. "FF" as a number; nothing for any other text (an empty selection included).
std::optional<std::uint8_t> opcodeOf(const std::string& code) {
    // Upper case only: "B6" gives 11 * 16 + 6 = 182, while "b6" gives nothing.
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (code.size() != 2 || digit(code[0]) < 0 || digit(code[1]) < 0) return std::nullopt;
    return static_cast<std::uint8_t>(digit(code[0]) * 16 + digit(code[1]));
}

}  // namespace

// Holds a reference, so the selection must outlive the engine. CurCommand stays empty until
// ResetDemo, and a click before that only sets TactTotal to 0.
StepEngine::StepEngine(const Selection& selection) : m_selection(selection) {
    ResetValues();
    m_state.picture.nextStepCaption = texts::kNextStepStart;
}

void StepEngine::ResetDemo() {
    m_state.CurCommand = m_selection.SelHi + m_selection.SelLo;
    DrawDiagram();
    ResetValues();
    ResetColors();
    Picture& p = m_state.picture;
    p.nextStepEnabled = true;
    p.ComCur.clear();
    p.ComName.clear();
    p.ComNum.clear();
    p.nextStepCaption = texts::kNextStepStart;
    m_state.CurTact = 0;
    m_state.CurCycle = 0;
}

void StepEngine::NextStepClick() {
    const auto opcode = opcodeOf(m_state.CurCommand);
    // An empty optional does not equal 0, so only a decoded "00" enters this branch.
    if (opcode == 0) {
        ShowNotExecutable();
        return;
    }
    const Script* script = opcode ? findScript(*opcode) : nullptr;
    if (!script) {
        m_state.TactTotal = 0;  // no script: the window keeps its reset picture
        return;
    }
    step(*script);
}

void StepEngine::step(const Script& script) {
    m_state.TactTotal = script.total;
    // Raised before the lookup, so the first click asks for state 1.
    ++m_state.CurTact;
    DrawDiagram();
    // Must precede the actions, or the previous state's red labels would remain beside the new
    // ones.
    ResetColors();
    Picture& p = m_state.picture;
    p.nextStepCaption = texts::kNextStepNext;
    for (const Action& a : clockState(script, m_state.CurTact)) {
        switch (a.op) {
            case Op::Tact: break;
            case Op::Cycle: ++m_state.CurCycle; break;
            case Op::Draw: p.redArrows[a.target] = true; break;
            case Op::Red: label(a.label()).red = true; break;
            case Op::Text: label(a.label()).text = a.text; break;
        }
    }
    // Reached while the last state is being shown, so no further click is needed to disable the
    // button.
    if (m_state.CurTact >= stateCount(script)) p.nextStepEnabled = false;

    // Written after the state's actions, so that they describe the state just shown.
    p.ComName = std::string{texts::kComNamePrefix} + std::string{script.mnemonic};
    p.ComNum = std::string{texts::kComNumPrefix} + m_state.CurCommand +
               std::string{texts::kComNumTotal} + std::to_string(m_state.TactTotal);
    p.ComCur = std::string{texts::kComCurCycle} + std::to_string(m_state.CurCycle) +
               std::string{texts::kComCurTact} + std::to_string(m_state.CurTact);
}

void StepEngine::ShowNotExecutable() {
    Picture& p = m_state.picture;
    p.nextStepEnabled = false;
    p.ComName = texts::kComNameNotExecutable;
    p.ComNum = std::string{texts::kComNumPrefix} + m_state.CurCommand +
               std::string{texts::kComNumNotExecutable};
}

void StepEngine::DrawDiagram() { m_state.picture.redArrows.fill(false); }

void StepEngine::ResetValues() {
    for (int i = 0; i < kLabelCount; ++i)
        m_state.picture.labels[i].text = zeroText(static_cast<Label>(i));
}

void StepEngine::ResetColors() {
    for (ValueLabel& l : m_state.picture.labels) l.red = false;
}

}  // namespace innerview
