// The Qt hand-off that spins and lingers: the same answers as the sleeping one, for short tasks,
// for tasks longer than the spin and for a closed run; a run of short tasks served without a
// wake-up of the GUI thread per task, yet with its event loop still served; a task that waits
// in the event loop for another worker's task gets it.

#include "qt_handoff.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using platform::testing::app;
using std::chrono::microseconds;

platform::QtHandoff::Timing spinning(microseconds spin) {
    return {spin, microseconds(50), microseconds(1000), microseconds(20)};
}

// Counts the queued calls (the wake events of the hand-off) that the GUI thread's event loop
// delivers while it lives.
class WakeCounter : public QObject {
public:
    WakeCounter() { app().installEventFilter(this); }
    ~WakeCounter() override { app().removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Calls `calls` empty tasks from a worker while the GUI thread delivers.
int wakesForCalls(platform::QtHandoff& handoff, int calls) {
    const auto run = handoff.openRun();
    WakeCounter wakes;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        for (int i = 0; i < calls; ++i) EXPECT_TRUE(handoff.call(run, [] {}));
        finished = true;
    });
    while (!finished) handoff.deliverPending();
    worker.join();
    return wakes.count;
}

TEST(SpinningQtHandoff, RunsEveryTaskInOrderOnTheGuiThread) {
    app();
    platform::QtHandoff handoff{spinning(microseconds(1000))};
    const auto run = handoff.openRun();
    std::vector<int> order;
    bool onGuiThread = true;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i)
            EXPECT_TRUE(handoff.call(run, [&, i] {
                onGuiThread = onGuiThread && QThread::currentThread() == app().thread();
                order.push_back(i);
            }));
        finished = true;
    });
    while (!finished) handoff.deliverPending();
    worker.join();
    ASSERT_EQ(order.size(), 500u);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(order[i], i);
    EXPECT_TRUE(onGuiThread);
}

TEST(SpinningQtHandoff, ATaskLongerThanTheSpinIsWaitedForAndAClosedRunDropsIt) {
    app();
    platform::QtHandoff handoff{spinning(microseconds(100))};
    const auto run = handoff.openRun();
    std::atomic<int> finished{0};
    bool slow = false, dropped = true, ranLate = false;
    std::thread worker([&] {
        slow =
            handoff.call(run, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        ++finished;
    });
    while (finished == 0) handoff.deliverPending();
    worker.join();
    EXPECT_TRUE(slow);

    handoff.closeRun();
    std::thread late([&] {
        dropped = handoff.call(run, [&] { ranLate = true; });
        ++finished;
    });
    while (finished == 1) handoff.deliverPending();
    late.join();
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(ranLate);
}

TEST(SpinningQtHandoff, ARunOfShortTasksWakesTheGuiThreadForFewOfThem) {
    app();
    constexpr int kCalls = 2000;
    platform::QtHandoff lingering{spinning(microseconds(200))};
    // The GUI thread waits for the next task after each one; only the first of a run of tasks
    // and those after a return to its event loop (or a worker taken off its core) wake it.
    EXPECT_LT(wakesForCalls(lingering, kCalls), kCalls / 4);
}

TEST(SpinningQtHandoff, TheEventLoopIsServedWhileTasksKeepComing) {
    app();
    platform::QtHandoff handoff{spinning(microseconds(200))};
    const auto run = handoff.openRun();
    std::atomic<bool> timerFired{false};
    const std::function<void()> startTimer = [&] {
        QTimer::singleShot(5, [&] { timerFired = true; });
    };
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        // Tasks without end but for the timer, which the first task starts: only a GUI thread
        // that returns to its event loop between them lets it fire.
        handoff.call(run, startTimer);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!timerFired && std::chrono::steady_clock::now() < deadline)
            handoff.call(run, [] {});
        finished = true;
    });
    while (!finished) handoff.deliverPending();
    worker.join();
    EXPECT_TRUE(timerFired);
}

TEST(SpinningQtHandoff, TheGuiThreadDoesNotLingerForAWorkerThatPauses) {
    app();
    // A linger far longer than the test: only the worker's pause lets the event loop run.
    using std::chrono::seconds;
    platform::QtHandoff handoff{{microseconds(200), seconds(30), seconds(60), microseconds(20)}};
    const auto run = handoff.openRun();
    std::atomic<bool> timerFired{false};
    const std::function<void()> startTimer = [&] {
        QTimer::singleShot(0, [&] { timerFired = true; });
    };
    std::atomic<bool> resume{false};
    std::atomic<bool> finished{false};
    bool second = false;
    std::thread worker([&] {
        handoff.call(run, startTimer);
        handoff.pausing();  // a paced run rests now
        while (!resume) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        second = handoff.call(run, [] {});  // the rest is over: served as before
        handoff.pausing();
        finished = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + seconds(10);
    while (!timerFired && std::chrono::steady_clock::now() < deadline) handoff.deliverPending();
    EXPECT_TRUE(timerFired);
    EXPECT_LT(std::chrono::steady_clock::now() - start, seconds(10));  // not after the linger
    resume = true;
    while (!finished) handoff.deliverPending();
    worker.join();
    EXPECT_TRUE(second);
}

TEST(SpinningQtHandoff, ATaskWaitingInTheEventLoopGetsAnotherWorkersTask) {
    app();
    platform::QtHandoff handoff{spinning(microseconds(200))};
    const auto run = handoff.openRun();
    std::atomic<bool> secondRan{false};
    std::atomic<int> finished{0};
    std::thread second;
    std::thread first([&] {
        handoff.call(run, [&] {
            // A task that waits inside the event loop, as a bus-cycle wait does, while another
            // worker hands over a task of its own.
            second = std::thread([&] {
                handoff.call(run, [&] { secondRan = true; });
                ++finished;
            });
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!secondRan && std::chrono::steady_clock::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        ++finished;
    });
    while (finished < 2) handoff.deliverPending();
    first.join();
    second.join();
    EXPECT_TRUE(secondRan);
}

}  // namespace
