// The strengths of the election finder: the score of one cast chart, over charts cast in advance
// (a moment every 7 hours 13 minutes, so the planets change signs, houses and dignities).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/program_inputs.h"
#include "dialogs/option_files.h"
#include "engine/cast_chart.h"
#include "reports/strengths.h"

namespace talvorin {
namespace {

void BM_Strengths(benchmark::State& state) {
    const ProgramInputs inputs = LoadProgramInputs();
    if (!inputs.error.empty()) {
        state.SkipWithError(inputs.error.c_str());
        return;
    }
    const CastContext context = inputs.Casting();
    std::vector<ChartState> charts(64);
    EnteredMoment entered = NewYorkMoment();
    for (std::size_t k = 0; k < charts.size(); ++k) {
        entered.Month = static_cast<int>(k % 12) + 1;
        entered.Day = static_cast<int>(k % 28) + 1;
        entered.Hour = static_cast<int>(k * 7 % 12) + 1;
        entered.Minute = static_cast<int>(k * 13 % 60);
        CastChart(ChartChoices{}, entered, context, charts[k]);
    }
    std::size_t k = 0;
    for (auto _ : state) {
        PlanetStrengths s = ComputeStrengths(charts[k], inputs.options);
        benchmark::DoNotOptimize(s.Strength.data());
        k = (k + 1) % charts.size();
    }
}
BENCHMARK(BM_Strengths);

}  // namespace
}  // namespace talvorin
