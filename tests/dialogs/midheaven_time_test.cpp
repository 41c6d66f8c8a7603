#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "engine/midheaven_time.h"
#include "engine/time_angles.h"

namespace talvorin {
namespace {

constexpr double ObliquityRad = 23.4392911 * 3.1415926535 / 180.0;
constexpr double T2026 = 1.2698;  // Julian centuries from 1900, late 2026

double ArcDiff(double a, double b) {
    const double d = Norm360(a - b);
    return d > 180 ? 360 - d : d;
}

TEST(RightAscensionOfLongitude, LiesInTheLongitudesQuadrant) {
    double worst = 0;
    for (double lon = 0; lon < 360; lon += 2.5) {
        const double expected = Norm360(RadToDeg(
            std::atan2(std::sin(DegToRad(lon)) * std::cos(ObliquityRad), std::cos(DegToRad(lon)))));
        worst = std::max(worst, ArcDiff(RightAscensionOfLongitude(lon, ObliquityRad), expected));
    }
    EXPECT_LT(worst, 1e-7) << "worst degrees";  // pi is 3.1415926535
    EXPECT_EQ(RightAscensionOfLongitude(90, ObliquityRad), 90);
    EXPECT_EQ(RightAscensionOfLongitude(-90, ObliquityRad), 270);
    EXPECT_NEAR(RightAscensionOfLongitude(180, ObliquityRad), 180, 1e-7);
}

// The Ascendant that goes with a Midheaven is the one the chart's own formula gives for the RAMC
// that brings that Midheaven, whatever the quadrant, and the rising point beyond the polar
// circles too (Meridian and Morinus cast there).
TEST(AscendantOfMidheaven, AgreesWithTheAscendantOfTheRamc) {
    const double e = DegToRad(ObliquityDegreesAt(T2026));
    for (double latDeg : {40.7167, -33.9, 0.0, 66.0, 70.0, -80.0, 89.0}) {
        double worst = 0;
        for (double ramcDeg = 0.5; ramcDeg < 360; ramcDeg += 3) {
            const double ramc = DegToRad(ramcDeg);
            const double lat = DegToRad(latDeg);
            const double mc = MidheavenOf(ramc, e);
            worst = std::max(
                worst, ArcDiff(AscendantOfMidheaven(mc, e, T2026, lat), AscendantOf(ramc, e, lat)));
        }
        EXPECT_LT(worst, 1e-6) << "latitude " << latDeg << ", worst degrees";
    }
}

TEST(FindMidheavenTime, StepsWholeMinutesTowardsTheTarget) {
    const double longitudeWest = 74.0, ut = 1.09375;
    const double e = DegToRad(ObliquityDegreesAt(T2026));
    const double mc0 = MidheavenOf(RamcOf(T2026, ut, longitudeWest), e);
    for (int direction : {+1, -1}) {
        const double target = Norm360(mc0 + direction * 0.25);
        const MidheavenSearch found =
            FindMidheavenTime(direction, target, T2026, ut, longitudeWest);
        EXPECT_EQ(found.minutes, 1) << direction;
        EXPECT_DOUBLE_EQ(found.utFraction, ut + direction / 1440.0);
        EXPECT_LT(ArcDiff(found.midheavenDeg, target), 0.125);
    }
    // Ten degrees ahead is about forty minutes of sidereal time.
    const MidheavenSearch far = FindMidheavenTime(+1, Norm360(mc0 + 10), T2026, ut, longitudeWest);
    EXPECT_NEAR(far.minutes, 40, 4);
}

TEST(FindMidheavenTime, CrossesZeroAries) {
    const double longitudeWest = 0, e = DegToRad(ObliquityDegreesAt(T2026));
    // Find a moment whose Midheaven lies just before 0 Aries.
    double ut = 0;
    while (MidheavenOf(RamcOf(T2026, ut, longitudeWest), e) < 359.8) ut += 1 / 1440.0;
    const MidheavenSearch found = FindMidheavenTime(+1, 0.1, T2026, ut, longitudeWest);
    EXPECT_LE(found.minutes, 2);
    // Near the equinox the Midheaven turns 0.27 degrees a minute.
    EXPECT_LT(ArcDiff(found.midheavenDeg, 0.1), 0.14);
}

TEST(LocalTimeOfDay, UndoesTheZoneAndWrapsTheDay) {
    struct Row {
        double ut, zone;
        int h, m;
    } rows[] = {
        {(9.25 + 5) / 24 + 0.5, 5, 21, 15},  // 9.15 P.M. in New York, past UT midnight
        {0.5, 0, 12, 0},
        {-0.1, 0, 21, 36},
        {(0.5 - 2) / 24, -2, 0, 30},
        {23.9999999 / 24, 0, 0, 0},  // rounds to the next midnight
    };
    for (const Row& r : rows) {
        const LocalClockTime t = LocalTimeOfDay(r.ut, r.zone);
        EXPECT_EQ(t.hour, r.h) << r.ut;
        EXPECT_EQ(t.minute, r.m) << r.ut;
    }
    EXPECT_EQ(LocalTimeText(0.5, 0, [](const LocalClockTime& t) { return std::to_string(t.hour); }),
              "12");
}

}  // namespace
}  // namespace talvorin
