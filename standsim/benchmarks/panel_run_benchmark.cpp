// How many instructions per second a free run makes with every view open, against the same run
// with the front panel and the ports window closed: a program that writes the display after
// every few instructions and the bus lamps that change after every one of them. The panel shows
// its lamps and digits once a frame, so both should run alike. Each also with the whole process
// confined to one CPU (OnOneCpu).

#include "stand_benchmark.h"

#include "qt_benchmarks.h"

#include "main_window.h"
#include "one_cpu.h"

#include <QAction>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The six digits scanned 256 times, each with its number as the segments:
//   LXI B,0000h
//   digit: MOV A,C; OUT 07h; OUT 06h; INR C; MOV A,C; CPI 06h; JNZ digit
//          MVI C,00h; DCR B; JNZ digit; HLT
// 1 + 256 * (6 * 7 + 3) + 1 instructions.
constexpr std::array<std::uint8_t, 22> kScan = {
    0x01, 0x00, 0x00,              // 0800 LXI B,0000h
    0x79, 0xD3, 0x07, 0xD3, 0x06,  // 0803 MOV A,C; OUT 07h; OUT 06h
    0x0C, 0x79, 0xFE, 0x06,        // 0808 INR C; MOV A,C; CPI 06h
    0xC2, 0x03, 0x08,              // 080C JNZ 0803h
    0x0E, 0x00, 0x05,              // 080F MVI C,00h; DCR B
    0xC2, 0x03, 0x08,              // 0812 JNZ 0803h
    0x76};                         // 0815 HLT
constexpr int kInstructions = 1 + 256 * (6 * 7 + 3) + 1;

void FreeRun(benchmark::State& bench, bool panelShown, bool oneCpu) {
    std::optional<benchmarks::OneCpu> one;  // before the stand, whose hand-off counts the CPUs
    if (oneCpu) one.emplace();
    standsim::BenchmarkStand stand{kScan};
    if (!panelShown) {
        stand.window().findChild<QWidget*>("LForm2")->close();
        stand.window().findChild<QWidget*>("LPorts")->close();
    }
    for (auto _ : bench) stand.runToHalt(bench, 0x0816);
    bench.SetItemsProcessed(bench.iterations() * kInstructions);
}

void FreeRunPanelHidden(benchmark::State& bench) { FreeRun(bench, false, false); }
void FreeRunPanelShown(benchmark::State& bench) { FreeRun(bench, true, false); }
void FreeRunPanelHiddenOnOneCpu(benchmark::State& bench) { FreeRun(bench, false, true); }
void FreeRunPanelShownOnOneCpu(benchmark::State& bench) { FreeRun(bench, true, true); }
BENCHMARK(FreeRunPanelHidden)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunPanelShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunPanelHiddenOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunPanelShownOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }
