#pragma once
// The hand-off of platform/core/handoff.h on Qt: a worker's task is run by the GUI thread and the
// worker waits until it has run (or was dropped because its run was closed). Create it on the
// GUI thread.
//
//   platform::QtHandoff handoff{platform::QtHandoff::forFreeRuns()};
//   const auto run = handoff.openRun();
//   std::thread worker([&] { while (handoff.call(run, refresh)) step(); });
//
// Never block the GUI thread on such a worker: wait with deliverPending() in a loop, which
// processes the window events and with them the worker's tasks. A call made on the GUI thread
// itself runs its task at once.
//
// How a task gets across. The worker queues it; when the GUI thread is not already waiting for
// it, the worker also posts one event that wakes the GUI thread's event loop. The GUI thread then
// serves: it runs the task, and with a Timing that lingers it waits a few microseconds for the
// worker's next task and runs that at once too, so a free run of short tasks costs no thread
// wake-up per task. It returns to its event loop when no task comes within the linger, and at
// the latest after one slice, so that painting and input are still served within a frame. The
// worker waits for its answer by spinning up to its spin time (with a pause instruction, reading
// the clock every few dozen passes) and then sleeps; it spins only briefly when the GUI thread had
// to be woken for it. An idle worker or GUI thread never spins, nor one that rests (pausing()).
//
// Spinning pays only while each thread has a CPU of its own: forFreeRuns() spins only where the
// process may use two CPUs or more (usable_cpus.h), and when the waits after spins that ran out
// outweigh the caught spins (a machine whose CPUs are all busy) both threads stop spinning for a
// while (spin_fallback.h).
// callsAreCheap() tells a worker which of the two it gets.
//
// Not handled: a task that never returns keeps its worker waiting (asleep, after its spin).

#include "handoff.h"
#include "spin_fallback.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace platform {

class QtHandoff : public Handoff {
public:
    struct Timing {
        // How long a worker spins for its answer before it sleeps, when the GUI thread was
        // waiting for its request.
        std::chrono::microseconds spin{0};
        // How long the GUI thread, after a task, waits spinning for the next one.
        std::chrono::microseconds linger{0};
        // The longest run of tasks the GUI thread serves before it returns to its event loop.
        std::chrono::microseconds slice{1000};
        // How long a worker spins when its request had to wake the GUI thread, which is then
        // busy in its event loop or asleep.
        std::chrono::microseconds wakeSpin{0};
    };
    // For a worker that hands one short task after another (a free run): spin and linger where
    // the process may use two CPUs or more, so that another CPU runs the other thread meanwhile;
    // on one CPU they would only steal its time.
    static Timing forFreeRuns();

    QtHandoff();  // a sleeping hand-off: no spin, no linger
    explicit QtHandoff(Timing timing);
    // Destroy it only once its workers have left call() (joined, as the programs' run controls
    // do): a worker still inside would read the hand-off after it is gone, so that ends the
    // program at once.
    ~QtHandoff() override;
    QtHandoff(const QtHandoff&) = delete;
    QtHandoff& operator=(const QtHandoff&) = delete;

    bool call(std::uint64_t run, const std::function<void()>& task) override;
    void deliverPending() override;
    // The GUI thread stops lingering for the worker's next request until it comes.
    void pausing() override;
    // While the two threads meet by spinning.
    bool callsAreCheap() const override { return spinning(); }

private:
    struct Request;

    // The hand-off of the one worker that calls at a time (a free run's): all that the two
    // threads exchange for it sits in one cache line, so a task and its answer move the fewest
    // lines between their cores. A second worker calling meanwhile goes through m_queue.
    struct alignas(64) Mailbox {
        std::atomic<std::uint32_t> word{0};  // the slot's state and the GUI thread's flags
        std::uint64_t run = 0;
        const std::function<void()>* task = nullptr;
    };

    bool spinning() const;
    bool workerInside() const;
    bool queuedCall(std::uint64_t run, const std::function<void()>& task);
    void requestServe();  // a request was made: wake the GUI thread unless it is looking
    void serve();         // GUI thread, from the wake event
    bool serveOne();
    bool lingerForRequest();
    void listen(bool on);
    void backToEventLoop();
    bool requestPending() const;
    void finish(Request& request, bool ran);
    void wakeSleepers();
    template <class Ready>
    void waitForAnswer(Ready answered, bool looking);

    const Timing m_timing;
    mutable SpinFallback m_fallback;  // both threads' spins, stopped while they do not pay
    QObject m_receiver;  // lives on the GUI thread; the wake events are queued to it
    Mailbox m_mailbox;
    bool m_listening = false;  // GUI thread: its Listening flag in the mailbox word is set

    std::mutex m_mutex;  // guards m_queue
    std::deque<Request*> m_queue;
    std::atomic<int> m_queued{0};  // the queue's length, read without the mutex

    // Workers that gave up spinning sleep here; the GUI thread wakes them only when one does.
    std::mutex m_sleepMutex;
    std::condition_variable m_answered;
    std::atomic<int> m_sleepers{0};
};

}  // namespace platform
