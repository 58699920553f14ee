// How long the settings file takes to read and to write back as it grows: Standsim reads it at
// start-up and rewrites it at every save, keeping the entries it does not know. Both must grow in
// step with the file, whether it holds many values in one section or many sections: the reported
// complexity is O(N) in the number of values.
//
//   build/benchmarks/platform_ini_benchmark

#include "ini_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// `keys` values, `perSection` to a section, as another program's entries might stand in the file.
std::string settingsText(std::int64_t keys, std::int64_t perSection) {
    platform::IniFile ini;
    for (std::int64_t i = 0; i < keys; ++i)
        ini.writeString("Section" + std::to_string(i / perSection), "Key" + std::to_string(i),
                        "/home/user/programs/program" + std::to_string(i) + ".asm");
    return ini.text();
}

// Start-up: the text into values, and one setting read.
void ReadSettings(benchmark::State& bench, std::int64_t perSection) {
    const std::string text = settingsText(bench.range(0), perSection);
    for (auto _ : bench) {
        const platform::IniFile ini = platform::IniFile::parse(text);
        benchmark::DoNotOptimize(ini.readInteger("Integer", "InitAdd", 2048));
    }
    bench.SetComplexityN(bench.range(0));
}

// A save: the old text read, the program's own settings set, the whole text written back.
void RewriteSettings(benchmark::State& bench, std::int64_t perSection) {
    const std::string text = settingsText(bench.range(0), perSection);
    for (auto _ : bench) {
        platform::IniFile ini = platform::IniFile::parse(text);
        ini.writeInteger("Integer", "InitAdd", 2048);
        ini.writeBool("Boolean", "Decoding", true);
        for (int i = 0; i < 10; ++i) ini.writeString("Strings", "DynMenu" + std::to_string(i), "");
        benchmark::DoNotOptimize(ini.text().size());
    }
    bench.SetComplexityN(bench.range(0));
}

void keyCounts(benchmark::internal::Benchmark* b) {
    for (const std::int64_t keys : {1000, 10000, 100000}) b->Arg(keys);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(ReadSettings, OneSection, 1 << 30)->Apply(keyCounts);
BENCHMARK_CAPTURE(ReadSettings, SectionPerKey, 1)->Apply(keyCounts);
BENCHMARK_CAPTURE(RewriteSettings, OneSection, 1 << 30)->Apply(keyCounts);
BENCHMARK_CAPTURE(RewriteSettings, SectionPerKey, 1)->Apply(keyCounts);

}  // namespace

BENCHMARK_MAIN();
