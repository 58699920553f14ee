// How many hand-offs a second a worker makes to the GUI thread's own event loop with a task
// that does nothing: the floor under every free run's rate, for the sleeping and the spinning
// hand-off.

#include "qt_benchmarks.h"
#include "qt_handoff.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

void handOff(benchmark::State& bench, platform::QtHandoff::Timing timing) {
    platform::QtHandoff handoff{timing};
    constexpr int kCalls = 100000;
    const std::function<void()> nothing = [] {};
    for (auto _ : bench) {
        const auto run = handoff.openRun();
        QEventLoop loop;
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            for (int i = 0; i < kCalls; ++i) handoff.call(run, nothing);
            finished = true;
            QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        handoff.closeRun();
    }
    bench.SetItemsProcessed(bench.iterations() * kCalls);
}

void SleepingHandoff(benchmark::State& bench) { handOff(bench, {}); }
void SpinningHandoff(benchmark::State& bench) {
    handOff(bench, platform::QtHandoff::forFreeRuns());
}
BENCHMARK(SleepingHandoff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpinningHandoff)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchmarks::runWithApplication(argc, argv); }
