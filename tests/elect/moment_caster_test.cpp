// The search's casts against CastChart: the exact one must be the same chart, the scan's one
// (bodies from hourly casts) the same to far below what any condition can see.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/angles.h"
#include "elect/moment_caster.h"
#include "elect_fixture.h"
#include "engine/cast_chart.h"

namespace talvorin {
namespace {

double ArcSecondsApart(double a, double b) {
    const double d = std::fabs(Norm360(a - b + 180.0) - 180.0);
    return d * 3600.0;
}

struct CastCase {
    const char* moment;
    char house;
    float zodiac;  // option 123: 0 tropical, 1 SVP, 2 ayanamsa
    int latitude;
};

class MomentCasterTest : public ElectFixture, public ::testing::WithParamInterface<CastCase> {};

TEST_P(MomentCasterTest, ExactCastIsTheDriversChart) {
    const CastCase c = GetParam();
    options[OptionName::Zodiac] = c.zodiac;
    EnteredMoment place = NewYork();
    place.LatitudeDegrees = std::abs(c.latitude);
    place.SouthFlag = c.latitude < 0 ? 1 : 0;
    const SearchSite site{place, c.house, options, tables};
    MomentCaster caster(site, At("2027-03-01T00:00"));
    const LocalSeconds moment = At(c.moment);

    ChartChoices choices;
    choices.HouseSystemCode = c.house;
    const RegionalSettings regional;
    const CastContext context{options, regional, tables, {}, ""};
    ChartState driver;
    ASSERT_TRUE(CastChart(choices, EnteredAt(moment, place), context, driver).empty());
    const ChartState& exact = caster.CastExact(moment);

    // The 12-hour dial keeps the time as a single-precision number: a few milliseconds apart.
    for (int body = 1; body <= BodyCount; ++body) {
        EXPECT_LT(ArcSecondsApart(exact.ZodiacLongitude[body], driver.ZodiacLongitude[body]), 0.5)
            << "body " << body;
    }
    for (int body = Sun; body <= Moon; ++body)
        EXPECT_NEAR(exact.DailyMotion[body], driver.DailyMotion[body], 1e-6) << "body " << body;
    for (int cusp = 1; cusp <= 12; ++cusp)
        EXPECT_LT(ArcSecondsApart(exact.ComputedCusps[cusp], driver.ComputedCusps[cusp]), 0.5);
    EXPECT_EQ(exact.HousePositions, driver.HousePositions);
    EXPECT_EQ(exact.RetrogradeMarks, driver.RetrogradeMarks);
    EXPECT_EQ(exact.MoonVoid, driver.MoonVoid);
    EXPECT_EQ(exact.NightChart, driver.NightChart);
}

TEST_P(MomentCasterTest, ScanCastFollowsTheExactOne) {
    const CastCase c = GetParam();
    options[OptionName::Zodiac] = c.zodiac;
    EnteredMoment place = NewYork();
    place.LatitudeDegrees = std::abs(c.latitude);
    place.SouthFlag = c.latitude < 0 ? 1 : 0;
    const SearchSite site{place, c.house, options, tables};
    const LocalSeconds origin = At(c.moment) - 5 * 3600;
    MomentCaster scan(site, origin), exact(site, origin);
    // Pluto's precession is taken per civil day and Chiron's table is daily: both step where the
    // day changes, and the quadratic rounds the step off.
    double worst = 0, worstStepped = 0;
    int worstBody = 0;
    // Ten hours at 7 minutes 13 seconds: every place between the hourly anchors.
    for (LocalSeconds t = origin; t < origin + 10 * 3600; t += 433) {
        const ChartState& a = scan.CastInterpolated(t);
        const ChartState& b = exact.CastExact(t);
        for (int body = 1; body <= BodyCount; ++body) {
            const double apart = ArcSecondsApart(a.ZodiacLongitude[body], b.ZodiacLongitude[body]);
            if (body == Pluto || body == Chiron) {
                worstStepped = std::max(worstStepped, apart);
            } else if (apart > worst) {
                worst = apart;
                worstBody = body;
            }
        }
        EXPECT_EQ(a.HousePositions, b.HousePositions) << IsoText(t);
        EXPECT_EQ(a.RetrogradeMarks, b.RetrogradeMarks) << IsoText(t);
        EXPECT_EQ(a.MoonVoid, b.MoonVoid) << IsoText(t);
    }
    std::printf(
        "worst body longitude difference: %.6f arc-seconds (body %d), Pluto and Chiron %.6f\n",
        worst, worstBody, worstStepped);
    // Budgets: a hundredth of an arc-second, a fiftieth of a second of the Moon's motion; Pluto's
    // daily precession step is 0.14 arc-seconds.
    EXPECT_LT(worst, 0.01);
    EXPECT_LT(worstStepped, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Places, MomentCasterTest,
                         ::testing::Values(CastCase{"2027-03-04T09:13", 'P', 0, 40},
                                           CastCase{"2027-06-21T23:59", 'K', 1, 51},
                                           CastCase{"2026-12-31T23:30", 'E', 2, 12},
                                           CastCase{"1999-08-11T05:07", 'R', 0, -33}));

}  // namespace
}  // namespace talvorin
