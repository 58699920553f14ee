// How many instructions per second the interpreter runs with its every-instruction refreshes
// going to a host that does nothing: the core's own share of a free run's cost.

#include "interpreter.h"
#include "message_service.h"
#include "model_state.h"
#include "stand_host.h"

#include <benchmark/benchmark.h>

namespace {

struct NullHost : standsim::StandHost {
    void ReWriteForm() override {}
    void SetPC(bool) override {}
    void SetSP() override {}
    void ShowMemCell(int) override {}
    void ShowBusCycle(const standsim::BusCycle&) override {}
    void SetInPorts(std::uint8_t, std::uint8_t) override {}
    void SetOutPorts(std::uint8_t, std::uint8_t) override {}
    void ShowErrorLine(const std::optional<std::string>&) override {}
    std::string BreakpointCell(int) const override { return {}; }
    void StopRun() override {}
    void NewProg() override {}
    void ProcessMessages() override {}
    void WaitForMessages() override {}
};

void FreeRun(benchmark::State& bench) {
    standsim::ModelState state;
    NullHost host;
    platform::ScriptedMessages messages;
    standsim::Interpreter interp{state, host, messages};
    const std::uint8_t program[] = {
        0x06, 0x00,        // 0800 MVI B,00h
        0x04,              // 0802 INR B
        0x78,              // 0803 MOV A,B
        0x81,              // 0804 ADD C
        0x32, 0x00, 0x0A,  // 0805 STA 0A00h
        0xC5,              // 0808 PUSH B
        0xC1,              // 0809 POP B
        0xC3, 0x02, 0x08,  // 080A JMP 0802h
    };
    for (std::size_t i = 0; i < sizeof program; ++i) state.Ram.write(long(i), program[i]);
    state.Running = true;
    for (auto _ : bench) interp.ExecCom();
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(FreeRun);

}  // namespace

BENCHMARK_MAIN();
