// Instructions per second of orbel.so driven as the emulator drives it: the 256 entry points
// fetched by name, then `while (running) commands[memory[pc]](&state)` over a fixed program.
//
// The program mixes what student programs do: loads through HL, decimal arithmetic, stores
// through DE, a subroutine with PUSH/POP, increments and a counted inner loop, 64 x 256 times.

#include "orbel_library.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void loadProgram(orbel::Machine& m) {
    m.load(0x0000, {0x31, 0x00, 0xF0,  // 0000  LXI SP,F000h
                    0x21, 0x00, 0x80,  // 0003  LXI H,8000h
                    0x11, 0x00, 0x90,  // 0006  LXI D,9000h
                    0x06, 0x40,        // 0009  MVI B,40h
                    0x0E, 0x00,        // 000B  outer: MVI C,00h     (256 rounds)
                    0x7E,              // 000D  inner: MOV A,M
                    0x83,              // 000E  ADD E
                    0x27,              // 000F  DAA
                    0x12,              // 0010  STAX D
                    0xCD, 0x30, 0x00,  // 0011  CALL mix
                    0x23,              // 0014  INX H
                    0x13,              // 0015  INX D
                    0x0D,              // 0016  DCR C
                    0xC2, 0x0D, 0x00,  // 0017  JNZ inner
                    0x05,              // 001A  DCR B
                    0xC2, 0x0B, 0x00,  // 001B  JNZ outer
                    0x76});            // 001E  HLT
    m.load(0x0030, {0xC5,              // 0030  mix: PUSH B
                    0x47,              // 0031  MOV B,A
                    0xAF,              // 0032  XRA A
                    0xB0,              // 0033  ORA B
                    0x0F,              // 0034  RRC
                    0xC1,              // 0035  POP B
                    0xC9});            // 0036  RET
}

void BM_OrbelFreeRun(benchmark::State& bench) {
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    if (!lib.complete()) {
        bench.SkipWithError(lib.error().c_str());
        return;
    }
    std::array<CommandProc, 256> commands;
    for (int op = 0; op < 256; ++op) commands[op] = lib.command(static_cast<std::uint8_t>(op));

    orbel::Machine m;
    loadProgram(m);
    CpuState& s = m.state;
    const std::uint8_t* memory = m.memory.data();
    std::uint64_t executed = 0;
    for (auto _ : bench) {
        s.pc = 0;
        cpustate::storeRunning(s, 1);
        while (cpustate::loadRunning(s)) {
            commands[memory[s.pc]](&s);
            ++executed;
        }
    }
    benchmark::DoNotOptimize(s.tStates);
    bench.SetItemsProcessed(static_cast<std::int64_t>(executed));
}
BENCHMARK(BM_OrbelFreeRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
