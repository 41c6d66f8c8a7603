// Start-up reading of the program folder: the eight data files (CHIRON.DAT alone holds 120000
// numbers) and the options file.
#include <benchmark/benchmark.h>

#include "app/data_numbers.h"
#include "app/program_files.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"

namespace talvorin {
namespace {

// Each iteration loads every data file into the same tables. The first error skips the benchmark
// with that error text.
void BM_LoadDataFiles(benchmark::State& state) {
    DataTables tables;
    for (auto _ : state) {
        std::string error = LoadDataFiles(TALVORIN_PROGRAM_DIR, tables);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            // Leaves the loop at once, so no timing is kept for a failed load.
            break;
        }
        benchmark::DoNotOptimize(tables.ChironGeoLongitude.data());
    }
}
BENCHMARK(BM_LoadDataFiles)->Unit(benchmark::kMillisecond);

// The file is read once, outside the loop, so only the parsing is timed.
void BM_ParseChironNumbers(benchmark::State& state) {
    FileText text = ReadWholeFile(JoinPath(TALVORIN_PROGRAM_DIR, "CHIRON.DAT"));
    if (!text.ok()) {
        state.SkipWithError("no CHIRON.DAT");
        return;
    }
    // Every value is accepted, so the timing leaves out any range test.
    auto any = [](double) { return true; };
    for (auto _ : state) {
        DataNumbers numbers = ParseDataNumbers(text.content, 60000, 2, any);
        benchmark::DoNotOptimize(numbers.values.data());
    }
    // Iterations times the file's size lets the report give a throughput in bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.content.size()));
}
BENCHMARK(BM_ParseChironNumbers)->Unit(benchmark::kMillisecond);

// Reads the options file each iteration into the same struct; it is timed in microseconds because
// it is small.
void BM_LoadProgramOptions(benchmark::State& state) {
    ProgramOptions options;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadProgramOptions(TALVORIN_PROGRAM_DIR, options));
    }
}
BENCHMARK(BM_LoadProgramOptions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvorin
