#pragma once
// The pacing thread of a run (TThr). Its only work is to hand one instruction after another to
// the window thread and wait until each has run; it touches no model state. The hand-off is
// cancellable: once the run is closed a hand-off does nothing and the thread leaves.
//
//   auto thr = std::make_unique<TThr>(handoff, handoff.openRun(), [&] { interp.ExecCom(); },
//                                     TThr::Options{ThreadPriority::TimeCritical, 0, false});
//   ...
//   thr->Terminate();                  // from the window thread: never waits
//   if (thr->Finished()) thr.reset();  // joins at once
//
// Destroying a thread that has not finished waits for it; only do so when its hand-offs can no
// longer block (its run is closed and the window thread is delivering, or it has finished).

#include <atomic>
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
        int pauseMs = 0;        // waited before each hand-off but the first
        bool cycleRun = false;  // a machine-cycle run sets its priority to normal at once
    };

    TThr(platform::Handoff& handoff, std::uint64_t run, std::function<void()> execCom,
         Options options);
    ~TThr();
    TThr(const TThr&) = delete;
    TThr& operator=(const TThr&) = delete;

    // Asks the thread to leave after its current hand-off; cuts a pause short. Never waits.
    void Terminate();
    bool Finished() const { return m_finished.load(); }

private:
    void Execute();
    bool pause();  // false when terminated during the pause

    platform::Handoff& m_handoff;
    const std::uint64_t m_run;
    const std::function<void()> m_execCom;
    const Options m_options;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_terminated = false;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;  // last: started once everything above exists
};

}  // namespace standsim
