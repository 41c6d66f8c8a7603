/*
 * Tests SetMomentToNow. It checks that a 24-hour clock reading becomes the 12-hour dial with a
 * P.M. flag. It also checks that the home place comes from options 19 to 24, while the zone and
 * zone name come from the clock reading.
 */
#include "app/present_moment.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(PresentMoment, TwelveHourDialFromTheHour) {
    struct Case {
        int hour, dial, pm;
    };
    // Hour 0 is 12 A.M. and hour 12 is 12 P.M.; hour 13 shows 1 with the P.M. flag set.
    const Case cases[] = {{0, 12, 0}, {1, 1, 0}, {11, 11, 0}, {12, 12, 1}, {13, 1, 1}, {23, 11, 1}};
    for (const Case& c : cases) {
        EnteredMoment m;
        // The clock reading holds a local date and time, the zone in force and the zone's name;
        // the options are all defaults here.
        SetMomentToNow({{2026, 12, 13, c.hour, 15, 42}, 5, ""}, ProgramOptions{}, m);
        EXPECT_EQ(m.Hour, c.dial) << c.hour;
        EXPECT_EQ(m.PmFlag, c.pm == 1) << c.hour;
        EXPECT_EQ(m.Minute, 15);
    }
}

TEST(PresentMoment, HomePlaceFromTheOptions) {
    ProgramOptions options;
    options[18] = 5;
    options[19] = 73.5f;  // rounds half to even: 74 ... 73.5 -> 74
    options[20] = 59;
    options[21] = -1;  // East
    options[22] = 40;
    options[23] = 42.5f;  // -> 42
    options[24] = -1;     // South
    EnteredMoment m;
    m.EventText = "old";
    SetMomentToNow({{2024, 2, 29, 9, 5, 0}, 4, "America/New_York"}, options, m);
    // Any previous event text is replaced with "Now".
    EXPECT_EQ(m.EventText, "Now");
    EXPECT_EQ(m.Year, 2024);
    EXPECT_EQ(m.Month, 2);
    EXPECT_EQ(m.Day, 29);
    // The zone in force at the home place, not option 18's.
    EXPECT_EQ(m.Zone, 4.0f);
    EXPECT_EQ(m.ZoneName, "America/New_York");
    EXPECT_EQ(m.LongitudeDegrees, 74);
    EXPECT_EQ(m.LongitudeMinutes, 59);
    EXPECT_FALSE(m.WestFlag);
    EXPECT_EQ(m.LatitudeDegrees, 40);
    EXPECT_EQ(m.LatitudeMinutes, 42);
    EXPECT_TRUE(m.SouthFlag);

    // Zero in options 21 and 24 means West and North.
    options[21] = 0;
    options[24] = 0;
    SetMomentToNow({{2024, 2, 29, 9, 5, 0}, 5, ""}, options, m);
    EXPECT_TRUE(m.WestFlag);
    EXPECT_FALSE(m.SouthFlag);
}

}  // namespace
}  // namespace talvorin
