#pragma once
// The run control of the stand: Run, Step, Machine cycle and Stop, the controls a run locks, and
// the pacing thread that hands the instructions to the window thread (one or a slice at a time).
//
//   RunControl runs{state, host, view, interp, handoff};
//   runs.Run2Click();      // F9: a free run; the window stays usable between instructions
//   runs.Stop1Click();     // also pressed by errors, HLT, breakpoints, the end of a step
//   runs.waitForThreads(); // at exit, once no instruction is on the stack
//
// Every instruction runs in the window thread inside a hand-off, so the model needs no lock. A
// start command given while a run is active (or while an instruction is still on the stack) does
// nothing, except Machine cycle in a machine-cycle run, which releases the pending bus cycle;
// so at most one pacing thread paces a run. Stop never waits for the thread: it is usually
// pressed from inside an instruction, while the thread is blocked in its hand-off.

#include "pacing_thread.h"
#include "stand_clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class Handoff;
}

namespace standsim {

class Interpreter;
struct ModelState;
struct StandHost;

enum class RunKind { None, Free, Step, Cycle };

// The kind of run the mode flags describe.
RunKind runKindOf(const ModelState& state);

// How a run leaves a control: enabled, disabled, or as it was.
enum class Lock { On, Off, Keep };

struct ControlLock {
    std::string_view name;  // the objectName of the tool button or menu item
    Lock freeRun;
    Lock stepRun;
    Lock cycleRun;
    Lock afterStop;
};

// The controls a run locks and the full stop unlocks. The processor reset is not among them: it
// stays available during a run.
std::span<const ControlLock> runLocks();

// The speed of the track bar's positions 1 (top, "Наивысший") to 7. Linux ignores most thread
// priorities, so the speed comes from the clock a free run keeps to: none at position 1 (as fast
// as the machine allows), the stand's 2 MHz at position 2, and ten times slower at each position
// below, down to a few instructions a second at position 7.
struct RunSpeed {
    ThreadPriority priority;
    std::uint32_t clockHz;  // 0: unpaced
};
// Position 1 to 7; any other position runs unpaced at normal priority.
RunSpeed runSpeed(int position);

// What the run control asks of the main window.
class RunView {
public:
    virtual ~RunView() = default;
    // The enabled state of a tool button or menu item named in runLocks().
    virtual void setControlEnabled(std::string_view name, bool enabled) = 0;
    // The program editor RchEdtMnemo: read-only during a free run.
    virtual void setEditorReadOnly(bool readOnly) = 0;
    // Clears and hides the error pane, unticks "Прос&мотр сообщений" and repaints the editor.
    virtual void hideErrorPane() = 0;
    // Shows the front panel when it is hidden.
    virtual void showFrontPanel() = 0;
    // The position 1 to 7 of the speed track bar TrckBar1.
    virtual int TrackBarPosition() const = 0;
};

class RunControl {
public:
    RunControl(ModelState& state, StandHost& host, RunView& view, Interpreter& interp,
               platform::Handoff& handoff);
    // Waits for the pacing threads like waitForThreads.
    ~RunControl();
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    // The four commands (F9, F7, F8, Shift+Ctrl+C).
    void Run2Click();
    void StepCom1Click();
    void MCycleClick();
    void Stop1Click();

    // A run is active from a start command to its full stop; an instruction may still be on the
    // stack for a moment after that.
    bool runActive() const;
    bool instructionRunning() const { return m_instructionDepth > 0; }

    // Carries out a command that opens a modal dialog or box so that the run goes on while it is
    // open: at once, unless it was given from a window event inside an instruction (during its
    // message processing); then once that instruction has returned, outside the hand-off, where
    // the dialog's own event loop goes on serving the run. A bus-cycle wait, where the
    // instruction waits for the user, opens it at once.
    void outsideInstruction(std::function<void()> command);
    // Whether such a command given now waits for the instruction to return.
    bool dialogCommandsWait() const;

    // Ends every pacing thread and waits until all are gone, delivering hand-offs meanwhile.
    // Call it from the window thread with no instruction on the stack (at exit).
    void waitForThreads();

private:
    bool startRefused() const;
    void lockControls(RunKind kind);
    void startThread(ThreadPriority priority, std::uint32_t clockHz);
    unsigned ExecCom();  // one instruction, handed over by the pacing thread; its clock states
    void reapThreads();

    ModelState& m_state;
    StandHost& m_host;
    RunView& m_view;
    Interpreter& m_interp;
    platform::Handoff& m_handoff;

    std::unique_ptr<TThr> m_thread;                // Thr: the current run's pacing thread
    std::vector<std::unique_ptr<TThr>> m_retired;  // asked to end, not yet joined
    int m_instructionDepth = 0;
};

}  // namespace standsim
