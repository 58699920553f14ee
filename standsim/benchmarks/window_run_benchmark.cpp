// How many instructions per second a free run makes at the speed track bar's top position with
// the main window shown: each instruction handed over by the pacing thread, every refresh, the
// grid's PC marker and the pending events, as in the program.

#include "stand_benchmark.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

namespace {

// LXI B,0A00h; loop: DCX B; MOV A,B; ORA C; JNZ loop; HLT: 2 + 4 * 2560 instructions.
constexpr std::initializer_list<std::uint8_t> kCountDown = {0x01, 0x00, 0x0A, 0x0B, 0x78,
                                                            0xB1, 0xC2, 0x03, 0x08, 0x76};
constexpr int kInstructions = 2 + 4 * 0x0A00;

void FreeRunWithWindow(benchmark::State& bench) {
    standsim::BenchmarkStand stand{kCountDown};
    for (auto _ : bench) stand.runToHalt(bench, 0x080A);
    bench.SetItemsProcessed(bench.iterations() * kInstructions);
}
BENCHMARK(FreeRunWithWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return standsim::runWindowBenchmarks(argc, argv); }
