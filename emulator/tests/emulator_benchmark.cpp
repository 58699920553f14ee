// The emulator's free run of the counting loop as a user makes it: dialog 100 shown offscreen
// with its register display and memory view over the real orbel.so, Run pressed, and the
// dialog's own event loop serving the worker's register refresh after every instruction until
// the run has ended; also with the whole process confined to one CPU (OnOneCpu). Reports
// instructions per second and the ratio to the stand's rate (vs_stand, at least 1).

#include "emulator.h"
#include "main_dialog.h"
#include "message_service.h"
#include "one_cpu.h"
#include "qt_benchmarks.h"
#include "qt_message_service.h"
#include "stand_rate.h"
#include "test_support.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

using namespace emulator;

constexpr auto kLoop = benchmarks::countingLoop(0x0000);
constexpr std::uint16_t kAfterHlt = 0x000A;

void freeRun(benchmark::State& bench, bool oneCpu) {
    std::optional<benchmarks::OneCpu> one;  // before the dialog, whose hand-off counts the CPUs
    if (oneCpu) one.emplace();
    platform::ScriptedMessages messages;
    platform::ScriptedFileDialogs files;
    platform::PosixFiles fileStore;
    platform::RecordedHelp help;
    platform::RecordedLinks links;
    Emulator emulator;
    if (!emulator.initEmulator(testing::orbelPath(), messages)) {
        bench.SkipWithError("orbel.so did not load: build target orbel first");
        return;
    }
    {
        MainDialog dialog(emulator, {messages, files, fileStore, help, links},
                          testing::programPath());
        dialog.show();
        auto* run = dialog.findChild<QPushButton*>(QString::number(ids::kRun));
        CpuState& cpu = emulator.cpuState();
        benchmarks::runAgainstStand(bench, [&] {
            std::copy(kLoop.begin(), kLoop.end(), cpu.memory);
            dialog.command(ids::kReset);
            run->click();
            benchmarks::runEventLoopUntil([&] { return !dialog.shell().isRunning(); });
            if (cpu.pc != kAfterHlt) bench.SkipWithError("the program did not end at its HLT");
        });
    }
    emulator.freeEmulator(messages);
}

void FreeRunEveryViewOpen(benchmark::State& bench) { freeRun(bench, false); }
void FreeRunEveryViewOpenOnOneCpu(benchmark::State& bench) { freeRun(bench, true); }
BENCHMARK(FreeRunEveryViewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeRunEveryViewOpenOnOneCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }
