#pragma once
// The real stand for the window benchmarks: started offscreen with scripted message boxes and
// file dialogs, a program written into its RAM, and per iteration one free run from Reset to the
// program's HLT, started with the Run button as a user starts it.
//
//   BenchmarkStand stand{kCountDown};
//   for (auto _ : bench) stand.runToHalt(bench, 0x080A);   // the PC after the HLT
//   ...
//   int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }

#include "startup.h"

#include "desktop_services.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"
#include "qt_handoff.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

class QToolButton;

namespace standsim {

class BenchmarkStand {
public:
    // Starts the stand and writes `program` into RAM from 0800h.
    explicit BenchmarkStand(std::initializer_list<std::uint8_t> program);
    ~BenchmarkStand();  // hides the main window before the stand goes

    TLForm1& window() { return m_stand.mainWindow(); }

    // Reset, Run, and the events processed until the run has ended and its thread is gone; a
    // run that ends elsewhere than at `haltPC` fails the benchmark.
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

// The benchmarks' main: the application object (offscreen unless a platform is named), then
// Google Benchmark with the command line.
int runWindowBenchmarks(int argc, char** argv);

}  // namespace standsim
