#pragma once
// The pacing thread of a run (TThr). Its only work is to hand one instruction after another to
// the window thread and wait until each has run; it touches no model state. The hand-off is
// cancellable: once the run is closed a hand-off does nothing and the thread leaves.
//
//   auto thr = std::make_unique<TThr>(handoff, handoff.openRun(),
//                                     [&] { interp.ExecCom(); return interp.clockStates(); },
//                                     TThr::Options{ThreadPriority::TimeCritical, 0, false});
//   ...
//   thr->Terminate();                  // from the window thread: never waits
//   if (thr->Finished()) thr.reset();  // joins at once
//
// A paced run (Options::clockHz) hands its instructions over at the speed of a processor clock
// of that rate, counted by the clock states each instruction reports (ClockPacer): it runs short
// bursts and sleeps between them, never spinning while it waits for its time.
//
// Destroying a thread that has not finished waits for it; only do so when its hand-offs can no
// longer block (its run is closed and the window thread is delivering, or it has finished).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {
class Handoff;
}

namespace standsim {

// The seven priorities of the speed track bar.
enum class ThreadPriority { TimeCritical, Highest, AboveNormal, Normal, BelowNormal, Lowest, Idle };

// Sets the calling thread's scheduling as far as the system lets an ordinary user: Idle becomes
// the idle scheduling class, the others a nice value (raising a priority needs privileges and
// then silently stays as it was). Returns whether the system accepted it.
bool setOwnPriority(ThreadPriority priority);

class TThr {
public:
    struct Options {
        ThreadPriority priority = ThreadPriority::Normal;
        std::uint32_t clockHz = 0;  // the processor clock the run keeps to; 0: as fast as it can
        bool cycleRun = false;      // a machine-cycle run sets its priority to normal at once
    };

    // `execCom` runs one instruction in the window thread and gives its clock states (0 when
    // none ran).
    TThr(platform::Handoff& handoff, std::uint64_t run, std::function<unsigned()> execCom,
         Options options);
    ~TThr();
    TThr(const TThr&) = delete;
    TThr& operator=(const TThr&) = delete;

    // Asks the thread to leave after its current hand-off; cuts a rest short. Never waits.
    void Terminate();
    bool Finished() const { return m_finished.load(); }

private:
    void Execute();
    // Sleeps until `until` or the terminate request; false when terminated.
    bool restUntil(std::chrono::steady_clock::time_point until);

    platform::Handoff& m_handoff;
    const std::uint64_t m_run;
    const std::function<unsigned()> m_execCom;
    const Options m_options;
    unsigned m_lastStates = 0;           // written by the hand-off, read once it has returned
    const std::function<void()> m_task;  // the hand-off: one instruction, its clock states kept

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_terminated{false};  // looked at after every hand-off
    std::atomic<bool> m_finished{false};
    std::thread m_thread;  // last: started once everything above exists
};

}  // namespace standsim
