// Standsim's runs as a user makes them, with every view open: a free run at the speed track
// bar's top position (as fast as the machine allows), and a run at position 2, which keeps to
// the stand's 2 MHz clock; each also with the whole process confined to one CPU (OnOneCpu).
// Each reports instructions per second and the ratio to the stand's rate for the same program
// (vs_stand): at least 1 for the free runs, within 5% of 1 at position 2.
//
// Two programs: the counting loop, which writes no memory, and a loop that rewrites the 256
// bytes 0840h..093Fh on view in the RAM window 256 times, which that window, the stack window and
// the program grid show. With the RAM window closed, the same loop gives the rate that the open
// window may cost no more than a fifth of.

#include "stand_benchmark.h"
#include "stand_rate.h"

#include "one_cpu.h"
#include "qt_benchmarks.h"

#include "main_window.h"
#include "opcode_table.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace {

constexpr auto kLoop = benchmarks::countingLoop(0x0800);
constexpr std::uint16_t kAfterCountingLoop = 0x080A;

// 0800  MVI D,00h           256 passes
// 0802  pass: LXI H,0840h
// 0805  MVI C,00h           256 bytes
// 0807  byte: MOV M,A
// 0808  INX H
// 0809  DCR C
// 080A  JNZ byte
// 080D  INR A               each pass writes other values
// 080E  DCR D
// 080F  JNZ pass
// 0812  HLT
constexpr std::array<std::uint8_t, 19> kMemoryLoop = {
    0x16, 0x00, 0x21, 0x40, 0x08, 0x0E, 0x00, 0x77, 0x23, 0x0D,
    0xC2, 0x07, 0x08, 0x3C, 0x15, 0xC2, 0x02, 0x08, 0x76};
constexpr std::uint16_t kAfterMemoryLoop = 0x0813;

// The stand's instructions and clock states for the memory loop, from the opcode table.
constexpr benchmarks::StandRun memoryLoopOnTheStand() {
    using orbel::kStates;
    constexpr std::int64_t kPasses = 256, kBytes = 256;
    const std::int64_t byte = kStates[0x77] + kStates[0x23] + kStates[0x0D] + kStates[0xC2];
    const std::int64_t pass = kStates[0x21] + kStates[0x0E] + kBytes * byte + kStates[0x3C] +
                              kStates[0x15] + kStates[0xC2];
    return {1 + kPasses * (2 + kBytes * 4 + 3) + 1, kStates[0x16] + kPasses * pass + kStates[0x76]};
}
constexpr benchmarks::StandRun kMemoryLoopOnTheStand = memoryLoopOnTheStand();

struct Program {
    std::span<const std::uint8_t> bytes;
    std::uint16_t end;  // PC after its HLT
    benchmarks::StandRun onTheStand;
};
const Program kCounting{kLoop, kAfterCountingLoop, benchmarks::kCountingLoop};
const Program kMemory{kMemoryLoop, kAfterMemoryLoop, kMemoryLoopOnTheStand};

enum class Cpus { All, One };
enum class RamWindow { Open, Closed };

void run(benchmark::State& bench, const Program& program, int trackBar, Cpus cpus,
         RamWindow ram = RamWindow::Open) {
    std::optional<benchmarks::OneCpu> one;  // before the stand, whose hand-off counts the CPUs
    if (cpus == Cpus::One) one.emplace();
    standsim::BenchmarkStand stand{program.bytes};
    stand.setTrackBar(trackBar);
    if (ram == RamWindow::Closed) stand.window().findChild<QWidget*>("LForm4")->close();
    benchmarks::runAgainstStand(bench, program.onTheStand,
                                [&] { stand.runToHalt(bench, program.end); });
}

void FreeRunEveryViewOpen(benchmark::State& bench) { run(bench, kCounting, 1, Cpus::All); }
void FreeRunEveryViewOpenOnOneCpu(benchmark::State& bench) { run(bench, kCounting, 1, Cpus::One); }
void RunAtTheStandsClock(benchmark::State& bench) { run(bench, kCounting, 2, Cpus::All); }
void RunAtTheStandsClockOnOneCpu(benchmark::State& bench) { run(bench, kCounting, 2, Cpus::One); }
void MemoryLoopFreeRunEveryViewOpen(benchmark::State& bench) { run(bench, kMemory, 1, Cpus::All); }
void MemoryLoopFreeRunEveryViewOpenOnOneCpu(benchmark::State& bench) {
    run(bench, kMemory, 1, Cpus::One);
}
void MemoryLoopFreeRunRamWindowClosed(benchmark::State& bench) {
    run(bench, kMemory, 1, Cpus::All, RamWindow::Closed);
}
void MemoryLoopAtTheStandsClock(benchmark::State& bench) { run(bench, kMemory, 2, Cpus::All); }
BENCHMARK(FreeRunEveryViewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunEveryViewOpenOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunAtTheStandsClock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RunAtTheStandsClockOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(MemoryLoopFreeRunEveryViewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemoryLoopFreeRunEveryViewOpenOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemoryLoopFreeRunRamWindowClosed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemoryLoopAtTheStandsClock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }
