// The engine against the Swiss Ephemeris (tests/ephemeris/reference_positions.txt, written by
// tools/make_reference_positions): 64 moments over 1900-2060 at latitudes up to 60 degrees.
// Each body has an error budget in arc-seconds that says where its error comes from; the worst
// error per body is printed with its moment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chiron_tables.h"
#include "engine/bodies.h"
#include "engine/time_angles.h"

namespace talvorin {
namespace {

struct ReferenceRow {
    int year, month, day, hour, minute, latDeg, latMin, lonDeg, lonMin;
    std::vector<double> values;  // longitude, latitude per body, then Ascendant and MC
};

std::vector<ReferenceRow> ReadReference() {
    std::ifstream in(std::string(TALVORIN_SOURCE_DIR) + "/tests/ephemeris/reference_positions.txt");
    std::vector<ReferenceRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferenceRow r{};
        fields >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.latDeg >> r.latMin >>
            r.lonDeg >> r.lonMin;
        for (double x; fields >> x;) r.values.push_back(x);
        rows.push_back(r);
    }
    return rows;
}

// The moment as the chart data holds it: a 12-hour dial, zone 0, degrees.minutes places.
ChartState ChartAt(const ReferenceRow& r) {
    ChartState chart;
    chart.Moment.Year = r.year;
    chart.Moment.Month = r.month;
    chart.Moment.Day = r.day;
    const int dialHour = r.hour % 12 == 0 ? 12 : r.hour % 12;
    chart.Moment.TimeHHMM = static_cast<float>(dialHour + r.minute / 100.0);
    chart.Moment.AmPm = r.hour >= 12 ? "P.M." : "A.M.";
    chart.Moment.Zone = 0;
    chart.Moment.LatitudeDM = static_cast<float>(r.latDeg + r.latMin / 100.0);
    chart.Moment.LongitudeDM = static_cast<float>(r.lonDeg + r.lonMin / 100.0);
    return chart;
}

double ArcSecondsApart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d) * 3600.0;
}

// Budgets in arc-seconds. The engine works in Universal Time throughout (T is counted in UT), so
// every moving body carries its motion over Delta T (-3 s in 1900 to about 70 s in 2020 and
// beyond: 38" for the Moon, 3" for the Sun); the planets are geometric (no light time, no
// aberration of about 20", no nutation of up to 17").
struct Budget {
    const char* name;
    int column;     // pair index in the reference row
    double arcSec;  // the limit
    const char* why;
};
constexpr Budget Budgets[] = {
    {"Sun", 0, 60, "Newcomb's series (about 1\") + Delta T"},
    {"Moon", 1, 120, "71-term condensed Brown series (about 10-20\") + Delta T (up to 40\")"},
    {"Mercury", 2, 180, "Kepler orbit from mean elements, no light time or aberration"},
    {"Venus", 3, 180, "Kepler orbit from mean elements, no light time or aberration"},
    {"Mars", 4, 360, "Kepler orbit without Jupiter's perturbations, magnified near opposition"},
    {"Jupiter", 5, 180, "Meeus perturbations (about 1'), geometric position"},
    {"Saturn", 6, 180, "Meeus perturbations (about 2'), geometric position"},
    {"Uranus", 7, 180, "Meeus perturbations, geometric position"},
    {"Neptune", 8, 180, "Meeus perturbations, geometric position"},
    {"Pluto", 9, 180, "1950 series, linear precession, 1950-frame Earth offset"},
    {"MeanNode", 10, 60, "mean node of the date without nutation (17\")"},
    {"Chiron", 11, 60, "daily tables, linear interpolation (under 1\")"},
};
constexpr double AngleBudgetArcSec = 90;  // Newcomb sidereal time and mean obliquity (no nutation)

struct Worst {
    double arcSec = 0;
    std::string moment;
};

std::string MomentText(const ReferenceRow& r) {
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UT lat %+d.%02d", r.year, r.month,
                  r.day, r.hour, r.minute, r.latDeg, std::abs(r.latMin));
    return text;
}

TEST(ReferencePositions, EveryBodyWithinItsBudget) {
    const std::vector<ReferenceRow> rows = ReadReference();
    ASSERT_GE(rows.size(), 50u);
    const DataTables tables = testing::CommittedChironTables();

    constexpr int Bodies = sizeof Budgets / sizeof Budgets[0];
    Worst worst[Bodies + 2];
    for (const ReferenceRow& r : rows) {
        ASSERT_EQ(r.values.size(), 2u * Bodies + 2);
        ChartState chart = ChartAt(r);
        ComputeTimeAndAngles(chart);
        ComputeBodies(chart);
        ComputeChiron(chart, tables);
        const double engine[Bodies] = {chart.BodyLongitude[Sun],
                                       chart.BodyLongitude[Moon],
                                       chart.BodyLongitude[Mercury],
                                       chart.BodyLongitude[Venus],
                                       chart.BodyLongitude[Mars],
                                       chart.BodyLongitude[Jupiter],
                                       chart.BodyLongitude[Saturn],
                                       chart.BodyLongitude[Uranus],
                                       chart.BodyLongitude[Neptune],
                                       chart.BodyLongitude[Pluto],
                                       chart.MeanNode,
                                       chart.BodyLongitude[Chiron]};
        for (int b = 0; b < Bodies; ++b) {
            const double err = ArcSecondsApart(engine[b], r.values[2 * Budgets[b].column]);
            if (err > worst[b].arcSec) worst[b] = {err, MomentText(r)};
        }
        const double asc = ArcSecondsApart(chart.AscendantLongitude, r.values[2 * Bodies]);
        const double mc = ArcSecondsApart(chart.MidheavenLongitude, r.values[2 * Bodies + 1]);
        if (asc > worst[Bodies].arcSec) worst[Bodies] = {asc, MomentText(r)};
        if (mc > worst[Bodies + 1].arcSec) worst[Bodies + 1] = {mc, MomentText(r)};
    }

    std::printf("%-10s %9s %7s  %s\n", "body", "worst\"", "budget", "moment");
    for (int b = 0; b < Bodies; ++b) {
        std::printf("%-10s %9.1f %7.0f  %s\n", Budgets[b].name, worst[b].arcSec, Budgets[b].arcSec,
                    worst[b].moment.c_str());
        EXPECT_LE(worst[b].arcSec, Budgets[b].arcSec) << Budgets[b].name << ": " << Budgets[b].why;
    }
    const char* angleNames[] = {"Ascendant", "MC"};
    for (int a = 0; a < 2; ++a) {
        std::printf("%-10s %9.1f %7.0f  %s\n", angleNames[a], worst[Bodies + a].arcSec,
                    AngleBudgetArcSec, worst[Bodies + a].moment.c_str());
        EXPECT_LE(worst[Bodies + a].arcSec, AngleBudgetArcSec) << angleNames[a];
    }
}

}  // namespace
}  // namespace talvorin
