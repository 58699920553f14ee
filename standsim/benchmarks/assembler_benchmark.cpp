// How long the assembler takes over large texts, as a user gets them by opening an odd file with
// automatic assembly on: one line of blanks before a mnemonic (a binary file of spaces, NULs or
// TABs), and many short lines. The time must grow in step with the text: the reported complexity
// is O(N), and 1 MB takes about ten times as long as 100 KB.
//
//   build/benchmarks/standsim_assembler_benchmark

#include "assembler.h"
#include "instruction_table.h"
#include "text_lines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const standsim::ComTable& table() {
    static const standsim::ComTable t = standsim::LoadComTable(standsim::MCommand());
    return t;
}

// The editor's text to the assembler's result, as the assembly command does it.
void assembleText(benchmark::State& bench, const std::string& text) {
    for (auto _ : bench) {
        const standsim::AsmResult result =
            standsim::assembleLines(standsim::textLines(text), 0x0800, table());
        benchmark::DoNotOptimize(result.errors.data());
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(text.size()));
    bench.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// Blanks, NULs and TABs, then one instruction: the whole text is one line.
void OneLongLine(benchmark::State& bench) {
    const auto size = static_cast<std::size_t>(bench.range(0));
    std::string text;
    const char fill[] = {' ', '\0', '\t'};
    for (std::size_t i = 0; text.size() + 4 < size; ++i) text += fill[i % 3];
    text += "nop\n";
    assembleText(bench, text);
}

// Lines of labels, instructions and comments; the program soon outgrows RAM.
void ShortLines(benchmark::State& bench) {
    const auto size = static_cast<std::size_t>(bench.range(0));
    const std::string lines[] = {"loop: mvi a, 3e ; load\n", "  mov m, a\n", "jnz loop\n",
                                 "\n", "here:\n"};
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) text += lines[i % std::size(lines)];
    assembleText(bench, text);
}

// 10 KB, 100 KB and 1 MB.
void textSizes(benchmark::internal::Benchmark* b) {
    for (const std::int64_t size : {10 * 1024, 100 * 1024, 1024 * 1024}) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(OneLongLine)->Apply(textSizes);
BENCHMARK(ShortLines)->Apply(textSizes);

}  // namespace

BENCHMARK_MAIN();
