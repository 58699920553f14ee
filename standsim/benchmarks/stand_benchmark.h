#pragma once
// The real stand for the window benchmarks, run as a user runs it: started offscreen with
// scripted message boxes and file dialogs, a program written into its RAM, every view open (the
// registers, stack, ports and RAM windows and the front panel, as "&Все" opens them), and per
// iteration one run from Reset to the program's HLT, started with the Run button and served by
// the window's own event loop until it has ended.
//
//   BenchmarkStand stand{benchmarks::countingLoop(0x0800)};
//   for (auto _ : bench) stand.runToHalt(bench, 0x080A);   // the PC after the HLT
//   ...
//   int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }

#include "startup.h"

#include "desktop_services.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"
#include "qt_handoff.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

class QToolButton;

namespace standsim {

class BenchmarkStand {
public:
    // Starts the stand, writes `program` into RAM from 0800h and opens every view.
    explicit BenchmarkStand(std::span<const std::uint8_t> program);
    ~BenchmarkStand();  // hides the main window before the stand goes

    TLForm1& window() { return m_stand.mainWindow(); }
    // The speed track bar TrckBar1 moved to `position`, as in the options dialog.
    void setTrackBar(int position);

    // Reset, Run, and the window's event loop until the run has ended and its thread is gone;
    // a run that ends elsewhere than at `haltPC` fails the benchmark.
    void runToHalt(benchmark::State& bench, std::uint16_t haltPC);

private:
    platform::ScriptedMessages m_messages;
    platform::RecordedHelp m_help;
    platform::QtHandoff m_handoff{platform::QtHandoff::forFreeRuns()};
    platform::ScriptedFileDialogs m_dialogs;
    platform::PosixFiles m_files;
    StandApp m_stand;
    QToolButton* m_run = nullptr;
};

}  // namespace standsim
