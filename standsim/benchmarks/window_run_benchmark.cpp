// Standsim's runs of the counting loop as a user makes them, with every view open: a free run at
// the speed track bar's top position (as fast as the machine allows), and a run at position 2,
// which keeps to the stand's 2 MHz clock; each also with the whole process confined to one CPU
// (OnOneCpu). Each reports instructions per second and the ratio to the stand's rate
// (vs_stand): at least 1 for the free runs, within 5% of 1 at position 2.

#include "stand_benchmark.h"
#include "stand_rate.h"

#include "one_cpu.h"
#include "qt_benchmarks.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr auto kLoop = benchmarks::countingLoop(0x0800);
constexpr std::uint16_t kAfterHlt = 0x080A;

enum class Cpus { All, One };

void run(benchmark::State& bench, int trackBar, Cpus cpus) {
    std::optional<benchmarks::OneCpu> one;  // before the stand, whose hand-off counts the CPUs
    if (cpus == Cpus::One) one.emplace();
    standsim::BenchmarkStand stand{kLoop};
    stand.setTrackBar(trackBar);
    benchmarks::runAgainstStand(bench, [&] { stand.runToHalt(bench, kAfterHlt); });
}

void FreeRunEveryViewOpen(benchmark::State& bench) { run(bench, 1, Cpus::All); }
void FreeRunEveryViewOpenOnOneCpu(benchmark::State& bench) { run(bench, 1, Cpus::One); }
void RunAtTheStandsClock(benchmark::State& bench) { run(bench, 2, Cpus::All); }
void RunAtTheStandsClockOnOneCpu(benchmark::State& bench) { run(bench, 2, Cpus::One); }
BENCHMARK(FreeRunEveryViewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunEveryViewOpenOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunAtTheStandsClock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RunAtTheStandsClockOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }
