// What ComputeBodies promises besides the positions themselves: the retrograde marks, the true
// node's single setting, the Earth's heliocentric longitude and the driver's derived bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bodies.h"
#include "engine/moon.h"
#include "engine/time_angles.h"

namespace talvorin {
namespace {

ChartState ChartOnDay(int year, int month, int day) {
    ChartState chart;
    chart.Moment.Year = year;
    chart.Moment.Month = month;
    chart.Moment.Day = day;
    chart.Moment.TimeHHMM = 12.00f;
    chart.Moment.AmPm = "P.M.";
    chart.Moment.LatitudeDM = 40.43f;
    chart.Moment.LongitudeDM = 74.00f;
    ComputeTimeAndAngles(chart);
    chart.TrueNode.reset();
    ComputeBodies(chart);
    return chart;
}

// Neptune crosses 0 Aries forwards in spring 2025 and backwards in autumn 2025: on the day the
// crossing falls between the moment and the next day, the mark follows the motion, not the
// numbers.
TEST(Bodies, RetrogradeMarksAcrossZeroAries) {
    int forwards = 0, backwards = 0;
    for (int month = 3; month <= 11; ++month) {
        for (int day = 1; day <= 30; ++day) {
            const ChartState chart = ChartOnDay(2025, month, day);
            const double now = chart.BodyLongitude[Neptune];
            const double next = chart.NextDayLongitude[Neptune];
            const char mark = chart.RetrogradeMarks[Neptune - 1];
            if (now > 359 && next < 1) {
                ++forwards;
                EXPECT_EQ(mark, ' ') << month << "/" << day;
            } else if (now < 1 && next > 359) {
                ++backwards;
                EXPECT_EQ(mark, 'R') << month << "/" << day;
            }
        }
    }
    EXPECT_GE(forwards, 1);
    EXPECT_GE(backwards, 1);
}

// The next day's longitudes are the positions a cast one day later finds: the same theories with
// the same T (from 1900 or from J2000) and the same additions after the orbit. Pluto's next-day
// place keeps the moment's precession from 1950, a day's precession (0.14") short.
TEST(Bodies, NextDayLongitudesAreTheNextDaysPositions) {
    for (const int year : {1903, 1961, 2019, 2057}) {
        for (const int month : {2, 8}) {
            const ChartState today = ChartOnDay(year, month, 14);
            const ChartState tomorrow = ChartOnDay(year, month, 15);
            for (int body = Sun; body <= Moon; ++body) {
                const double tolerance = body == Pluto ? 0.2 / 3600 : 1e-7;
                double apart =
                    std::fabs(today.NextDayLongitude[body] - tomorrow.BodyLongitude[body]);
                apart = std::fmin(apart, 360 - apart);
                EXPECT_LT(apart, tolerance) << "body " << body << " " << year << "/" << month;
            }
        }
    }
}

TEST(Bodies, SunMoonAndNodesAreNeverMarked) {
    for (int month = 1; month <= 12; ++month) {
        const ChartState chart = ChartOnDay(1987, month, 15);
        for (int body : {Sun, Moon, NorthNode, SouthNode, PartOfFortune, Ascendant, Midheaven})
            EXPECT_EQ(chart.RetrogradeMarks[body - 1], ' ') << body;
        ASSERT_EQ(chart.RetrogradeMarks.size(), static_cast<std::size_t>(BodyCount));
    }
}

TEST(Bodies, TrueNodeComesFromTheMomentsMoonOnly) {
    ChartState chart = ChartOnDay(2003, 7, 4);
    ASSERT_TRUE(chart.TrueNode.has_value());
    EXPECT_DOUBLE_EQ(*chart.TrueNode, MoonPosition(chart.CenturiesT).trueNodeDeg);
    EXPECT_NE(*chart.TrueNode, MoonPosition(chart.CenturiesT + 1.0 / 36525).trueNodeDeg);

    chart.TrueNode = 123.0;  // already set this cast: kept
    ComputeBodies(chart);
    EXPECT_EQ(chart.TrueNode, 123.0);
    EXPECT_DOUBLE_EQ(chart.MeanNode, MoonPosition(chart.CenturiesT).meanNodeDeg);
}

TEST(Bodies, EarthIsOppositeTheSunAndNodesAreOpposite) {
    for (int year : {1912, 1969, 2024, 2058}) {
        const ChartState chart = ChartOnDay(year, 5, 20);
        double apart = std::fabs(chart.HelioLongitude[Sun] - chart.BodyLongitude[Sun]);
        EXPECT_NEAR(apart, 180.0, 0.05) << year;  // the Earth of the inner table, no nutation
        EXPECT_NEAR(
            std::fmod(chart.BodyLongitude[SouthNode] - chart.BodyLongitude[NorthNode] + 360, 360),
            180.0, 1e-9);
        EXPECT_EQ(chart.BodyLongitude[Midheaven], chart.MidheavenLongitude);
        for (int body = Sun; body <= Midheaven; ++body) {
            EXPECT_GE(chart.BodyLongitude[body], 0.0);
            EXPECT_LT(chart.BodyLongitude[body], 360.0);
        }
        // The Sun's declination follows its longitude on the ecliptic.
        EXPECT_NEAR(std::sin(chart.BodyDeclination[Sun] * M_PI / 180),
                    std::sin(chart.BodyLongitude[Sun] * M_PI / 180) *
                        std::sin(chart.ObliquityDegrees * M_PI / 180),
                    1e-6);
    }
}

}  // namespace
}  // namespace talvorin
