// How many instructions per second a free run makes at the speed track bar's top position with
// the main window shown: each instruction handed over by the pacing thread, every refresh, the
// grid's PC marker and the pending events, as in the program.

#include "mem_cell.h"
#include "model_state.h"
#include "startup.h"

#include "desktop_services.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"
#include "qt_handoff.h"

#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>

namespace {

// LXI B,0A00h; loop: DCX B; MOV A,B; ORA C; JNZ loop; HLT: 2 + 4 * 2560 instructions.
constexpr std::initializer_list<std::uint8_t> kCountDown = {0x01, 0x00, 0x0A, 0x0B, 0x78,
                                                            0xB1, 0xC2, 0x03, 0x08, 0x76};
constexpr int kInstructions = 2 + 4 * 0x0A00;

void FreeRunWithWindow(benchmark::State& bench) {
    platform::ScriptedMessages messages;
    platform::RecordedHelp help;
    platform::QtHandoff handoff{standsim::pacingSpin()};
    platform::ScriptedFileDialogs dialogs;
    platform::PosixFiles files;
    char settings[] = "/tmp/standsim-benchmark-XXXXXX.ini";
    std::remove(settings);
    standsim::StandApp stand{{messages, help, handoff, dialogs, files, settings}};
    stand.start();
    standsim::TLForm1& window = stand.mainWindow();
    standsim::ModelState& state = stand.state();
    int offset = 0;
    for (std::uint8_t b : kCountDown) standsim::writeRam(state, window, offset++, b);
    auto* run = window.findChild<QToolButton*>("SBttnRun");

    for (auto _ : bench) {
        window.Reset1Click();
        run->click();
        while (window.runs().runActive()) QApplication::processEvents();
        window.runs().waitForThreads();
        if (state.RegPC != 0x080A) bench.SkipWithError("the program did not end at its HLT");
    }
    bench.SetItemsProcessed(bench.iterations() * kInstructions);
    window.hide();
}
BENCHMARK(FreeRunWithWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
