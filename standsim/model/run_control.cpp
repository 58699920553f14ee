#include "run_control.h"

#include "bus_cycle.h"
#include "handoff.h"
#include "interpreter.h"
#include "model_state.h"
#include "port_latches.h"
#include "run_flags.h"
#include "stand_host.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace standsim {

namespace {

using enum Lock;

// clang-format off
//                                control         free run step cycle after stop
constexpr std::array<ControlLock, 27> kLocks = {{
    {"SBttnStop",    On,  On,   On,   Off},
    {"Stop1",        On,  On,   On,   Off},
    {"SBttnRun",     Off, Off,  Off,  On},
    {"SBttnStep",    Off, Off,  Off,  On},
    {"Run2",         Off, Off,  Off,  On},
    {"StepCom1",     Off, Off,  Off,  On},
    {"SBttnMCycle",  Off, Keep, Keep, On},
    {"MCycle",       Off, Keep, Keep, On},
    {"SBttnNew",     Off, Off,  Off,  On},
    {"SBttnOpen",    Off, Off,  Off,  On},
    {"SBttnSave",    Off, Off,  Off,  On},
    {"SBttnClose",   Off, Off,  Off,  On},
    {"SBttnExit",    Off, Off,  Off,  On},
    {"SBttnAsm",     Off, Off,  Off,  On},
    {"SBttnUnAsm",   Off, Off,  Off,  On},
    {"Asm1",         Off, Off,  Off,  On},
    {"UnAsm1",       Off, Off,  Off,  On},
    {"New1",         Off, Off,  Off,  On},
    {"Open1",        Off, Off,  Off,  On},
    {"Save1",        Off, Off,  Off,  On},
    {"SaveAsTxt1",   Off, Off,  Off,  On},
    {"SaveAsCod1",   Off, Off,  Off,  On},
    {"Close1",       Off, Off,  Off,  On},
    {"Exit1",        Off, Off,  Off,  On},
    {"Breakpoints1", Off, Off,  Off,  On},
    {"Deleteall1",   Off, Off,  Off,  On},
    {"Options1",     Off, Off,  Off,  On},
}};
// clang-format on

// Position 1 is the top of the track bar. Position 7's 20 Hz makes a few instructions a second
// (an instruction takes 4 to 18 clock states), slow enough to follow by eye.
constexpr std::array<RunSpeed, 7> kSpeeds = {{
    {ThreadPriority::TimeCritical, 0},
    {ThreadPriority::Highest, kStandClockHz},
    {ThreadPriority::AboveNormal, kStandClockHz / 10},
    {ThreadPriority::Normal, kStandClockHz / 100},
    {ThreadPriority::BelowNormal, kStandClockHz / 1'000},
    {ThreadPriority::Lowest, kStandClockHz / 10'000},
    {ThreadPriority::Idle, kStandClockHz / 100'000},
}};

Lock lockFor(const ControlLock& row, RunKind kind) {
    switch (kind) {
        case RunKind::Free: return row.freeRun;
        case RunKind::Step: return row.stepRun;
        case RunKind::Cycle: return row.cycleRun;
        case RunKind::None: return row.afterStop;
    }
    return Keep;
}

}  // namespace

RunKind runKindOf(const ModelState& state) {
    if (state.CycleMode) return RunKind::Cycle;
    if (state.StepMode) return RunKind::Step;
    if (state.Running) return RunKind::Free;
    return RunKind::None;
}

std::span<const ControlLock> runLocks() { return kLocks; }

RunSpeed runSpeed(int position) {
    if (position < 1 || position > static_cast<int>(kSpeeds.size()))
        return {ThreadPriority::Normal, 0};
    return kSpeeds[position - 1];
}

RunControl::RunControl(ModelState& state, StandHost& host, RunView& view, Interpreter& interp,
                       platform::Handoff& handoff)
    : m_state(state), m_host(host), m_view(view), m_interp(interp), m_handoff(handoff) {}

RunControl::~RunControl() { waitForThreads(); }

bool RunControl::runActive() const {
    return m_thread != nullptr || runKindOf(m_state) != RunKind::None;
}

bool RunControl::startRefused() const { return runActive() || instructionRunning(); }

void RunControl::lockControls(RunKind kind) {
    for (const ControlLock& row : kLocks) {
        const Lock lock = lockFor(row, kind);
        if (lock != Keep) m_view.setControlEnabled(row.name, lock == On);
    }
    m_view.setEditorReadOnly(kind == RunKind::Free);
}

// The flags are set and the controls locked before any pending event runs, so an event that
// arrives meanwhile sees a run in progress and cannot start a second one. A Stop among those
// events ends the run before its thread exists.
void RunControl::Run2Click() {
    if (startRefused()) return;
    SetInPorts(m_state, m_host, m_state.StandPorts.KbdPort, 0xFF);  // no key pressed
    m_state.Running = true;
    m_state.CycleMode = false;
    m_state.CycleNext = true;
    lockControls(RunKind::Free);
    m_view.hideErrorPane();
    m_host.ProcessMessages();
    showBusCycle(m_state, m_host, BusCycle{});  // an empty bus: 0000h, 00h, no signal
    m_host.ProcessMessages();
    if (runKindOf(m_state) != RunKind::Free) return;  // stopped meanwhile
    const RunSpeed speed = runSpeed(m_view.TrackBarPosition());
    startThread(speed.priority, speed.clockHz);
}

void RunControl::StepCom1Click() {
    if (startRefused()) return;
    SetInPorts(m_state, m_host, m_state.StandPorts.KbdPort, 0xFF);
    m_state.CycleMode = false;
    m_state.CycleNext = true;
    m_state.StepMode = true;
    lockControls(RunKind::Step);
    m_view.hideErrorPane();
    m_host.ProcessMessages();
    if (runKindOf(m_state) != RunKind::Step) return;
    startThread(ThreadPriority::TimeCritical, 0);
}

void RunControl::MCycleClick() {
    m_view.showFrontPanel();
    if (m_state.CycleMode) {
        m_state.CycleNext = true;  // the pending bus cycle goes on
        return;
    }
    if (startRefused()) return;
    SetInPorts(m_state, m_host, m_state.StandPorts.KbdPort, 0xFF);
    m_state.CycleMode = true;
    m_state.StepMode = true;
    lockControls(RunKind::Cycle);
    m_view.hideErrorPane();
    m_host.ProcessMessages();
    if (runKindOf(m_state) != RunKind::Cycle) return;
    // A machine-cycle run's thread would start at the lowest priority and set itself to normal
    // at once; an ordinary user's process may lower a priority but not raise it again, so it
    // starts at normal, where it would end up.
    startThread(ThreadPriority::Normal, 0);
}

void RunControl::Stop1Click() {
    if (applyStop(m_state) == StopEffect::CycleReleased) return;  // the epilogue stops again
    lockControls(RunKind::None);
    m_handoff.closeRun();  // a hand-off still on its way does nothing
    if (m_thread) {
        m_thread->Terminate();
        m_retired.push_back(std::move(m_thread));
    }
    reapThreads();
}

void RunControl::startThread(ThreadPriority priority, std::uint32_t clockHz) {
    reapThreads();
    const std::uint64_t run = m_handoff.openRun();
    m_thread = std::make_unique<TThr>(m_handoff, run, [this] { return ExecCom(); },
                                      TThr::Options{priority, clockHz});
}

bool RunControl::dialogCommandsWait() const {
    // Inside an instruction the pacing thread waits for it: a dialog opened there would hold
    // the run until it closes. In a bus-cycle wait the run waits for the user anyway.
    return instructionRunning() && !m_interp.waitingForUser();
}

void RunControl::outsideInstruction(std::function<void()> command) {
    if (dialogCommandsWait())
        m_handoff.outsideTasks(std::move(command));
    else
        command();
}

unsigned RunControl::ExecCom() {
    ++m_instructionDepth;
    m_interp.ExecCom();
    --m_instructionDepth;
    return m_interp.clockStates();
}

void RunControl::reapThreads() {
    std::erase_if(m_retired, [](const std::unique_ptr<TThr>& t) { return t->Finished(); });
}

void RunControl::waitForThreads() {
    // A machine-cycle run needs two presses: the first only releases its bus cycle.
    for (int press = 0; press < 2 && m_thread; ++press) Stop1Click();
    m_handoff.closeRun();
    for (auto& t : m_retired) t->Terminate();
    reapThreads();
    while (!m_retired.empty()) {
        m_handoff.deliverPending();  // a thread blocked in its hand-off gets its answer
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        reapThreads();
    }
}

}  // namespace standsim
