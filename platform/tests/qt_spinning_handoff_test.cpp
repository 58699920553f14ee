// The Qt hand-off whose worker spins before it sleeps: the same answers as the sleeping one, for
// short tasks, for tasks longer than the spin and for a closed run.

#include "qt_handoff.h"

#include <QApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Runs QtHandoff with a spin time given to its constructor. In each test a worker thread calls
// while the test's thread, which is the GUI thread, loops over deliverPending until the worker
// reports that it is done. The results are plain variables that are checked only after the join.
int argc = 1;
char arg0[] = "platform_qt_handoff_tests";
char* argv[] = {arg0, nullptr};

QApplication& app() {
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

using std::chrono::microseconds;

TEST(SpinningQtHandoff, RunsEveryTaskInOrderOnTheGuiThread) {
    app();
    platform::QtHandoff handoff{microseconds(1000)};
    const auto run = handoff.openRun();
    std::vector<int> order;
    bool onGuiThread = true;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i)
            EXPECT_TRUE(handoff.call(run, [&, i] {
                // The earlier result is kept in the condition, so a single task on the wrong
                // thread fails the test.
                onGuiThread = onGuiThread && QThread::currentThread() == app().thread();
                // The vector needs no lock, as the tasks run one after another on the GUI thread.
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
    platform::QtHandoff handoff{microseconds(100)};
    const auto run = handoff.openRun();
    std::atomic<int> finished{0};
    bool slow = false, dropped = true, ranLate = false;
    // The task takes 20 milliseconds, 200 times the spin of 100 microseconds, so the worker is
    // still waiting when its spin is over and must get its answer afterwards.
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

}  // namespace
