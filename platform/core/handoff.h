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
//
// What must not keep a worker waiting (a modal dialog opened from an event that a task
// processed) goes through outsideTasks(): it runs once the task has returned and its worker has
// its answer, and the tasks that come meanwhile are served in the dialog's own event loop.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class Handoff {
public:
    // The longest a task that carries several of a worker's steps (where calls are not cheap)
    // keeps the GUI thread: input and painting wait no longer than that.
    static constexpr std::chrono::microseconds kBatchTime{1000};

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

    // Worker thread. Whether a call now costs little next to a thread switch: the two threads
    // meet by spinning, each on a CPU of its own. A worker with many short tasks hands them over
    // one to a call while it does, and several to a call otherwise.
    virtual bool callsAreCheap() const = 0;

    // GUI thread. Runs `action` outside every task: at once when no task is running, otherwise
    // as soon as the running task (the outermost, where tasks nest) has returned and its worker
    // has its answer, before the next task. The action may run an event loop of its own (a
    // modal dialog): the tasks that arrive meanwhile are served in it.
    void outsideTasks(std::function<void()> action);
    // GUI thread. Whether the caller is inside a task.
    bool inTask() const { return m_tasks.depth > 0; }

protected:
    // GUI thread, when a task arrives.
    bool deliver(std::uint64_t run, const std::function<void()>& task);
    // GUI thread, once a task's worker has its answer: whether actions wait for the end of the
    // tasks, and running them when no task is running any more.
    bool actionsWaiting() const { return !m_tasks.actions.empty(); }
    void runActionsOutsideTasks();

private:
    std::uint64_t m_lastRun = 0;
    std::uint64_t m_currentRun = 0;  // 0: no run open
    // Written by the GUI thread with every task: a cache line of its own, away from what a
    // worker reads for every call (the object's virtual table pointer among it).
    struct alignas(64) Tasks {
        int depth = 0;  // tasks running on the GUI thread, nested ones included
        std::deque<std::function<void()>> actions;  // waiting for the end of the tasks
    } m_tasks;
};

// For tests: tasks wait in a queue until the test's thread (standing for the GUI thread) delivers
// them. Its calls count as cheap or not as the test says.
class QueuedHandoff : public Handoff {
public:
    explicit QueuedHandoff(bool cheapCalls = true) : m_cheapCalls(cheapCalls) {}

    bool call(std::uint64_t run, const std::function<void()>& task) override;
    bool callsAreCheap() const override { return m_cheapCalls; }
    void deliverPending() override;
    // Waits until a task arrives (at most `maxWaitMs`), then delivers everything waiting.
    void waitAndDeliver(int maxWaitMs = 1000);
    // How many tasks it has delivered, dropped ones included.
    int delivered() const { return m_delivered; }

private:
    struct Pending {
        std::uint64_t run;
        const std::function<void()>* task;
        bool done = false;
        bool ran = false;
    };

    const bool m_cheapCalls;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::condition_variable m_answered;
    std::deque<Pending*> m_queue;
    int m_delivered = 0;  // the delivering thread's
};

}  // namespace platform
