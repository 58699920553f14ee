// When a waiting thread stops spinning: once the waits after spins that ran out outweigh the
// catches, a microsecond each, by a few milliseconds; not for a long wait now and then among
// many catches; for a pause, after which spinning is tried again.

#include "spin_fallback.h"

#include <gtest/gtest.h>

namespace {

using platform::SpinFallback;
using namespace std::chrono_literals;

const SpinFallback::Clock::time_point t0{std::chrono::seconds(1000)};

// Reports `misses` spins that ran out, each followed by a wait of `waited` in all, then
// `catches` caught ones, `rounds` times; returns whether spinning stopped meanwhile.
bool report(SpinFallback& fallback, int rounds, int misses, std::chrono::microseconds waited,
            int catches) {
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < misses; ++i) fallback.missed(t0, waited);
        for (int i = 0; i < catches; ++i) fallback.caught();
        if (fallback.paused()) return true;
    }
    return false;
}

TEST(SpinFallback, StopsForAPauseOnceTheWaitsAddUp) {
    SpinFallback fallback;
    EXPECT_FALSE(report(fallback, 1, 3, 1000us, 0));
    EXPECT_TRUE(fallback.allowed(t0));
    fallback.missed(t0, 1000us);
    EXPECT_TRUE(fallback.paused());
    EXPECT_FALSE(fallback.allowed(t0 + SpinFallback::kPause - 1ms));
    EXPECT_TRUE(fallback.allowed(t0 + SpinFallback::kPause));
    EXPECT_FALSE(fallback.paused());
    EXPECT_FALSE(report(fallback, 1, 3, 1000us, 0));  // tried again from nothing
}

TEST(SpinFallback, StopsWhileTheWaitsOutweighTheCatches) {
    struct Case {
        const char* name;
        std::chrono::microseconds waited;  // after one spin that ran out...
        int catches;                       // ...among so many caught ones
        bool stops;
    };
    for (const Case& c : {Case{"taken off its CPU every few milliseconds", 2000us, 1000, true},
                          Case{"one wait as long as all the catches", 2000us, 2000, false},
                          Case{"a frame painted now and then", 3000us, 10000, false},
                          Case{"short waits, many catches", 30us, 100, false},
                          Case{"short waits, few catches", 30us, 10, true}}) {
        SCOPED_TRACE(c.name);
        SpinFallback fallback;
        EXPECT_EQ(report(fallback, 1000, 1, c.waited, c.catches), c.stops);
    }
}

}  // namespace
