#include "stand_benchmark.h"

#include "mem_cell.h"
#include "model_state.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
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
    // The window thread runs its own event loop during the run, as in the program; the end of
    // the run is looked for once a millisecond.
    QEventLoop loop;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (!window().runs().runActive()) loop.quit();
    });
    watch.start(1);
    m_run->click();
    loop.exec();
    window().runs().waitForThreads();
    if (m_stand.state().RegPC != haltPC) bench.SkipWithError("the program did not end at its HLT");
}

int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace standsim
