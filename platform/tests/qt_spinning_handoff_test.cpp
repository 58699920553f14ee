// The Qt hand-off that spins and lingers: the same answers as the sleeping one, for short tasks,
// for tasks longer than the spin and for a closed run; a run of short tasks served without a
// wake-up of the GUI thread per task, yet with its event loop still served; a task that waits
// in the event loop for another worker's task gets it. It spins only where the process may use
// two CPUs, and stops when its spins keep running out. What a task asks to run outside the
// tasks runs once its worker has its answer, with the worker's next tasks served meanwhile. It
// may not be destroyed with a worker inside.

#include "qt_handoff.h"
#include "qt_test_support.h"
#include "usable_cpus.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <sched.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using platform::testing::app;
using std::chrono::microseconds;
using std::chrono::milliseconds;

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

TEST(SpinningQtHandoff, OnOneCpuAFreeRunsHandoffDoesNotSpin) {
    app();
    bool cheapOnOne = true, cheapOnAll = false;
    std::chrono::microseconds spinOnOne{-1};
    std::thread([&] {
        cheapOnAll = platform::QtHandoff{platform::QtHandoff::forFreeRuns()}.callsAreCheap();
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        spinOnOne = platform::QtHandoff::forFreeRuns().spin;
        cheapOnOne = platform::QtHandoff{platform::QtHandoff::forFreeRuns()}.callsAreCheap();
    }).join();
    EXPECT_EQ(spinOnOne.count(), 0);
    EXPECT_FALSE(cheapOnOne);
    if (platform::usableCpus() >= 2) {
        EXPECT_TRUE(cheapOnAll);
    }
}

// A GUI thread that is slow to answer every time, as on a machine whose CPUs are all busy: the
// worker soon stops spinning for its answers and sleeps instead.
TEST(SpinningQtHandoff, SpinsThatKeepRunningOutStop) {
    app();
    platform::QtHandoff handoff{spinning(milliseconds(2))};
    const auto run = handoff.openRun();
    constexpr int kCalls = 40;
    const std::function<void()> slow = [] { std::this_thread::sleep_for(milliseconds(4)); };
    std::atomic<bool> finished{false};
    bool stopped = false;  // told so at some point: spinning is tried again after each pause
    double workerCpuMs = 0;
    std::thread worker([&] {
        for (int i = 0; i < kCalls; ++i) {
            handoff.call(run, slow);
            stopped = stopped || !handoff.callsAreCheap();
        }
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        workerCpuMs = cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
        finished = true;
    });
    while (!finished) handoff.deliverPending();
    worker.join();
    EXPECT_TRUE(stopped);
    // Spinning through every call would take 2 ms of the worker's CPU time for each.
    EXPECT_LT(workerCpuMs, kCalls * 2 / 2) << "the worker kept spinning";
}

TEST(SpinningQtHandoff, AnActionAskedForInATaskRunsOnceTheWorkerHasItsAnswer) {
    app();
    platform::QtHandoff handoff{spinning(microseconds(200))};
    const auto run = handoff.openRun();
    std::atomic<bool> secondRan{false}, finished{false};
    bool secondRanInAction = false, actionInTask = true;
    const std::function<void()> opensADialog = [&] {
        handoff.outsideTasks([&] {
            actionInTask = handoff.inTask();
            // A modal dialog's own event loop: the worker's next task is served in it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!secondRan && std::chrono::steady_clock::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            secondRanInAction = secondRan;
        });
    };
    std::thread worker([&] {
        EXPECT_TRUE(handoff.call(run, opensADialog));
        EXPECT_TRUE(handoff.call(run, [&] { secondRan = true; }));
        finished = true;
    });
    while (!finished) handoff.deliverPending();
    worker.join();
    EXPECT_FALSE(actionInTask);
    // The worker had its first answer while the action's event loop ran, or it could not have
    // handed over its second task.
    EXPECT_TRUE(secondRanInAction);
}

TEST(SpinningQtHandoffDeathTest, DestroyingItWithAWorkerInsideEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            app();
            auto* handoff = new platform::QtHandoff;
            const auto run = handoff->openRun();
            std::thread([handoff, run] { handoff->call(run, [] {}); }).detach();
            std::this_thread::sleep_for(milliseconds(100));  // it waits for its answer now
            delete handoff;
        },
        "destroyed while a worker waits");
}

}  // namespace
