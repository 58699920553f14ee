#pragma once
// What the benchmarks of the programs with windows share: their main (the application object,
// offscreen unless a platform is named, then Google Benchmark with the command line), and the
// wait for the end of a run in the window thread's own event loop, as the program waits.
//
//   run->click();
//   benchmarks::runEventLoopUntil([&] { return !runActive(); });
//   ...
//   int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace benchmarks {

// Runs the event loop until `done()` holds, which is looked at once a millisecond.
template <class Done>
void runEventLoopUntil(Done done) {
    QEventLoop loop;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    watch.start(1);
    if (!done()) loop.exec();
}

inline int runWithApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchmarks
