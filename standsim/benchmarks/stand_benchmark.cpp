/*
 * Runs the whole stand application inside Google Benchmark. Construction starts the stand before
 * it loads the program, since both the RAM and the Run button belong to the started stand. Each
 * iteration then resets, clicks Run, pumps events until the run is over and joins its threads
 * before reading the PC.
 */
#include "stand_benchmark.h"

#include "mem_cell.h"
#include "model_state.h"

#include <QApplication>
#include <QToolButton>

#include <cstdio>
#include <string>

namespace standsim {

namespace {

// A settings file of the benchmark's own that starts missing: every setting at its default.
std::string freshSettings() {
    const std::string path = "/tmp/standsim-benchmark-XXXXXX.ini";
    std::remove(path.c_str());
    return path;
}

}  // namespace

BenchmarkStand::BenchmarkStand(std::initializer_list<std::uint8_t> program)
    : m_stand{{m_messages, m_help, m_handoff, m_dialogs, m_files, freshSettings()}} {
    m_stand.start();
    int offset = 0;
    for (std::uint8_t b : program) writeRam(m_stand.state(), window(), offset++, b);
    m_run = window().findChild<QToolButton*>("SBttnRun");
}

BenchmarkStand::~BenchmarkStand() { window().hide(); }

void BenchmarkStand::runToHalt(benchmark::State& bench, std::uint16_t haltPC) {
    window().Reset1Click();
    m_run->click();
    while (window().runs().runActive()) QApplication::processEvents();
    window().runs().waitForThreads();
    if (m_stand.state().RegPC != haltPC) bench.SkipWithError("the program did not end at its HLT");
}

int runWindowBenchmarks(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plug-in on construction.
    // QApplication also removes its own options from argv, leaving the rest to Google Benchmark.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace standsim
