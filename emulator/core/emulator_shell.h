#pragma once
// The main dialog's logic without its widgets: Step, Run, Stop and Reset over the one record,
// the free run on a worker thread, the memory view's position, the dump commands and the exit.
//
//   EmulatorShell shell(emulator.cpuState(), emulator.commandProcs(), services, view);
//   shell.open(window);       // reset, show registers and memory
//   shell.run();              // the worker executes until HLT, Stop, Reset or an error
//
// Threads. Every member is called on the GUI thread. During a run the worker executes one
// instruction after another and after each hands the register refresh to the GUI thread,
// waiting for it; `running` is the only field both threads write. Where such a hand-off costs
// thread switches (one CPU, or a machine too busy for the threads to spin), the worker hands
// over a slice instead: the GUI thread executes instructions itself, each followed by its
// refresh, for about platform::Handoff::kBatchTime, so the same instructions run in the same
// order with the same refreshes (the plug-ins' handlers then run on the GUI thread). Whatever
// else the GUI thread does to the record or the memory during a run (a reset, the memory view,
// saving a dump, unloading a port plug-in) goes through atInstructionBoundary: it runs during
// the worker's next hand-off, when no instruction is under way; what such an action shows (a
// dump's file boxes) waits until that hand-off is over (outsideInstructions), so a box does not
// hold up the run. A plug-in's own table stores need no such wait: each is one pointer-sized
// store, which an IN or OUT loads once, whole. The same holds while a Step's instruction is
// under way on the GUI thread itself (a box of an undefined opcode runs the event loop). A
// command that cannot run now (Run or Step during a run) is refused, not queued. Nothing here
// waits for the worker without delivering its hand-offs.

#include "commands.h"
#include "cpu_state.h"
#include "emulator_view.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "handoff.h"
#include "hex_input.h"
#include "memory_view.h"
#include "message_service.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <thread>

namespace emulator {

class EmulatorShell {
public:
    struct Services {
        platform::MessageService& messages;
        platform::FileDialogService& files;
        platform::FileStore& fileStore;  // where dumps are read and written
        platform::Handoff& handoff;
    };

    EmulatorShell(CpuState& state, const CommandTable& commands, Services services,
                  EmulatorView& view);
    EmulatorShell(const EmulatorShell&) = delete;
    EmulatorShell& operator=(const EmulatorShell&) = delete;
    ~EmulatorShell();  // ends a run still going, as shutdown() does

    // The dialog opens: the reset, then registers and memory shown.
    void open(void* mainWindow);

    void step();   // 221: one instruction on this thread, then refresh
    bool run();    // 222: false when refused or the worker cannot start
    void stop();   // 224
    void reset();  // 223: pc 0, f 02h, the run ended
    void scroll(ScrollCode code, int position = 0);
    void loadDump();  // 211
    // 212, after dialog 700 accepted the range: asks for the file, then writes the range at the
    // next instruction boundary; `done` is called once that is over, saved or not.
    void saveDump(void* owner, SaveRange range, std::function<void()> done);
    // 202 and the close box: ends the run; the view's endDialog follows once no worker is left.
    void exit();

    // Ends a run and returns once the worker has gone, delivering its hand-offs meanwhile.
    void shutdown();

    // Runs `action` now if no instruction is under way, else at the next instruction boundary.
    void atInstructionBoundary(std::function<void()> action);
    // Runs `action` (a dialog or a box) now, or, inside a hand-off of the run, once that is over,
    // where its event loop goes on serving the run.
    void outsideInstructions(std::function<void()> action);

    bool isRunning() const { return m_workerActive; }
    int memoryRow() const { return m_memoryView.memoryRow(); }

private:
    bool executing() const { return m_workerActive || m_stepInFlight; }
    // Run, Step and Load shown unavailable exactly while they would be refused.
    void showRunControls();
    void ResetCpu();
    void ShowRegisters();
    void ShowMemory();
    void refresh();
    void runPendingActions();
    void RunThreadProc(std::uint64_t run);
    void runSlice();  // GUI thread: instructions, each refreshed, for about a batch time
    void runEnded();
    bool joinEndedWorker();

    CpuState& m_state;
    const CommandTable& m_commands;
    Services m_services;
    EmulatorView& m_view;
    void* m_mainWindow = nullptr;
    MemoryView m_memoryView;

    // GUI thread only.
    bool m_workerActive = false;  // from Run until the worker's final Stop
    bool m_inRunEnded = false;    // inside that final Stop
    bool m_stepInFlight = false;  // a Step's instruction is under way
    bool m_exitRequested = false;
    std::deque<std::function<void()>> m_pending;  // actions waiting for a boundary

    std::thread m_worker;
    std::future<void> m_workerGone;  // ready once the worker has made its last hand-off
    std::function<void()> m_afterInstruction;
    std::function<void()> m_slice;
    bool m_sliceFailed = false;  // written by the slice, read by the worker after its hand-off
    std::function<void()> m_runEnded;
};

}  // namespace emulator
