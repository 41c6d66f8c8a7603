/*
 * Tests SecondsFieldIsZero across the colon, dot and comma time separators, and tests TickClock's
 * caption (prefix, date and time) and its recast decision. A recast is asked for only when the
 * clock is running and the seconds field reads zero.
 */
#include "app/clock_tick.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(ClockTick, SecondsFieldWithEachSeparator) {
    struct Case {
        const char* time;
        bool zero;
    };
    const Case cases[] = {
        {"10:30:00 PM", true}, {"10:30:01 PM", false}, {"22.30.00", true},
        {"22.30.59", false},   {"22,30,00", true},     {"9:05:00", true},
        {"00:00:01", false},   {"00:15", false},  // no seconds field: never recasts
        {"", false},           {"10:30:0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SecondsFieldIsZero(c.time), c.zero) << c.time;
}

TEST(ClockTick, CaptionAndRecast) {
    RegionalSettings regional;
    const LocalDateTime now{2026, 12, 3, 22, 31, 0};
    const ClockTick running =
        TickClock(" TALVORIN (Tropical zodiac) - ", now, "10:31:00 PM", regional, true);
    EXPECT_EQ(running.caption, " TALVORIN (Tropical zodiac) - 03 Dec 2026     10:31:00 PM");
    EXPECT_TRUE(running.recast);
    EXPECT_FALSE(TickClock("x", now, "10:31:00 PM", regional, false).recast);
    // The same running clock one second later gives no recast.
    EXPECT_FALSE(TickClock("x", now, "10:31:01 PM", regional, true).recast);
}

}  // namespace
}  // namespace talvorin
