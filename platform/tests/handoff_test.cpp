// The worker-to-GUI hand-off: tasks run on the delivering thread while the worker waits, a
// task of a closed run is dropped, and what a task asks to run outside the tasks runs after it.

#include "handoff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// ranOn needs no lock: the task writes it inside waitAndDeliver, on the same thread that reads it
// in the loop. The loop ends once the task has run, and join then waits until the worker has its
// answer, so returned and result can be read.
TEST(QueuedHandoff, RunsTheTaskOnTheDeliveringThreadWhileTheWorkerWaits) {
    platform::QueuedHandoff handoff;
    const auto run = handoff.openRun();
    std::thread::id ranOn;
    std::atomic<bool> returned{false};
    bool result = false;
    std::thread worker([&] {
        result = handoff.call(run, [&] { ranOn = std::this_thread::get_id(); });
        returned = true;
    });
    while (ranOn == std::thread::id{}) handoff.waitAndDeliver();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(result);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Opening the second run ends the first, so a call with the first id returns false and its task is
// dropped. After closeRun the second id fares the same, which leaves ran at 1 from the middle
// call.
TEST(QueuedHandoff, DropsTasksOfAClosedOrEarlierRun) {
    platform::QueuedHandoff handoff;
    const auto first = handoff.openRun();
    const auto second = handoff.openRun();
    EXPECT_NE(first, second);
    int ran = 0;
    auto callFrom = [&](std::uint64_t run) {
        bool result = true;
        // The loop polls this flag rather than ran, because a dropped task leaves ran as it was.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            result = handoff.call(run, [&] { ++ran; });
            done = true;
        });
        while (!done) handoff.waitAndDeliver(10);
        worker.join();
        return result;
    };
    EXPECT_FALSE(callFrom(first));
    EXPECT_TRUE(callFrom(second));
    handoff.closeRun();
    EXPECT_FALSE(callFrom(second));
    EXPECT_EQ(ran, 1);
}

// The loop ends on the fourth entry, so the deferred action must have run before the worker is
// joined.
TEST(QueuedHandoff, ActionsAskedForInsideATaskRunAfterItAndOthersAtOnce) {
    platform::QueuedHandoff handoff;
    std::vector<std::string> order;
    handoff.outsideTasks([&] { order.push_back("at once"); });
    const auto run = handoff.openRun();
    std::thread worker([&] {
        handoff.call(run, [&] {
            order.push_back("task");
            handoff.outsideTasks([&] { order.push_back("after the task"); });
            order.push_back("task ends");
        });
    });
    while (order.size() < 4) handoff.waitAndDeliver(10);
    worker.join();
    EXPECT_EQ(order, (std::vector<std::string>{"at once", "task", "task ends", "after the task"}));
}

}  // namespace
