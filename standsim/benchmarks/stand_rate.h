#pragma once
// What the free-run benchmarks of Standsim and emulator measure against: the UMPK-80 stand
// running the counting loop
//   LXI B,0000h; loop: INX B; MOV A,B; ORA C; JNZ loop; HLT
// at its own clock (stand_clock.h): 262,146 instructions, their clock states summed from the
// opcode table (1,572,881, 0.786 s), about 333 thousand instructions a second.
//
//   const auto bytes = benchmarks::countingLoop(0x0800);   // the loop, placed at 0800h
//   benchmarks::runAgainstStand(bench, [&] { runTheLoopOnce(); });   // rate, ratio to the stand
//   benchmarks::runAgainstStand(bench, StandRun{n, states}, runOnce); // another program

#include "opcode_table.h"
#include "stand_clock.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>

namespace benchmarks {

// The loop's bytes at `origin`; its HLT is the last byte, so the run ends with PC at origin + 10.
constexpr std::array<std::uint8_t, 10> countingLoop(std::uint16_t origin) {
    const auto loop = static_cast<std::uint16_t>(origin + 3);
    return {0x01, 0x00, 0x00,  // LXI B,0000h
            0x03,              // loop: INX B
            0x78,              // MOV A,B
            0xB1,              // ORA C
            0xC2, static_cast<std::uint8_t>(loop), static_cast<std::uint8_t>(loop >> 8),  // JNZ
            0x76};             // HLT
}

namespace detail {
inline constexpr auto kLoop = countingLoop(0);
inline constexpr int kLoopStart = 3, kLoopEnd = 9;  // the body from INX to JNZ; HLT after it
inline constexpr std::int64_t kPasses = 65536;      // BC counts from 0 round to 0

// Instructions and clock states of the bytes [from, to) of the loop, walked by their lengths.
// A jump takes as many clock states whether it jumps or not.
struct Count {
    std::int64_t instructions = 0, states = 0;
};
constexpr Count count(int from, int to) {
    Count c;
    for (int at = from; at < to; at += orbel::kLength[kLoop[at]]) {
        ++c.instructions;
        c.states += orbel::kStates[kLoop[at]];
    }
    return c;
}
inline constexpr Count kBefore = count(0, kLoopStart), kBody = count(kLoopStart, kLoopEnd),
                       kAfter = count(kLoopEnd, static_cast<int>(kLoop.size()));
}  // namespace detail

inline constexpr std::int64_t kLoopInstructions =
    detail::kBefore.instructions + detail::kPasses * detail::kBody.instructions +
    detail::kAfter.instructions;
inline constexpr std::int64_t kLoopClockStates = detail::kBefore.states +
                                                 detail::kPasses * detail::kBody.states +
                                                 detail::kAfter.states;
static_assert(kLoopInstructions == 262'146 && kLoopClockStates == 1'572'881);

// What a program makes the stand do from Run to its HLT.
struct StandRun {
    std::int64_t instructions;
    std::int64_t clockStates;
};
inline constexpr StandRun kCountingLoop = {kLoopInstructions, kLoopClockStates};

// Runs the benchmark's iterations, each `runOnce()` from Run to the end of `program`, and reports
// instructions per second and that rate over the stand's for the same program (vs_stand: 1 is
// the stand's speed).
template <class RunOnce>
void runAgainstStand(benchmark::State& bench, const StandRun& program, RunOnce runOnce) {
    std::chrono::duration<double> seconds{0};
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        runOnce();
        seconds += std::chrono::steady_clock::now() - start;
    }
    const auto runs = static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(bench.iterations() * program.instructions);
    const double standSeconds =
        static_cast<double>(program.clockStates) / standsim::kStandClockHz;
    if (seconds.count() > 0)
        bench.counters["vs_stand"] = runs * standSeconds / seconds.count();
}

// The same for the counting loop.
template <class RunLoopOnce>
void runAgainstStand(benchmark::State& bench, RunLoopOnce runLoopOnce) {
    runAgainstStand(bench, kCountingLoop, runLoopOnce);
}

}  // namespace benchmarks
