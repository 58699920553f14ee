#include "qt_handoff.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// The end of one spinning call, told to the waiting worker once: when the task has run or been
// dropped, or when the queued call is destroyed without running (the event loop is gone).
class Completion {
public:
    void finish(bool ran) {
        {
            std::lock_guard lock(m_mutex);
            if (m_finished.load(std::memory_order_relaxed)) return;
            m_ran = ran;
            m_finished.store(true, std::memory_order_release);
        }
        m_done.notify_all();
    }
    bool wait(std::chrono::microseconds spin) {
        const auto until = std::chrono::steady_clock::now() + spin;
        while (!m_finished.load(std::memory_order_acquire) &&
               std::chrono::steady_clock::now() < until) {
        }
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_finished.load(std::memory_order_relaxed); });
        return m_ran;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::atomic<bool> m_finished{false};
    bool m_ran = false;
};

// Held by the queued call: finishes the completion when the call is destroyed, run or not.
struct Finisher {
    std::shared_ptr<Completion> completion;
    ~Finisher() { completion->finish(false); }
};
// Made in place: a temporary Finisher would finish the call as it goes.

}  // namespace

QtHandoff::QtHandoff(std::chrono::microseconds spin) : m_spin(spin) {}

bool QtHandoff::call(std::uint64_t run, const std::function<void()>& task) {
    // A blocking queued call from the receiver's own thread would wait for itself forever.
    if (QThread::currentThread() == m_receiver.thread()) return deliver(run, task);
    if (m_spin.count() > 0) return spinningCall(run, task);
    bool ran = false;
    QMetaObject::invokeMethod(
        &m_receiver, [&] { ran = deliver(run, task); }, Qt::BlockingQueuedConnection);
    return ran;
}

bool QtHandoff::spinningCall(std::uint64_t run, const std::function<void()>& task) {
    auto completion = std::make_shared<Completion>();
    std::shared_ptr<Finisher> finisher(new Finisher{completion});
    // The task is the caller's and lives until wait() returns, which needs the finish.
    QMetaObject::invokeMethod(
        &m_receiver,
        [this, run, &task, finisher] { finisher->completion->finish(deliver(run, task)); },
        Qt::QueuedConnection);
    finisher.reset();
    return completion->wait(m_spin);
}

void QtHandoff::deliverPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
