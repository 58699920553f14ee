#pragma once
// What the free-run benchmarks of Standsim and emulator measure against: the UMPK-80 stand
// running the counting loop
//   LXI B,0000h; loop: INX B; MOV A,B; ORA C; JNZ loop; HLT
// at its 2 MHz clock: 262,146 instructions in 1,572,881 clock states, 0.786 s, about 333
// thousand instructions a second.
//
//   const auto bytes = benchmarks::countingLoop(0x0800);   // the loop, placed at 0800h
//   benchmarks::runAgainstStand(bench, [&] { runTheLoopOnce(); });   // rate, ratio to the stand

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>

namespace benchmarks {

inline constexpr std::int64_t kLoopInstructions = 2 + 4 * 65536;
inline constexpr std::int64_t kLoopClockStates = 10 + 24 * 65536 + 7;
inline constexpr double kStandClockHz = 2'000'000;
inline constexpr double kStandSeconds = kLoopClockStates / kStandClockHz;  // 0.786 s
inline constexpr double kStandRate = kLoopInstructions / kStandSeconds;    // a second: 333k
static_assert(kLoopInstructions == 262'146 && kLoopClockStates == 1'572'881);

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

// Runs the benchmark's iterations, each `runLoopOnce()` from Run to the loop's end, and reports
// instructions per second and that rate over the stand's (vs_stand: 1 is the stand's speed).
template <class RunLoopOnce>
void runAgainstStand(benchmark::State& bench, RunLoopOnce runLoopOnce) {
    std::chrono::duration<double> seconds{0};
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        runLoopOnce();
        seconds += std::chrono::steady_clock::now() - start;
    }
    const auto runs = static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(bench.iterations() * kLoopInstructions);
    if (seconds.count() > 0)
        bench.counters["vs_stand"] = runs * kLoopInstructions / seconds.count() / kStandRate;
}

}  // namespace benchmarks
