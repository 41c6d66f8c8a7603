// The election search over one year at one-minute steps (525,600 moments) with the default
// conditions and score, on one thread and on two.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/program_inputs.h"
#include "dialogs/option_files.h"
#include "elect/election_search.h"

namespace talvorin {
namespace {

void BM_ElectionScanYear(benchmark::State& state) {
    const ProgramInputs inputs = LoadProgramInputs();
    if (!inputs.error.empty()) {
        state.SkipWithError(inputs.error.c_str());
        return;
    }
    ElectionQuery query;
    query.From = *ParseIsoMoment("2027-01-01T00:00");
    query.To = *ParseIsoMoment("2028-01-01T00:00");
    query.StepMinutes = 1;
    query.Place.LongitudeDegrees = 74;  // New York
    query.Place.LatitudeDegrees = 40;
    query.Place.LatitudeMinutes = 43;
    query.Place.Zone = 5;
    query.Threads = static_cast<int>(state.range(0));
    query.Top = 10;
    long long moments = 0;
    for (auto _ : state) {
        SearchControl control;
        const SearchResult result = SearchElections(query, inputs.options, inputs.tables, control);
        moments += result.Moments;
        benchmark::DoNotOptimize(result.Windows.data());
    }
    state.counters["moments/s"] = benchmark::Counter(double(moments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ElectionScanYear)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
}  // namespace talvorin
