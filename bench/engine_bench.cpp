// The chart engine's speed: a whole ordinary cast, the three kinds of body theory alone, and the
// Swiss Ephemeris computing the same bodies and houses for comparison. Each iteration moves the
// moment on by a minute so that no result can be reused.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/program_inputs.h"
#include "dialogs/option_files.h"
#include "engine/bodies.h"
#include "engine/cast_chart.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/sun.h"
#include "engine/time_angles.h"

#ifdef TALVORIN_HAVE_SWE
#include <swephexp.h>
#endif

namespace talvorin {
namespace {

constexpr double OneMinuteInCenturies = 1.0 / (36525.0 * 1440.0);
constexpr double OneMinuteInDays = 1.0 / 1440.0;
constexpr double T2026 = 1.26;  // Julian centuries from 1900

// One minute on along the 12-hour dial; days run 1..28 so every date stays valid.
void StepOneMinute(EnteredMoment& m) {
    if (++m.Minute < 60) return;
    m.Minute = 0;
    if (++m.Hour == 12) {
        m.PmFlag = !m.PmFlag;
        if (!m.PmFlag) m.Day = m.Day % 28 + 1;
    }
    if (m.Hour == 13) m.Hour = 1;
}

void BM_CastChart(benchmark::State& state) {
    const ProgramInputs inputs = LoadProgramInputs();
    if (!inputs.error.empty()) {
        state.SkipWithError(inputs.error.c_str());
        return;
    }
    const CastContext context = inputs.Casting();
    ChartChoices choices;  // Placidus, election data, ordinary wheel
    EnteredMoment entered = NewYorkMoment();
    ChartState chart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CastChart(choices, entered, context, chart));
        benchmark::DoNotOptimize(chart.BodyLongitude.data());
        StepOneMinute(entered);
    }
}
BENCHMARK(BM_CastChart);

// The bodies alone, Sun to Pluto, the Moon and nodes, each at the moment and a day later.
void BM_ComputeBodies(benchmark::State& state) {
    ChartState chart;
    chart.Moment.Year = 2026;
    chart.Moment.Month = 12;
    chart.Moment.Day = 13;
    chart.Moment.TimeHHMM = 10.0f;
    ComputeTimeAndAngles(chart);
    const ChartState start = chart;
    int minutes = 0;
    for (auto _ : state) {
        chart.TrueNode.reset();
        ComputeBodies(chart);
        benchmark::DoNotOptimize(chart.BodyLongitude.data());
        chart.CenturiesT += OneMinuteInCenturies;
        chart.UtFraction += OneMinuteInDays;
        if (++minutes == 1440) {  // stay within the day, as a cast of the same date would
            chart = start;
            minutes = 0;
        }
    }
}
BENCHMARK(BM_ComputeBodies);

// One series alone, stepping its time by a minute per iteration.
template <typename Series>
void StepSeriesByMinutes(benchmark::State& state, Series series) {
    double t = T2026;
    for (auto _ : state) {
        benchmark::DoNotOptimize(series(t));
        t += OneMinuteInCenturies;
    }
}

void BM_MoonPosition(benchmark::State& state) {
    StepSeriesByMinutes(state, [](double t) { return MoonPosition(t); });
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State& state) {
    StepSeriesByMinutes(state, [](double t) { return SunPosition(t); });
}
BENCHMARK(BM_SunPosition);

// Saturn, the longest perturbation series, with the Earth it is seen from.
void BM_SaturnPosition(benchmark::State& state) {
    double t = T2026;
    for (auto _ : state) {
        const PerturbationArguments arguments(t);
        const HelioPosition earth = SolveOrbit(OuterElements(OuterRow::Sun, t, arguments));
        const HelioPosition saturn = SolveOrbit(OuterElements(OuterRow::Saturn, t, arguments));
        benchmark::DoNotOptimize(HelioToGeo(saturn, earth));
        t += OneMinuteInCenturies;
    }
}
BENCHMARK(BM_SaturnPosition);

#ifdef TALVORIN_HAVE_SWE
// The same chart from the Swiss Ephemeris: Sun, Moon, Mercury..Pluto, both nodes and Chiron with
// their speeds (13 bodies), and the Placidus houses.
void BM_SwissEphemerisChart(benchmark::State& state) {
    static char folder[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(folder);
    const int bodies[] = {SE_SUN,       SE_MOON,      SE_MERCURY, SE_VENUS,   SE_MARS,
                          SE_JUPITER,   SE_SATURN,    SE_URANUS,  SE_NEPTUNE, SE_PLUTO,
                          SE_MEAN_NODE, SE_TRUE_NODE, SE_CHIRON};
    double jd = 2461388.125;  // 13 December 2026, 15h UT
    double x[6], cusps[13], angles[10];
    char error[AS_MAXCH];
    for (auto _ : state) {
        for (int body : bodies) {
            if (swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, x, error) < 0) {
                state.SkipWithError(error);
                return;
            }
            benchmark::DoNotOptimize(x);
        }
        swe_houses(jd, 40.72, -74.0, 'P', cusps, angles);
        benchmark::DoNotOptimize(cusps);
        jd += OneMinuteInDays;
    }
    swe_close();
}
BENCHMARK(BM_SwissEphemerisChart);
#endif

}  // namespace
}  // namespace talvorin
