/*
 * Checks the pattern helpers that turn a locale's date and time patterns into settings and text:
 * the field order of a short date, whether the clock is 24-hour, adding or dropping seconds, and
 * formatting an hour, minute and second with a pattern.
 */
#include "platform/regional_format.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(RegionalFormat, DateOrderFromShortDatePatterns) {
    // The order codes follow the patterns: 0 for month first, 1 for day first, 2 for year first.
    EXPECT_EQ(DateOrderFromPattern("M/d/yy"), 0);
    EXPECT_EQ(DateOrderFromPattern("dd/MM/yyyy"), 1);
    EXPECT_EQ(DateOrderFromPattern("dd.MM.yy"), 1);
    EXPECT_EQ(DateOrderFromPattern("yyyy-MM-dd"), 2);
    EXPECT_EQ(DateOrderFromPattern("y/M/d"), 2);
    EXPECT_EQ(DateOrderFromPattern("'day' M/d/yy"), 0);  // quoted text is no field
}

TEST(RegionalFormat, TwentyFourHourClockHasNoDesignator) {
    EXPECT_EQ(Clock24FromPattern("h:mm AP"), 0);
    EXPECT_EQ(Clock24FromPattern("h:mm a"), 0);
    EXPECT_EQ(Clock24FromPattern("HH:mm"), 1);
    EXPECT_EQ(Clock24FromPattern("H.mm 'Uhr'"), 1);  // quoted letters are text
}

TEST(RegionalFormat, SecondsAddedAndRemoved) {
    EXPECT_EQ(PatternWithSeconds("h:mm AP"), "h:mm:ss AP");
    EXPECT_EQ(PatternWithSeconds("HH.mm"), "HH.mm.ss");
    EXPECT_EQ(PatternWithSeconds("HH:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(PatternWithoutSeconds("h:mm:ss AP"), "h:mm AP");
    EXPECT_EQ(PatternWithoutSeconds("HH:mm"), "HH:mm");
}

TEST(RegionalFormat, FormatTime) {
    EXPECT_EQ(FormatTime(22, 30, 0, "h:mm:ss AP"), "10:30:00 PM");
    // Hour 0 shows as 12 AM and hour 12 as 12 pm; the designator's case follows AP or ap in the
    // pattern.
    EXPECT_EQ(FormatTime(0, 5, 9, "h:mm:ss AP"), "12:05:09 AM");
    EXPECT_EQ(FormatTime(12, 0, 0, "hh:mm ap"), "12:00 pm");
    EXPECT_EQ(FormatTime(7, 3, 1, "HH.mm.ss"), "07.03.01");
    EXPECT_EQ(FormatTime(7, 3, 1, "H 'h' m"), "7 h 3");
}

}  // namespace
}  // namespace talvorin
