// When a waiting thread stops spinning: after misses in a row, or while more than about one spin
// in seventeen runs out; not for a miss now and then among catches; for a pause, after which
// spinning is tried again.

#include "spin_fallback.h"

#include <gtest/gtest.h>

namespace {

using platform::SpinFallback;
using namespace std::chrono_literals;

const SpinFallback::Clock::time_point t0{std::chrono::seconds(1000)};

// Reports `misses` missed and then `catches` caught spins, `rounds` times; returns whether
// spinning stopped meanwhile.
bool report(SpinFallback& fallback, int rounds, int misses, int catches) {
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < misses; ++i) fallback.missed(t0);
        for (int i = 0; i < catches; ++i) fallback.caught();
        if (fallback.paused()) return true;
    }
    return false;
}

TEST(SpinFallback, StopsAfterMissesInARowForAPause) {
    SpinFallback fallback;
    const int inARow = SpinFallback::kStopScore / SpinFallback::kMissWeight;
    EXPECT_FALSE(report(fallback, 1, inARow - 1, 0));
    EXPECT_TRUE(fallback.allowed(t0));
    fallback.missed(t0);
    EXPECT_TRUE(fallback.paused());
    EXPECT_FALSE(fallback.allowed(t0 + SpinFallback::kPause - 1ms));
    EXPECT_TRUE(fallback.allowed(t0 + SpinFallback::kPause));
    EXPECT_FALSE(fallback.paused());
    // Tried again from a fresh score.
    EXPECT_FALSE(report(fallback, 1, inARow - 1, 0));
}

TEST(SpinFallback, StopsWhileMissesOutweighTheCatches) {
    struct Case {
        int misses, catches;  // in each round
        bool stops;
    };
    for (const Case c : {Case{1, 8, true}, Case{1, 15, true}, Case{1, 17, false},
                         Case{1, 1000, false}, Case{3, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.misses << " in " << c.misses + c.catches);
        SpinFallback fallback;
        EXPECT_EQ(report(fallback, 1000, c.misses, c.catches), c.stops);
    }
}

}  // namespace
