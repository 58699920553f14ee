#pragma once
// The pacing thread of a run (TThr). Its only work is to hand the instructions to the window
// thread, one or a slice of them at a time (below), and wait until each hand-off has run; it
// touches no model state. The hand-off is cancellable: once the run is closed a hand-off does
// nothing and the thread leaves.
//
//   auto thr = std::make_unique<TThr>(handoff, handoff.openRun(),
//                                     [&] { interp.ExecCom(); return interp.clockStates(); },
//                                     TThr::Options{ThreadPriority::TimeCritical, 0});
//   ...
//   thr->Terminate();                  // from the window thread: never waits
//   if (thr->Finished()) thr.reset();  // joins at once
//
// A paced run (Options::clockHz) hands its instructions over at the speed of a processor clock
// of that rate, counted by the clock states each instruction reports (ClockPacer): it runs short
// bursts and sleeps between them, never spinning while it waits for its time.
//
// One instruction per hand-off while the hand-off's calls are cheap (the two threads spin, each
// on a CPU of its own). Otherwise (one CPU, or a machine too busy for spinning) a call costs two
// thread switches, more than an instruction with all its refreshes, so each hand-off carries a
// slice: instructions one after another until Handoff::kBatchTime of the window thread's time has
// passed, the run has ended, or a paced run's clock says rest. The instructions, their order, their
// epilogues, refreshes and message processing are the same either way, all in the window thread.
//
// Destroying a thread that has not finished waits for it; only do so when its hand-offs can no
// longer block (its run is closed and the window thread is delivering, or it has finished).

#include "clock_pacer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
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
    using Clock = std::chrono::steady_clock;

    void Execute();
    // The hand-off's task, in the window thread: one instruction, or a slice of them.
    void runInstructions(bool slice);
    // Sleeps until `until` or the terminate request; false when terminated.
    bool restUntil(Clock::time_point until);

    platform::Handoff& m_handoff;
    const std::uint64_t m_run;
    const std::function<unsigned()> m_execCom;
    const Options m_options;
    // The two tasks, made once. Which one a hand-off carries tells the task what to run: a free
    // run's hand-offs then write nothing that the other thread reads, since a cache line going
    // back and forth between the two CPUs for every instruction would cost more than the rest of
    // the hand-off.
    const std::function<void()> m_oneInstruction;
    const std::function<void()> m_slice;
    std::optional<ClockPacer> m_pacer;  // a paced run's clock, used by the tasks
    // Set by a task when the clock says rest; taken by this thread once the hand-off returned.
    std::optional<Clock::time_point> m_rest;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_terminated{false};  // looked at after every hand-off
    std::atomic<bool> m_finished{false};
    std::thread m_thread;  // last: started once everything above exists
};

}  // namespace standsim
