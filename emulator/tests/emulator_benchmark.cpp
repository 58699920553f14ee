// Free-run rate of the emulator with the register display live: dialog 100 offscreen over the
// real orbel.so, a counting loop run from Run to its HLT, the registers handed to the GUI thread
// after every instruction as in the program. Reports instructions per second.

#include "emulator.h"
#include "main_dialog.h"
#include "message_service.h"
#include "qt_message_service.h"
#include "test_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace emulator;

// LXI B,count; loop: DCX B; MOV A,B; ORA C; JNZ loop; HLT: 4 instructions a turn.
void loadCountingLoop(CpuState& state, std::uint16_t count) {
    const std::uint8_t program[] = {0x01,
                                    static_cast<std::uint8_t>(count),
                                    static_cast<std::uint8_t>(count >> 8),
                                    0x0B,
                                    0x78,
                                    0xB1,
                                    0xC2,
                                    0x03,
                                    0x00,
                                    0x76};
    std::copy(std::begin(program), std::end(program), state.memory);
}

void FreeRunWithLiveRegisters(benchmark::State& bench) {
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
    MainDialog dialog(emulator, {messages, files, fileStore, help, links}, testing::programPath());
    dialog.show();
    constexpr std::uint16_t kTurns = 5000;
    constexpr std::int64_t kInstructions = 2 + 4 * std::int64_t{kTurns};
    for (auto _ : bench) {
        loadCountingLoop(emulator.cpuState(), kTurns);
        dialog.command(ids::kReset);
        dialog.command(ids::kRun);
        while (dialog.shell().isRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    bench.SetItemsProcessed(bench.iterations() * kInstructions);
    emulator.freeEmulator(messages);
}
BENCHMARK(FreeRunWithLiveRegisters)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
