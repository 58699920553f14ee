#include "qt_handoff.h"

#include "usable_cpus.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The mailbox word:  bits 0-2  the slot: Empty, Claimed (a worker fills it), Posted,
//                              Running (its task runs), Ran or Dropped (the answer)
//                    bit 3     Listening: the GUI thread lingers for the next request
//                    bit 4     WakePosted: a wake event is on its way to the GUI thread
//                    bit 5     Resting: the worker will not call for a while
// A hand-off changes the word five times: the worker claims, posts and empties the slot, the GUI
// thread takes it and answers, the answer carrying the Listening flag for the linger after it.
constexpr std::uint32_t kSlot = 7;
constexpr std::uint32_t kEmpty = 0, kClaimed = 1, kPosted = 2, kRunning = 3, kRan = 4,
                        kDropped = 5;
constexpr std::uint32_t kListening = 8;
constexpr std::uint32_t kWakePosted = 16;
constexpr std::uint32_t kResting = 32;

// Tells the core that this is a spin loop: it then lets the other hyper-thread run and wastes
// less power, and it leaves the loop without a pipeline flush.
inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Spins until `ready()` holds or `limit` has passed; returns whether it holds. The clock is read
// only every few dozen passes, the first time after them: a wait that ends sooner, as most do,
// reads it never; reading it on every pass would cost more than the wait itself.
template <class Ready>
bool spinUntil(Ready ready, std::chrono::microseconds limit) {
    if (limit.count() <= 0) return ready();
    constexpr unsigned kPassesPerClockRead = 32;
    Clock::time_point until{};
    for (unsigned pass = 1;; ++pass) {
        if (ready()) return true;
        cpuRelax();
        if (pass % kPassesPerClockRead != 0) continue;
        const Clock::time_point now = Clock::now();
        if (until == Clock::time_point{})
            until = now + limit;
        else if (now >= until)
            return ready();
    }
}

// Replaces the word by change(word) atomically; returns the word it replaced.
template <class Change>
std::uint32_t update(std::atomic<std::uint32_t>& word, Change change) {
    std::uint32_t old = word.load();
    while (!word.compare_exchange_weak(old, change(old))) {
    }
    return old;
}

}  // namespace

// A task of a second worker, queued while the mailbox is taken. It lives on that worker's
// stack: once `done` is set the worker may return and it is gone, so the GUI thread touches
// nothing of it after that.
struct QtHandoff::Request {
    std::uint64_t run;
    const std::function<void()>* task;
    bool ran = false;
    std::atomic<bool> done{false};
};

QtHandoff::Timing QtHandoff::forFreeRuns() {
    using std::chrono::microseconds;
    if (usableCpus() < 2) return Timing{};
    // The worker's spin covers the GUI thread's task and its return from a short stay in its
    // event loop; the linger covers the worker's way from one answer to its next request.
    return Timing{microseconds(200), microseconds(50), microseconds(1000), microseconds(20)};
}

QtHandoff::QtHandoff() : QtHandoff(Timing{}) {}

QtHandoff::QtHandoff(Timing timing) : m_timing(timing) {}

QtHandoff::~QtHandoff() {
    if (!workerInside()) return;
    std::fputs("QtHandoff destroyed while a worker waits in call()\n", stderr);
    std::abort();
}

bool QtHandoff::workerInside() const {
    // A worker holds the mailbox from its claim until it has emptied it again, a queued one is
    // in the queue until it is served, and one that sleeps is counted until it has woken up.
    return (m_mailbox.word.load() & kSlot) != kEmpty || m_queued.load() > 0 ||
           m_sleepers.load() > 0;
}

bool QtHandoff::spinning() const {
    if (m_timing.spin.count() <= 0) return false;
    return !m_fallback.paused() || m_fallback.allowed(Clock::now());
}

bool QtHandoff::call(std::uint64_t run, const std::function<void()>& task) {
    // A blocking call from the receiver's own thread would wait for itself forever.
    if (QThread::currentThread() == m_receiver.thread()) {
        const bool ran = deliver(run, task);
        runActionsOutsideTasks();
        return ran;
    }
    std::uint32_t word = m_mailbox.word.load();
    do {
        if ((word & kSlot) != kEmpty) return queuedCall(run, task);  // another worker has it
    } while (!m_mailbox.word.compare_exchange_weak(word,
                                                   (word & ~(kSlot | kResting)) | kClaimed));
    m_mailbox.run = run;
    m_mailbox.task = &task;
    // Posting reads the Listening flag in the same change of the word that the GUI thread's
    // listen() changes: the two cannot miss each other, whatever the memory order.
    const std::uint32_t old = m_mailbox.word.fetch_add(kPosted - kClaimed);
    const bool looking = old & kListening;
    if (!looking && !(old & kWakePosted)) requestServe();
    std::uint32_t answer = kEmpty;
    waitForAnswer(
        [this, &answer] {
            answer = m_mailbox.word.load() & kSlot;
            return answer == kRan || answer == kDropped;
        },
        looking);
    // Empty again, for the next call; until now no other worker could take this answer.
    m_mailbox.word.fetch_and(~kSlot);
    return answer == kRan;
}

bool QtHandoff::queuedCall(std::uint64_t run, const std::function<void()>& task) {
    Request request{run, &task};
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(&request);
        m_queued.fetch_add(1);
    }
    // The store of m_queued above, then the load of the word: the GUI thread does the opposite
    // (clears Listening in the word, then loads m_queued, in serve's backToEventLoop()). Only
    // sequential consistency, the default order of every access here, keeps both from reading
    // the old value, which would leave this request unserved with no wake event on its way.
    const bool looking = m_mailbox.word.load() & kListening;
    if (!looking) requestServe();
    waitForAnswer([&request] { return request.done.load(); }, looking);
    return request.ran;
}

void QtHandoff::requestServe() {
    const std::uint32_t old = update(m_mailbox.word, [](std::uint32_t w) {
        return (w & (kListening | kWakePosted)) ? w : w | kWakePosted;
    });
    if (old & (kListening | kWakePosted)) return;  // the GUI thread looks, or will be woken
    QMetaObject::invokeMethod(&m_receiver, [this] { serve(); }, Qt::QueuedConnection);
}

void QtHandoff::pausing() { m_mailbox.word.fetch_or(kResting); }

template <class Ready>
void QtHandoff::waitForAnswer(Ready answered, bool looking) {
    // The full spin only while the GUI thread lingers for this request; when it had to be woken,
    // a short one, whose running out is the rule rather than a sign of a busy machine.
    const std::chrono::microseconds spin =
        !spinning() ? std::chrono::microseconds(0) : looking ? m_timing.spin : m_timing.wakeSpin;
    const bool counted = looking && spin.count() > 0;
    if (spinUntil(answered, spin)) {
        if (counted) m_fallback.caught();
        return;
    }
    // The clock only now: a spin that ran out took its time, the sleep is measured.
    const Clock::time_point asleep = counted ? Clock::now() : Clock::time_point{};
    // The counter, not the request, tells the GUI thread to wake us: a queued request may be
    // gone by the time the GUI thread looks.
    // The store of m_sleepers here, then the load of the answer in the wait's predicate: the GUI
    // thread does the opposite (stores the answer, then loads m_sleepers in wakeSleepers()). Only
    // sequential consistency, the default order of every access here, keeps both from reading
    // the old value, which would leave this worker asleep with its answer given.
    m_sleepers.fetch_add(1);
    {
        std::unique_lock lock(m_sleepMutex);
        m_answered.wait(lock, answered);
    }
    m_sleepers.fetch_sub(1);
    if (counted) {
        const Clock::time_point now = Clock::now();
        m_fallback.missed(now, spin + (now - asleep));
    }
}

void QtHandoff::wakeSleepers() {
    // A worker counted in m_sleepers either sleeps already or will see its answer before it
    // sleeps (see waitForAnswer); taking the mutex orders the notification after its wait began.
    if (m_sleepers.load() == 0) return;
    { std::lock_guard lock(m_sleepMutex); }
    m_answered.notify_all();
}

void QtHandoff::finish(Request& request, bool ran) {
    request.ran = ran;
    request.done.store(true);  // from here on the request may be gone
    wakeSleepers();
}

bool QtHandoff::requestPending() const {
    return (m_mailbox.word.load() & kSlot) == kPosted || m_queued.load() > 0;
}

void QtHandoff::listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    if (on)
        m_mailbox.word.fetch_or(kListening);  // a request made now needs no wake event
    else
        m_mailbox.word.fetch_and(~kListening);
}

bool QtHandoff::serveOne() {
    if ((m_mailbox.word.load() & kSlot) == kPosted) {
        // Running first, and not listening: a task that processes events may serve again,
        // nested, and must not find its own request there, while another worker's request made
        // meanwhile wakes that nested serve. One change of the word for both (the unsigned
        // difference wraps where it clears the flag).
        m_mailbox.word.fetch_add(kRunning - kPosted - (m_listening ? kListening : 0));
        m_listening = false;
        const bool ran = deliver(m_mailbox.run, *m_mailbox.task);
        const bool linger = m_timing.linger.count() > 0 && spinning();
        m_mailbox.word.fetch_add((ran ? kRan : kDropped) - kRunning + (linger ? kListening : 0));
        m_listening = linger;
        wakeSleepers();
        return true;
    }
    if (m_queued.load() == 0) return false;
    Request* request = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty()) return false;
        request = m_queue.front();
        m_queue.pop_front();
        m_queued.fetch_sub(1);
    }
    listen(false);
    finish(*request, deliver(request->run, *request->task));
    return true;
}

bool QtHandoff::lingerForRequest() {
    if (m_timing.linger.count() <= 0 || !spinning()) return false;
    listen(true);
    const bool cameOrRests = spinUntil(
        [this] { return requestPending() || (m_mailbox.word.load() & kResting); },
        m_timing.linger);
    if (!cameOrRests) m_fallback.missed(Clock::now(), m_timing.linger);
    return requestPending();
}

void QtHandoff::backToEventLoop() {
    listen(false);
    // A request made while the Listening flag was still set posted no wake event; see
    // queuedCall for why this load must follow the flag's clearing in sequential consistency.
    if (requestPending()) requestServe();
}

void QtHandoff::serve() {
    m_mailbox.word.fetch_and(~kWakePosted);
    // A task may process events itself (a nested serve runs then) or show a box; each serve
    // keeps its own slice.
    // The clock is read every few tasks only, while tasks are short (the threads spin for each):
    // a task takes half a microsecond at the least.
    constexpr unsigned kTasksPerClockRead = 16;
    const bool shortTasks = spinning();
    const Clock::time_point sliceEnd = Clock::now() + m_timing.slice;
    for (unsigned task = 1; serveOne() || lingerForRequest(); ++task) {
        // What waits for the end of the tasks (a modal dialog) runs from the event loop's side.
        if (!inTask() && actionsWaiting()) break;
        if ((!shortTasks || task % kTasksPerClockRead == 0) && Clock::now() >= sliceEnd) break;
    }
    // Back to the event loop; a request made meanwhile is served after it, or in the event loop
    // of an action run now.
    backToEventLoop();
    runActionsOutsideTasks();
}

void QtHandoff::deliverPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
