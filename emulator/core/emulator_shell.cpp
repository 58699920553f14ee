#include "emulator_shell.h"

#include "dump_files.h"
#include "system_error.h"
#include "system_error_box.h"
#include "texts.h"

#include <chrono>
#include <system_error>
#include <vector>

namespace emulator {

EmulatorShell::EmulatorShell(CpuState& state, const CommandTable& commands, Services services,
                             EmulatorView& view)
    : m_state(state), m_commands(commands), m_services(services), m_view(view) {
    // Made once: the worker hands these over after every instruction.
    m_afterInstruction = [this] {
        runPendingActions();
        ShowRegisters();
    };
    m_slice = [this] { runSlice(); };
    m_runEnded = [this] { runEnded(); };
}

EmulatorShell::~EmulatorShell() { shutdown(); }

void EmulatorShell::open(void* mainWindow) {
    ResetCpu();
    ShowRegisters();
    m_mainWindow = mainWindow;
    ShowMemory();
}

void EmulatorShell::ResetCpu() {
    m_state.pc = 0;
    m_state.f = cpustate::kFlagsAfterReset;
    cpustate::storeRunning(m_state, 0);
}

void EmulatorShell::showRunControls() { m_view.setRunningState(executing()); }

void EmulatorShell::ShowRegisters() { m_view.showRegisters(registerTexts(m_state)); }

void EmulatorShell::ShowMemory() { m_view.showMemory(m_memoryView.rows(m_state.memory)); }

void EmulatorShell::refresh() {
    ShowRegisters();
    ShowMemory();
}

void EmulatorShell::atInstructionBoundary(std::function<void()> action) {
    if (executing())
        m_pending.push_back(std::move(action));
    else
        action();
}

void EmulatorShell::outsideInstructions(std::function<void()> action) {
    m_services.handoff.outsideTasks(std::move(action));
}

void EmulatorShell::runPendingActions() {
    // An action may show a box, and a command given meanwhile may queue another: take them one
    // at a time until none is left.
    while (!m_pending.empty()) {
        auto action = std::move(m_pending.front());
        m_pending.pop_front();
        action();
    }
}

void EmulatorShell::step() {
    if (executing() || m_exitRequested) return;
    m_stepInFlight = true;
    showRunControls();  // an instruction's box runs the event loop: Run and Step cannot act then
    const std::int32_t result = executeCommand(m_commands, m_state);
    m_stepInFlight = false;
    showRunControls();
    if (result != 0)
        m_services.messages.show({texts::kStepFailed, texts::kCaptionError,
                                  platform::MessageIcon::Information, platform::MessageButtons::Ok,
                                  m_mainWindow});
    runPendingActions();
    refresh();
}

bool EmulatorShell::run() {
    if (executing() || m_exitRequested || !joinEndedWorker()) return false;
    cpustate::storeRunning(m_state, 1);
    const std::uint64_t run = m_services.handoff.openRun();
    std::promise<void> gone;
    auto workerGone = gone.get_future();
    try {
        m_worker = std::thread([this, run, gone = std::move(gone)]() mutable {
            RunThreadProc(run);
            gone.set_value();
        });
    } catch (const std::system_error& error) {
        cpustate::storeRunning(m_state, 0);
        m_services.handoff.closeRun();
        platform::setLastSystemError(error.code().value());
        showSystemError(m_services.messages);
        return false;
    }
    m_workerGone = std::move(workerGone);
    m_workerActive = true;
    showRunControls();
    return true;
}

void EmulatorShell::RunThreadProc(std::uint64_t run) {
    bool failed = false;
    while (!failed && cpustate::loadRunning(m_state) != 0) {
        if (!m_services.handoff.callsAreCheap()) {
            if (!m_services.handoff.call(run, m_slice)) break;
            failed = m_sliceFailed;
            continue;
        }
        failed = executeCommand(m_commands, m_state) != 0;
        if (!failed && !m_services.handoff.call(run, m_afterInstruction)) break;
    }
    if (failed) m_services.messages.show({texts::kRunFailed, texts::kCaptionError});
    cpustate::storeRunning(m_state, 0);
    m_services.handoff.call(run, m_runEnded);  // the Stop command of the run's own end
}

void EmulatorShell::runSlice() {
    using Clock = std::chrono::steady_clock;
    m_sliceFailed = false;
    // The clock is read every few instructions only: a read costs a fifth of an instruction
    // with its refresh, and a few instructions more than the batch time are a few microseconds.
    constexpr unsigned kInstructionsPerClockRead = 16;
    const Clock::time_point end = Clock::now() + platform::Handoff::kBatchTime;
    for (unsigned done = 1; cpustate::loadRunning(m_state) != 0; ++done) {
        if (executeCommand(m_commands, m_state) != 0) {
            m_sliceFailed = true;  // the worker shows the run's box, as after its own
            return;
        }
        m_afterInstruction();
        if (done % kInstructionsPerClockRead == 0 && Clock::now() >= end) return;
    }
}

void EmulatorShell::runEnded() {
    m_workerActive = false;
    m_inRunEnded = true;
    m_services.handoff.closeRun();
    runPendingActions();
    refresh();
    showRunControls();
    m_inRunEnded = false;
    if (m_exitRequested) m_view.endDialog();
}

bool EmulatorShell::joinEndedWorker() {
    if (!m_worker.joinable()) return true;
    // Inside the final Stop the worker still waits for this thread: it cannot be joined yet.
    if (m_workerActive || m_inRunEnded) return false;
    // Past its final hand-off the worker only returns; the wait needs nothing of this thread.
    m_worker.join();
    return true;
}

void EmulatorShell::stop() {
    cpustate::storeRunning(m_state, 0);
    // During a run the worker's own Stop refreshes and re-enables the controls once it has ended.
    if (m_workerActive) return;
    refresh();
    showRunControls();
}

void EmulatorShell::reset() {
    cpustate::storeRunning(m_state, 0);
    atInstructionBoundary([this] {
        ResetCpu();
        refresh();
    });
    if (!m_workerActive) showRunControls();
}

void EmulatorShell::scroll(ScrollCode code, int position) {
    m_memoryView.scroll(code, position);
    m_view.setScrollPosition(m_memoryView.memoryRow());
    atInstructionBoundary([this] { ShowMemory(); });
}

void EmulatorShell::loadDump() {
    if (executing() || m_exitRequested) return;
    const auto path =
        m_services.files.chooseOpenFile(dumpFileRequest(texts::kOpenCaption, m_mainWindow));
    // The chooser ran the event loop: a command given meanwhile may have started something.
    if (path && !executing())
        readDumpFile(*path, m_state.memory,
                     {m_services.fileStore, m_services.messages, m_mainWindow});
    refresh();
}

void EmulatorShell::saveDump(void* owner, SaveRange range, std::function<void()> done) {
    auto request = dumpFileRequest(texts::kSaveFileCaption, owner);
    request.confirmReplace = true;
    request.confirmCreate = true;
    const auto path = m_services.files.chooseSaveFile(request);
    if (!path) {
        done();
        return;
    }
    atInstructionBoundary([this, owner, range, path = *path, done = std::move(done)] {
        // The range is read between two instructions; the file is written from that copy once
        // the hand-off is over, where its boxes do not hold up a run.
        std::vector<std::uint8_t> bytes(m_state.memory + range.start,
                                        m_state.memory + range.start + range.length);
        outsideInstructions([this, owner, path, bytes = std::move(bytes), done] {
            writeDumpFile(path, bytes.data(), bytes.size(),
                          {m_services.fileStore, m_services.messages, owner});
            done();
        });
    });
}

void EmulatorShell::exit() {
    m_exitRequested = true;
    cpustate::storeRunning(m_state, 0);
    if (!m_workerActive) m_view.endDialog();
}

void EmulatorShell::shutdown() {
    cpustate::storeRunning(m_state, 0);
    if (!m_worker.joinable()) return;
    if (m_workerActive) {
        // The worker's hand-offs still to come are dropped; it leaves after its instruction.
        m_services.handoff.closeRun();
        m_workerActive = false;
    }
    using namespace std::chrono_literals;
    while (m_workerGone.wait_for(5ms) != std::future_status::ready)
        m_services.handoff.deliverPending();
    m_worker.join();
}

}  // namespace emulator
