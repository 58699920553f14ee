// Pacing a run by clock states, on a clock of the test's own: bursts of less than a slice, rests
// until the processor clock has caught up, a short lag made up and a long one forgotten, and the
// counting loop that takes 0.786 s on the stand.

#include "clock_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace standsim::testing {
namespace {

using Clock = ClockPacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const Clock::time_point kStart{};  // the run's start on the test's clock

TEST(ClockPacer, RestsOnlyOnceASliceAheadAndThenUntilTheClockHasCaughtUp) {
    struct Case {
        const char* name;
        std::uint32_t hz;
        unsigned states;       // executed at once from the start
        microseconds elapsed;  // host time taken for them
        std::optional<microseconds> restUntil;
    };
    const Case cases[] = {
        {"2 MHz, 1999 states: less than a slice ahead", 2'000'000, 1999, {}, std::nullopt},
        {"2 MHz, 2000 states: a slice ahead", 2'000'000, 2000, {}, microseconds(1000)},
        {"2 MHz, 3000 states after 0.5 ms", 2'000'000, 3000, microseconds(500),
         microseconds(1500)},
        {"2 MHz, 3000 states after 0.501 ms", 2'000'000, 3000, microseconds(501), std::nullopt},
        {"2 MHz, behind the clock", 2'000'000, 2000, microseconds(5000), std::nullopt},
        {"200 kHz, 200 states", 200'000, 200, {}, microseconds(1000)},
        {"20 Hz, one NOP", 20, 4, {}, microseconds(200'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockPacer pacer{c.hz, kStart};
        pacer.add(c.states);
        const auto rest = pacer.restUntil(kStart + c.elapsed);
        ASSERT_EQ(rest.has_value(), c.restUntil.has_value());
        if (rest) {
            EXPECT_EQ(*rest, kStart + *c.restUntil);
        }
    }
}

TEST(ClockPacer, ALagIsMadeUpUnlessTheRunWasHeldUpForLong) {
    // Held up 40 ms: the next 40 ms of clock states run at once before the run rests again.
    ClockPacer madeUp{2'000'000, kStart};
    madeUp.add(4);
    EXPECT_FALSE(madeUp.restUntil(kStart + milliseconds(40)));
    madeUp.add(80'000);  // 40 ms of the clock
    EXPECT_FALSE(madeUp.restUntil(kStart + milliseconds(40)));
    madeUp.add(2000);  // one slice more
    EXPECT_EQ(madeUp.restUntil(kStart + milliseconds(40)), kStart + microseconds(41'002));

    // Held up 60 ms (a message box): the clock starts anew from there.
    ClockPacer forgotten{2'000'000, kStart};
    forgotten.add(4);
    EXPECT_FALSE(forgotten.restUntil(kStart + milliseconds(60)));
    forgotten.add(2000);
    EXPECT_EQ(forgotten.restUntil(kStart + milliseconds(60)), kStart + microseconds(61'000));
}

TEST(ClockPacer, TheCountingLoopTakesItsTimeOnTheStand) {
    // LXI B,0; loop: INX B; MOV A,B; ORA C; JNZ loop; HLT on a host that takes no time: the run
    // ends when the stand's would, within a slice (1,572,881 clock states at 2 MHz: 0.786 s).
    ClockPacer pacer{2'000'000, kStart};
    Clock::time_point now = kStart;
    const auto execute = [&](unsigned states) {
        pacer.add(states);
        if (const auto rest = pacer.restUntil(now)) now = *rest;
    };
    execute(10);
    for (int turn = 0; turn < 65536; ++turn)
        for (unsigned states : {5u, 5u, 4u, 10u}) execute(states);
    execute(7);
    const nanoseconds stand{1'572'881ll * 1'000'000'000 / 2'000'000};
    EXPECT_LE(now - kStart, stand);
    EXPECT_GT(now - kStart, stand - ClockPacer::kSlice);
}

}  // namespace
}  // namespace standsim::testing
