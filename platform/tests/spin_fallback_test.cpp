// When a waiting thread stops spinning: after a run of spins that all ran out, for a pause that
// doubles while the spins tried after it keep running out, and never for misses among catches.

#include "spin_fallback.h"

#include <gtest/gtest.h>

namespace {

using platform::SpinFallback;
using namespace std::chrono_literals;

const SpinFallback::Clock::time_point t0{std::chrono::seconds(1000)};

void missTimes(SpinFallback& fallback, int times, SpinFallback::Clock::time_point at) {
    for (int i = 0; i < times; ++i) fallback.missed(at);
}

TEST(SpinFallback, SpinsRunningOutOneAfterAnotherStopSpinningForAPause) {
    SpinFallback fallback;
    missTimes(fallback, SpinFallback::kMissesInARow - 1, t0);
    EXPECT_FALSE(fallback.paused());
    EXPECT_TRUE(fallback.allowed(t0));
    fallback.missed(t0);
    EXPECT_TRUE(fallback.paused());
    EXPECT_FALSE(fallback.allowed(t0 + SpinFallback::kFirstPause - 1ms));
    EXPECT_TRUE(fallback.allowed(t0 + SpinFallback::kFirstPause));
    EXPECT_FALSE(fallback.paused());
}

TEST(SpinFallback, MissesAmongCatchesNeverStopIt) {
    SpinFallback fallback;
    for (int round = 0; round < 100; ++round) {
        missTimes(fallback, SpinFallback::kMissesInARow - 1, t0);
        fallback.caught();
    }
    EXPECT_FALSE(fallback.paused());
}

TEST(SpinFallback, PausesDoubleWhileTheSpinsAfterThemRunOutAndACatchEndsThat) {
    SpinFallback fallback;
    auto at = t0;
    auto pause = SpinFallback::kFirstPause;
    for (int round = 0; round < 10; ++round) {
        missTimes(fallback, SpinFallback::kMissesInARow, at);
        EXPECT_FALSE(fallback.allowed(at + pause - 1ms)) << round;
        at += pause;
        ASSERT_TRUE(fallback.allowed(at)) << round;
        pause = std::min(pause * 2, SpinFallback::kLongestPause);
    }
    EXPECT_EQ(pause, SpinFallback::kLongestPause);

    fallback.caught();  // the machine has calmed down
    missTimes(fallback, SpinFallback::kMissesInARow - 1, at);
    EXPECT_FALSE(fallback.paused());  // a fresh count, and the first pause again after it
    fallback.missed(at);
    EXPECT_FALSE(fallback.allowed(at + SpinFallback::kFirstPause - 1ms));
    EXPECT_TRUE(fallback.allowed(at + SpinFallback::kFirstPause));
}

}  // namespace
