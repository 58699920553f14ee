/*
 * Drives a complete stand window from code through its own actions and buttons, so that benchmarks
 * time what a user's click would set off. The constructor prepares program and views once; each
 * later run resets, starts and waits on the same window.
 */
#include "stand_benchmark.h"

#include "mem_cell.h"
#include "model_state.h"
#include "qt_benchmarks.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include <cstdio>
#include <string>

namespace standsim {

namespace {

// A settings file of the benchmark's own that starts missing: every setting at its default.
std::string freshSettings() {
    const std::string path = "/tmp/standsim-benchmark-XXXXXX.ini";
    // The name is fixed, so a file left by an earlier run is deleted first; if there is none,
    // remove fails harmlessly.
    std::remove(path.c_str());
    return path;
}

}  // namespace

BenchmarkStand::BenchmarkStand(std::span<const std::uint8_t> program)
    : m_stand{{m_messages, m_help, m_handoff, m_dialogs, m_files, freshSettings()}} {
    m_stand.start();
    int offset = 0;
    for (std::uint8_t b : program) writeRam(m_stand.state(), window(), offset++, b);
    m_run = window().findChild<QToolButton*>("SBttnRun");
    window().findChild<QAction*>("All1")->trigger();
    QApplication::processEvents();  // the views shown and laid out
}

BenchmarkStand::~BenchmarkStand() {
    window().CloseAll1Click();
    window().hide();
}

void BenchmarkStand::setTrackBar(int position) { window().options().TrckBar1Change(position); }

void BenchmarkStand::runToHalt(benchmark::State& bench, std::uint16_t haltPC) {
    window().Reset1Click();
    m_run->click();
    benchmarks::runEventLoopUntil([this] { return !window().runs().runActive(); });
    // RegPC is read only after the run's threads have ended, so they can't still be changing it.
    window().runs().waitForThreads();
    if (m_stand.state().RegPC != haltPC) bench.SkipWithError("the program did not end at its HLT");
}

}  // namespace standsim
