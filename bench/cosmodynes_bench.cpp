// The cosmodynes of a chart: the figures alone (what the election finder scores a moment with)
// and the whole report text. The charts are cast beforehand, an hour apart over a day, and taken
// in turn so that no result can be reused.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/program_inputs.h"
#include "common/calendar.h"
#include "cosmodynes/cosmodynes.h"
#include "cosmodynes/cosmodynes_report.h"
#include "dialogs/option_files.h"
#include "engine/cast_chart.h"

namespace talvorin {
namespace {

struct CastDay : ProgramInputs {
    std::vector<ChartState> charts;
};

CastDay CastADay() {
    CastDay day;
    static_cast<ProgramInputs&>(day) = LoadProgramInputs();
    if (!day.error.empty()) return day;
    const CastContext context = day.Casting();
    EnteredMoment entered = NewYorkMoment();
    for (int hour = 0; hour < 24; ++hour) {
        entered.Hour = TwelveHourDial(hour);
        entered.PmFlag = hour >= 12;
        ChartState chart;
        CastChart(ChartChoices{}, entered, context, chart);
        day.charts.push_back(chart);
    }
    return day;
}

void BM_Cosmodynes(benchmark::State& state) {
    const CastDay day = CastADay();
    if (!day.error.empty()) {
        state.SkipWithError(day.error.c_str());
        return;
    }
    std::size_t n = 0;
    for (auto _ : state) {
        const Cosmodynes c = ComputeCosmodynes(day.charts[n]);
        benchmark::DoNotOptimize(c.TotalPower.data());
        n = (n + 1) % day.charts.size();
    }
}
BENCHMARK(BM_Cosmodynes);

void BM_CosmodynesReport(benchmark::State& state) {
    const CastDay day = CastADay();
    if (!day.error.empty()) {
        state.SkipWithError(day.error.c_str());
        return;
    }
    const OrbTable orbs;
    std::size_t n = 0;
    for (auto _ : state) {
        const ChartState& chart = day.charts[n];
        DataBuffers buffers;
        ReportWriter out(buffers);
        ShowCosmodynes({chart, day.options, orbs, day.tables, day.regional, chart.RetrogradeMarks},
                       out);
        benchmark::DoNotOptimize(buffers.CurrentReport.data());
        n = (n + 1) % day.charts.size();
    }
}
BENCHMARK(BM_CosmodynesReport);

}  // namespace
}  // namespace talvorin
