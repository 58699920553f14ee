/*
 * Numbers the runs, lets a task through only while its run is the current one, and holds actions
 * back until no task is running. In the queued form call() leaves a record and sleeps;
 * deliverPending() runs the task through deliver(), writes the answer into the record, wakes the
 * caller and then runs the held actions.
 */
#include "handoff.h"

#include <chrono>

namespace platform {

std::uint64_t Handoff::openRun() {
    // Numbers start at 1 and are not reused, so a late task of run 1 fails the comparison once run
    // 2 is open.
    m_currentRun = ++m_lastRun;
    return m_currentRun;
}

void Handoff::closeRun() { m_currentRun = 0; }

bool Handoff::deliver(std::uint64_t run, const std::function<void()>& task) {
    if (run == 0 || run != m_currentRun) return false;
    ++m_tasks.depth;
    task();
    --m_tasks.depth;
    return true;
}

void Handoff::outsideTasks(std::function<void()> action) {
    if (m_tasks.depth == 0)
        action();
    else
        m_tasks.actions.push_back(std::move(action));
}

void Handoff::runActionsOutsideTasks() {
    // One at a time: an action's own event loop may serve tasks that queue further actions.
    while (m_tasks.depth == 0 && !m_tasks.actions.empty()) {
        auto action = std::move(m_tasks.actions.front());
        // Removed before it runs, so a nested call cannot run it again.
        m_tasks.actions.pop_front();
        action();
    }
}

bool QueuedHandoff::call(std::uint64_t run, const std::function<void()>& task) {
    Pending pending{run, &task};
    std::unique_lock lock(m_mutex);
    // The queue holds the address of a local, which stays valid because this call returns only
    // after `done` is set.
    m_queue.push_back(&pending);
    m_arrived.notify_all();
    m_answered.wait(lock, [&] { return pending.done; });
    return pending.ran;
}

void QueuedHandoff::deliverPending() {
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        Pending* pending = m_queue.front();
        m_queue.pop_front();
        lock.unlock();  // a task may itself deliver (a nested wait) or show a box
        const bool ran = deliver(pending->run, *pending->task);
        ++m_delivered;
        // The waiting caller reads `done` and `ran` under this mutex. Once it is released after
        // `done`, the record may be gone.
        lock.lock();
        pending->ran = ran;
        pending->done = true;
        m_answered.notify_all();
        if (!actionsWaiting()) continue;
        lock.unlock();
        runActionsOutsideTasks();
        lock.lock();
    }
}

void QueuedHandoff::waitAndDeliver(int maxWaitMs) {
    {
        std::unique_lock lock(m_mutex);
        m_arrived.wait_for(lock, std::chrono::milliseconds(maxWaitMs),
                           [&] { return !m_queue.empty(); });
    }
    deliverPending();
}

}  // namespace platform
