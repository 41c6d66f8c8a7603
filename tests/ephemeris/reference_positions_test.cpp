// The engine against the Swiss Ephemeris: the committed reference positions
// (tests/ephemeris/reference_positions.txt, written by tools/make_reference_positions: 64 moments
// over 1900-2060 at latitudes up to 60 degrees, with the Ascendant and MC) and, where the library
// is installed, a scan of a moment every 7.3 days over 1900-2060 computed on the spot.
// Each body has an error budget in arc-seconds that says where its error comes from; the worst
// error per body is printed with its moment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "chiron_tables.h"
#include "common/calendar.h"
#include "engine/bodies.h"
#include "engine/time_angles.h"

#ifdef TALVORIN_HAVE_SWE
#include <swephexp.h>
#endif

namespace talvorin {
namespace {

// Budgets in arc-seconds. The engine works in Universal Time throughout (T is counted in UT), so
// every moving body carries its motion over Delta T (-3 s in 1900 to about 70 s in 2020 and
// beyond: up to 40" for the Moon, 3" for the Sun); the planets are geometric (no light time, no
// aberration of about 20", no nutation of up to 17"). Measured worst errors of the scan are in
// brackets.
struct Budget {
    const char* name;
    int body;       // index in the chart; 0 for the mean node
    double arcSec;  // the limit
    const char* why;
};
constexpr Budget Budgets[] = {
    {"Sun", Sun, 60, "Newcomb's series (about 1\"), Delta T, nutation's small terms [7\"]"},
    {"Moon", Moon, 120, "71-term condensed Brown series (about 20\") and Delta T [69\"]"},
    {"Mercury", Mercury, 180, "Kepler orbit from mean elements, geometric [91\"]"},
    {"Venus", Venus, 180, "Kepler orbit from mean elements, geometric [106\"]"},
    {"Mars", Mars, 360, "Kepler orbit without Jupiter's perturbations, geometric [222\"]"},
    {"Jupiter", Jupiter, 180, "Meeus's perturbations (about 1'), geometric [78\"]"},
    {"Saturn", Saturn, 180, "Meeus's perturbations (about 2'), geometric [147\"]"},
    {"Uranus", Uranus, 180, "Meeus's perturbations, geometric [70\"]"},
    {"Neptune", Neptune, 180, "Meeus's perturbations, geometric [71\"]"},
    // Pluto's series is of the 1950 equinox: its heliocentric longitude is carried to the date by
    // general precession before the Earth of the date is subtracted (the ecliptic's own motion
    // since 1950 is left out). Added to the geocentric longitude instead, the precession put the
    // Earth off by up to 1 AU x 0.025 rad and Pluto off by 183" near 2050.
    {"Pluto", Pluto, 60, "1950 series precessed to the date before the geocentric step [55\"]"},
    {"MeanNode", 0, 60, "mean node of the date without nutation (17\") [26\"]"},
    {"Chiron", Chiron, 60, "daily tables, linear interpolation (under 1\")"},
};
constexpr int BudgetCount = sizeof Budgets / sizeof Budgets[0];
// The first budgets, the Sun to Pluto, also have their ecliptic latitude checked (the mean node
// and Chiron carry none). The geometric planets and Pluto's 1950 ecliptic set the limit [47"].
constexpr int LatitudeBodyCount = 10;
constexpr double LatitudeBudgetArcSec = 60;
// Heliocentric longitudes: the Earth (kept in the Sun's place) and Mercury to Pluto, from the
// same orbits as their geocentric places but without the Earth's error. Tight enough that a
// missing Uranus or Neptune longitude term (up to 0.04 degree) shows.
constexpr Budget HelioBudgets[] = {
    {"Earth", Sun, 100, "inner-table Kepler orbit of the Earth [64\"]"},
    {"Mercury", Mercury, 120, "Kepler orbit from mean elements [70\"]"},
    {"Venus", Venus, 120, "Kepler orbit from mean elements [65\"]"},
    {"Mars", Mars, 240, "Kepler orbit without Jupiter's perturbations [127\"]"},
    {"Jupiter", Jupiter, 120, "Meeus's perturbations [59\"]"},
    {"Saturn", Saturn, 180, "Meeus's perturbations [113\"]"},
    {"Uranus", Uranus, 90, "Meeus's perturbations and longitude terms [51\"]"},
    {"Neptune", Neptune, 80, "Meeus's perturbations and longitude terms [52\"]"},
    {"Pluto", Pluto, 60, "the 1950 series carried to the date by general precession [34\"]"},
};
constexpr double AngleBudgetArcSec = 90;  // Newcomb sidereal time and mean obliquity (no nutation)
// Pluto's retrograde mark may turn later than the station by the half day of its forward
// difference and the error of its daily motion.
constexpr double PlutoMarkHoursBudget = 24;
// Beyond 1900-2060 the budgets grow by this factor.
constexpr double SpanBudgetFactor = 2;

double ArcSecondsApart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d) * 3600.0;
}

double EngineLongitude(const ChartState& chart, const Budget& budget) {
    return budget.body == 0 ? chart.MeanNode : chart.BodyLongitude[budget.body];
}

struct UtMoment {
    int year, month, day, hour, minute;
};

// The moment as the chart data holds it: a 12-hour dial, zone 0, degrees.minutes places.
ChartState ChartAt(const UtMoment& m, double latitudeDM, double longitudeDM) {
    ChartState chart;
    chart.Moment.Year = m.year;
    chart.Moment.Month = m.month;
    chart.Moment.Day = m.day;
    const int dialHour = TwelveHourDial(m.hour);
    chart.Moment.TimeHHMM = static_cast<float>(dialHour + m.minute / 100.0);
    chart.Moment.AmPm = m.hour >= 12 ? "P.M." : "A.M.";
    chart.Moment.Zone = 0;
    chart.Moment.LatitudeDM = static_cast<float>(latitudeDM);
    chart.Moment.LongitudeDM = static_cast<float>(longitudeDM);
    return chart;
}

void Cast(ChartState& chart, const DataTables& tables) {
    ComputeTimeAndAngles(chart);
    chart.TrueNode.reset();
    ComputeBodies(chart);
    ComputeChiron(chart, tables);
}

struct Worst {
    double arcSec = 0;
    std::string moment;
    void Note(double err, const std::string& when) {
        if (err > arcSec) *this = {err, when};
    }
};

std::string MomentText(const UtMoment& m) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UT", m.year, m.month, m.day, m.hour,
                  m.minute);
    return text;
}

void PrintAndCheck(const char* name, const Worst& worst, double budget, const char* why) {
    std::printf("%-10s %9.1f %7.0f  %s\n", name, worst.arcSec, budget, worst.moment.c_str());
    EXPECT_LE(worst.arcSec, budget) << name << ": " << why;
}

struct ReferenceRow {
    UtMoment moment;
    int latDeg, latMin, lonDeg, lonMin;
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
        UtMoment& m = r.moment;
        fields >> m.year >> m.month >> m.day >> m.hour >> m.minute >> r.latDeg >> r.latMin >>
            r.lonDeg >> r.lonMin;
        for (double x; fields >> x;) r.values.push_back(x);
        rows.push_back(r);
    }
    return rows;
}

TEST(ReferencePositions, CommittedMomentsWithinTheirBudgets) {
    const std::vector<ReferenceRow> rows = ReadReference();
    ASSERT_GE(rows.size(), 50u);
    const DataTables tables = testing::CommittedChironTables();

    Worst worst[BudgetCount], latitudes[LatitudeBodyCount], ascendant, midheaven;
    for (const ReferenceRow& r : rows) {
        ASSERT_EQ(r.values.size(), 2u * BudgetCount + 2);
        ChartState chart =
            ChartAt(r.moment, r.latDeg + r.latMin / 100.0, r.lonDeg + r.lonMin / 100.0);
        Cast(chart, tables);
        char place[24];
        std::snprintf(place, sizeof place, " lat %+d.%02d", r.latDeg, std::abs(r.latMin));
        const std::string when = MomentText(r.moment) + place;
        // The reference columns are in the order of the budgets.
        for (int b = 0; b < BudgetCount; ++b)
            worst[b].Note(ArcSecondsApart(EngineLongitude(chart, Budgets[b]), r.values[2 * b]),
                          when);
        for (int b = 0; b < LatitudeBodyCount; ++b) {
            const double latitude = chart.BodyLatitude[Budgets[b].body];
            latitudes[b].Note(std::fabs(latitude - r.values[2 * b + 1]) * 3600.0, when);
        }
        ascendant.Note(ArcSecondsApart(chart.AscendantLongitude, r.values[2 * BudgetCount]), when);
        midheaven.Note(ArcSecondsApart(chart.MidheavenLongitude, r.values[2 * BudgetCount + 1]),
                       when);
    }

    std::printf("%-10s %9s %7s  %s\n", "body", "worst\"", "budget", "moment");
    for (int b = 0; b < BudgetCount; ++b)
        PrintAndCheck(Budgets[b].name, worst[b], Budgets[b].arcSec, Budgets[b].why);
    std::printf("%-10s %9s %7s  %s\n", "latitude", "worst\"", "budget", "moment");
    for (int b = 0; b < LatitudeBodyCount; ++b)
        PrintAndCheck(Budgets[b].name, latitudes[b], LatitudeBudgetArcSec, "ecliptic latitude");
    PrintAndCheck("Ascendant", ascendant, AngleBudgetArcSec, "sidereal time and obliquity");
    PrintAndCheck("MC", midheaven, AngleBudgetArcSec, "sidereal time and obliquity");
}

#ifdef TALVORIN_HAVE_SWE
constexpr int SweIds[BudgetCount] = {SE_SUN,     SE_MOON,    SE_MERCURY,   SE_VENUS,
                                     SE_MARS,    SE_JUPITER, SE_SATURN,    SE_URANUS,
                                     SE_NEPTUNE, SE_PLUTO,   SE_MEAN_NODE, SE_CHIRON};

// The worst errors of a scan of moments every 7.3 days between two Julian days, against the
// library computed on the spot.
struct ScanResult {
    int moments = 0;
    Worst longitudes[BudgetCount], latitudes[LatitudeBodyCount], helio[std::size(HelioBudgets)];
    // Pluto's retrograde mark against the sign of its speed: the moments that disagree and the
    // longest time from the station among them (speed over acceleration).
    int plutoMarkDisagreements = 0;
    Worst plutoMarkHoursFromStation;
};

double SpeedOf(double jdUt, int id) {
    double x[6];
    char error[AS_MAXCH];
    swe_calc_ut(jdUt, id, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
    return x[3];
}

ScanResult Scan(double firstJd, double endJd) {
    static char folder[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(folder);
    constexpr int helioIds[std::size(HelioBudgets)] = {SE_EARTH,  SE_MERCURY, SE_VENUS,
                                                       SE_MARS,   SE_JUPITER, SE_SATURN,
                                                       SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    const DataTables tables = testing::CommittedChironTables();
    ScanResult r;
    for (double jd = firstJd; jd < endJd; jd += 7.3, ++r.moments) {
        int year = 0, month = 0, day = 0;
        double hours = 0;
        swe_revjul(jd, SE_GREG_CAL, &year, &month, &day, &hours);
        const UtMoment m{year, month, day, static_cast<int>(hours),
                         static_cast<int>((hours - static_cast<int>(hours)) * 60)};
        const double jdUt =
            swe_julday(m.year, m.month, m.day, m.hour + m.minute / 60.0, SE_GREG_CAL);
        ChartState chart = ChartAt(m, 40.43, 74.0);
        Cast(chart, tables);
        for (int b = 0; b < BudgetCount; ++b) {
            if (Budgets[b].body == Chiron && !chart.ChironKnown) continue;
            double x[6];
            char error[AS_MAXCH];
            EXPECT_GE(swe_calc_ut(jdUt, SweIds[b], SEFLG_SWIEPH, x, error), 0) << error;
            r.longitudes[b].Note(ArcSecondsApart(EngineLongitude(chart, Budgets[b]), x[0]),
                                 MomentText(m));
            if (b < LatitudeBodyCount)
                r.latitudes[b].Note(std::fabs(chart.BodyLatitude[Budgets[b].body] - x[1]) * 3600.0,
                                    MomentText(m));
        }
        for (std::size_t h = 0; h < std::size(HelioBudgets); ++h) {
            const int body = HelioBudgets[h].body;
            double x[6];
            char error[AS_MAXCH];
            EXPECT_GE(swe_calc_ut(jdUt, helioIds[h], SEFLG_SWIEPH | SEFLG_HELCTR, x, error), 0)
                << error;
            r.helio[h].Note(ArcSecondsApart(chart.HelioLongitude[body], x[0]), MomentText(m));
        }
        const double speed = SpeedOf(jdUt, SE_PLUTO);
        if ((chart.RetrogradeMarks[Pluto - 1] == 'R') != (speed < 0)) {
            ++r.plutoMarkDisagreements;
            const double acceleration =
                (SpeedOf(jdUt + 1, SE_PLUTO) - SpeedOf(jdUt - 1, SE_PLUTO)) / 2;
            r.plutoMarkHoursFromStation.Note(std::fabs(speed / acceleration) * 24, MomentText(m));
        }
    }
    swe_close();
    return r;
}

// The bodies every 7.3 days from 1900 to 2060 (about 8000 moments, every phase of every
// synodic period), the Chiron tables included.
TEST(ReferencePositions, ScanOf1900To2060WithinTheBudgets) {
    const ScanResult r = Scan(2415020.87, 2473459.0);
    EXPECT_GT(r.moments, 7000);
    std::printf("%-10s %9s %7s  %s\n", "body", "worst\"", "budget", "moment (scan)");
    for (int b = 0; b < BudgetCount; ++b)
        PrintAndCheck(Budgets[b].name, r.longitudes[b], Budgets[b].arcSec, Budgets[b].why);
    std::printf("%-10s %9s %7s  %s\n", "latitude", "worst\"", "budget", "moment (scan)");
    for (int b = 0; b < LatitudeBodyCount; ++b)
        PrintAndCheck(Budgets[b].name, r.latitudes[b], LatitudeBudgetArcSec, "ecliptic latitude");
    std::printf("%-10s %9s %7s  %s\n", "helio", "worst\"", "budget", "moment (scan)");
    for (std::size_t h = 0; h < std::size(HelioBudgets); ++h)
        PrintAndCheck(HelioBudgets[h].name, r.helio[h], HelioBudgets[h].arcSec,
                      HelioBudgets[h].why);
    // The mark compares the next day with the moment, so it turns about half a day after the
    // station; a frame error in Pluto's place moved it by up to two days.
    std::printf(
        "Pluto's retrograde mark: %d of %d moments disagree, at most %.1f h from the "
        "station (%s)\n",
        r.plutoMarkDisagreements, r.moments, r.plutoMarkHoursFromStation.arcSec,
        r.plutoMarkHoursFromStation.moment.c_str());
    EXPECT_LE(r.plutoMarkHoursFromStation.arcSec, PlutoMarkHoursBudget);
}

// The years beyond the series' own span that the program still calls accurate (1800-1900 and
// 2060-2099), within the same budgets widened for Delta T's growth: every body but Chiron (which
// has no position there) and, before 1900, Pluto, whose series drifts to 0.58 degree by 1800.
TEST(ReferencePositions, AccurateSpanOutsideTheSeriesSpan) {
    const ScanResult early = Scan(AccurateSpanFirstJulianDay + 0.37, 2415020.0);
    const ScanResult late = Scan(2473459.0, AccurateSpanEndJulianDay);
    std::printf("%-10s %9s %9s %7s\n", "body", "1800-1900", "2060-2099", "budget");
    for (int b = 0; b < BudgetCount; ++b) {
        const Budget& budget = Budgets[b];
        if (budget.body == Chiron) continue;
        const double limit = budget.arcSec * SpanBudgetFactor;
        std::printf("%-10s %9.1f %9.1f %7.0f  %s / %s\n", budget.name, early.longitudes[b].arcSec,
                    late.longitudes[b].arcSec, limit, early.longitudes[b].moment.c_str(),
                    late.longitudes[b].moment.c_str());
        if (budget.body != Pluto) {
            EXPECT_LE(early.longitudes[b].arcSec, limit) << budget.name;
        }
        EXPECT_LE(late.longitudes[b].arcSec, limit) << budget.name;
    }
}
#endif

}  // namespace
}  // namespace talvorin
