// Time, calendar, sidereal time and the two angles.
#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "engine/chart_state.h"
#include "engine/time_angles.h"

namespace talvorin {
namespace {

TEST(Calendar, DayNumbersAcrossTheCalendarChange) {
    struct Row {
        int year, month, day;
        double dayNumber;
    } rows[] = {
        {2000, 1, 1, 2451545},    // J2000
        {1899, 12, 31, 2415020},  // the 1900 epoch's day
        {1582, 10, 4, 2299160},   // last Julian day
        {1582, 10, 15, 2299161},  // first Gregorian day, the next day
        {1582, 10, 16, 2299162},  //
        {1000, 2, 29, 2086367},   // a Julian leap day that the Gregorian rule lacks
        {-4712, 1, 1, 0},         // origin of the count (Julian calendar)
        {2024, 2, 29, 2460370},   //
    };
    for (const Row& r : rows) {
        EXPECT_EQ(JulianDayNumber(r.year, r.month, r.day), r.dayNumber)
            << r.year << "-" << r.month << "-" << r.day;
    }
}

TEST(Time, UtFractionOfTheTwelveHourDial) {
    struct Row {
        double hhmm;
        const char* amPm;
        double zone, fraction;
    } rows[] = {
        {12.00, "P.M.", 0, 0.5},                        // noon
        {12.30, "A.M.", 0, 0.5 / 24},                   // 00:30
        {12.30, "P.M.", 0, 12.5 / 24},                  // 12:30
        {11.59, "P.M.", 5, (23 + 59 / 60.0 + 5) / 24},  // carried past midnight UT
        {10.30, "A.M.", -2, 8.5 / 24},                  // east of Greenwich
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(UtFractionOf(r.hhmm, r.amPm, r.zone), r.fraction, 1e-12)
            << r.hhmm << " " << r.amPm;
    }
    EXPECT_GT(UtFractionOf(11.59, "P.M.", 5), 1.0);
}

ChartState MomentAt(int year, int month, int day, float hhmm, const char* amPm, float zone,
                    float longitudeDM, float latitudeDM) {
    ChartState chart;
    chart.Moment.Year = year;
    chart.Moment.Month = month;
    chart.Moment.Day = day;
    chart.Moment.TimeHHMM = hhmm;
    chart.Moment.AmPm = amPm;
    chart.Moment.Zone = zone;
    chart.Moment.LongitudeDM = longitudeDM;
    chart.Moment.LatitudeDM = latitudeDM;
    return chart;
}

TEST(Time, J2000NoonAtGreenwich) {
    ChartState chart = MomentAt(2000, 1, 1, 12.00f, "P.M.", 0, 0, 51.28f);
    ComputeTimeAndAngles(chart);
    EXPECT_EQ(chart.UtFraction, 0.5);
    EXPECT_EQ(chart.DayNumber, 2451545);
    EXPECT_EQ(chart.JulianDay, 2451545.0);
    EXPECT_NEAR(chart.CenturiesT, 1.0, 1e-4);
    // Greenwich mean sidereal time at J2000.0 is 18h 41m 50.5s = 280.4606 degrees.
    EXPECT_NEAR(chart.RamcDegrees, 280.4606, 0.002);
    EXPECT_NEAR(chart.ObliquityDegrees, 23.4393, 0.0005);
    EXPECT_EQ(chart.SiderealTimeText, "18H  41M  50S ");
    // Latitude 51 deg 28' is 51.4667 degrees, not 51.28.
    EXPECT_NEAR(chart.LatitudeRad, DegToRad(51 + 28 / 60.0), 1e-6);
}

TEST(Time, SouthernSiderealTextIsTwelveHoursAheadWithTheSameRamc) {
    ChartState north = MomentAt(2026, 12, 5, 10.30f, "A.M.", 5, 74.00f, 40.43f);
    ChartState south = MomentAt(2026, 12, 5, 10.30f, "A.M.", 5, 74.00f, -40.43f);
    ComputeTimeAndAngles(north);
    ComputeTimeAndAngles(south);
    EXPECT_EQ(north.RamcRad, south.RamcRad);
    int hn = std::stoi(north.SiderealTimeText.substr(0, 2));
    int hs = std::stoi(south.SiderealTimeText.substr(0, 2));
    EXPECT_EQ((hn + 12) % 24, hs);
    EXPECT_EQ(north.SiderealTimeText.substr(2), south.SiderealTimeText.substr(2));
}

double AngleBetween(double a, double b) {
    double d = std::fabs(Norm360(a) - Norm360(b));
    return d > 180 ? 360 - d : d;
}

TEST(Angles, AscendantAndMidheavenAgreeWithTheStandardFormulas) {
    const double eps = DegToRad(23.44);
    double worst = 0;
    for (double latDeg = -66; latDeg <= 66; latDeg += 3) {
        for (double ramcDeg = 0; ramcDeg < 360; ramcDeg += 7.5) {
            const double ramc = DegToRad(ramcDeg), lat = DegToRad(latDeg);
            const double asc = RadToDeg(std::atan2(
                std::cos(ramc), -(std::sin(ramc) * std::cos(eps) + std::tan(lat) * std::sin(eps))));
            const double mc = RadToDeg(std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(eps)));
            worst = std::max(worst, AngleBetween(AscendantOf(ramc, eps, lat), asc));
            worst = std::max(worst, AngleBetween(MidheavenOf(ramc, eps), mc));
        }
    }
    EXPECT_LT(worst, 1e-6);
}

// Altitude (degrees) of the ecliptic point at longitudeDeg for a RAMC, obliquity and latitude.
double EclipticPointAltitude(double longitudeDeg, double ramcDeg, double eps, double lat) {
    const double lon = DegToRad(longitudeDeg);
    const double ra = std::atan2(std::sin(lon) * std::cos(eps), std::cos(lon));
    const double dec = std::asin(std::sin(eps) * std::sin(lon));
    const double hourAngle = DegToRad(ramcDeg) - ra;
    return RadToDeg(std::asin(std::sin(lat) * std::sin(dec) +
                              std::cos(lat) * std::cos(dec) * std::cos(hourAngle)));
}

// The Ascendant is the rising point of the ecliptic: on the horizon, and higher a moment later.
// Beyond the polar circles the formula alone gave the setting point for up to half the RAMCs.
TEST(Angles, AscendantIsOnTheHorizonAndRisingUpTo89Degrees) {
    const double eps = DegToRad(23.435);
    for (double latDeg : {0.0, 45.0, 66.0, 66.6, 70.0, 75.0, 80.0, 85.0, 89.0}) {
        for (double sign : {1.0, -1.0}) {
            const double lat = DegToRad(sign * latDeg);
            int setting = 0;
            for (double ramcDeg = 0.25; ramcDeg < 360; ramcDeg += 1) {
                const double asc = AscendantOf(DegToRad(ramcDeg), eps, lat);
                ASSERT_NEAR(EclipticPointAltitude(asc, ramcDeg, eps, lat), 0, 1e-6)
                    << sign * latDeg << " " << ramcDeg;
                const double later = EclipticPointAltitude(asc, ramcDeg + 0.01, eps, lat);
                if (!(later > 0)) ++setting;
            }
            EXPECT_EQ(setting, 0) << "latitude " << sign * latDeg;
        }
    }
    // RAMC 237.78 at 70 N: the point rising is 59.31, not the 239.31 setting opposite it.
    EXPECT_NEAR(AscendantOf(DegToRad(237.78), eps, DegToRad(70)), 59.31, 0.01);
}

}  // namespace
}  // namespace talvorin
