#pragma once
// A synchronous hand-off from a worker thread to the GUI thread, cancellable by run. The worker
// asks the GUI thread to carry out a task and waits until it has; each run of the worker has a
// number, and a task that arrives after its run was closed does nothing.
//
//   const auto run = handoff.openRun();                           // GUI thread, at start
//   worker: if (!handoff.call(run, [&] { showRegisters(); })) return;   // run closed: leave
//   handoff.closeRun();                                            // GUI thread, at the end
//
// The GUI thread never waits for a worker without delivering hand-offs (deliverPending), so a
// worker blocked in call() always gets its answer. Windows use QtHandoff (platform/qt); tests use
// QueuedHandoff, whose tasks are delivered when the test's own thread asks.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class Handoff {
public:
    virtual ~Handoff() = default;

    // GUI thread. Starts a new run and gives its number; tasks of earlier runs are dropped.
    std::uint64_t openRun();
    // GUI thread. Ends the current run: its tasks still to arrive are dropped.
    void closeRun();

    // Worker thread. Runs `task` on the GUI thread and returns once it ran (true) or was dropped
    // because `run` is no longer the current run (false).
    virtual bool call(std::uint64_t run, const std::function<void()>& task) = 0;

    // GUI thread. Delivers the tasks waiting now; in a program, also the pending window events.
    virtual void deliverPending() = 0;

    // Worker thread. Tells that its next call will not come for a while (a paced run rests), so
    // that nothing waits for it meanwhile.
    virtual void pausing() {}

protected:
    // GUI thread, when a task arrives.
    bool deliver(std::uint64_t run, const std::function<void()>& task);

private:
    std::uint64_t m_lastRun = 0;
    std::uint64_t m_currentRun = 0;  // 0: no run open
};

// For tests: tasks wait in a queue until the test's thread (standing for the GUI thread) delivers
// them.
class QueuedHandoff : public Handoff {
public:
    bool call(std::uint64_t run, const std::function<void()>& task) override;
    void deliverPending() override;
    // Waits until a task arrives (at most `maxWaitMs`), then delivers everything waiting.
    void waitAndDeliver(int maxWaitMs = 1000);

private:
    struct Pending {
        std::uint64_t run;
        const std::function<void()>* task;
        bool done = false;
        bool ran = false;
    };

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::condition_variable m_delivered;
    std::deque<Pending*> m_queue;
};

}  // namespace platform
