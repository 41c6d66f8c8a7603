/*
 * Tests ApplyTimeStep on a moment shown on a 12-hour dial. It checks that minute, hour and day
 * steps carry across the A.M./P.M. boundary, month and year ends, Julian and Gregorian leap years,
 * and the 1582 calendar reform gap. It also checks that a day forward then back returns every day
 * from 1600 to 1999, and it checks RepeatCount's rounding and limits.
 */
#include "app/time_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvorin {
namespace {

// pm is 1 for P.M., any other value A.M.
struct Moment {
    int year, month, day, hour, minute, pm;
};

// A fixed longitude and event text are set so that every case can check that a step leaves them
// untouched.
EnteredMoment Make(const Moment& m) {
    EnteredMoment e;
    e.Year = m.year;
    e.Month = m.month;
    e.Day = m.day;
    e.Hour = m.hour;
    e.Minute = m.minute;
    e.PmFlag = m.pm == 1;
    e.LongitudeDegrees = 74;
    e.EventText = "Wedding";
    return e;
}

std::string Text(const EnteredMoment& e) {
    char buf[64];
    // Text gives, for example, "2024-05-05 12:00 P.M.", so the date, the dial hour and the flag
    // are compared all at once.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d %s", e.Year, e.Month, e.Day, e.Hour,
                  e.Minute, e.PmFlag ? "P.M." : "A.M.");
    return buf;
}

struct StepCase {
    const char* what;
    Moment from;
    TimeStep step;
    const char* expected;
};

TEST(TimeSteps, CarryAcrossDialMonthYearAndCalendar) {
    using S = TimeStep;
    // On the dial, 12 A.M. is midnight and 12 P.M. is noon. 1500 is a Julian leap year, 1900 and
    // 2100 are not Gregorian leap years, and 4 October 1582 is followed directly by 15 October.
    const std::vector<StepCase> cases = {
        {"minute into the new year",
         {2024, 12, 31, 11, 59, 1},
         S::AddMinute,
         "2025-01-01 12:00 A.M."},
        {"minute back into leap day",
         {2024, 3, 1, 12, 0, 0},
         S::SubMinute,
         "2024-02-29 11:59 P.M."},
        {"no leap day in 2100", {2100, 3, 1, 12, 0, 0}, S::SubMinute, "2100-02-28 11:59 P.M."},
        {"no leap day in 1900", {1900, 3, 1, 3, 0, 1}, S::SubDay, "1900-02-28 03:00 P.M."},
        {"leap day in 2000", {2000, 3, 1, 3, 0, 1}, S::SubDay, "2000-02-29 03:00 P.M."},
        {"Julian leap day in 1500", {1500, 3, 1, 3, 0, 1}, S::SubDay, "1500-02-29 03:00 P.M."},
        {"back a day from 1 March 2023", {2023, 3, 1, 9, 0, 0}, S::SubDay, "2023-02-28 09:00 A.M."},
        {"back a day from 31 March", {2023, 3, 31, 9, 0, 0}, S::SubDay, "2023-03-30 09:00 A.M."},
        {"back a day into the old year", {2024, 1, 1, 9, 0, 0}, S::SubDay, "2023-12-31 09:00 A.M."},
        {"day at the month end", {2023, 4, 30, 9, 0, 0}, S::AddDay, "2023-05-01 09:00 A.M."},
        {"day over leap day", {2024, 2, 28, 9, 0, 0}, S::AddDay, "2024-02-29 09:00 A.M."},
        {"calendar reform forwards", {1582, 10, 4, 9, 0, 0}, S::AddDay, "1582-10-15 09:00 A.M."},
        {"calendar reform back", {1582, 10, 15, 9, 0, 0}, S::SubDay, "1582-10-04 09:00 A.M."},
        {"11 A.M. to noon", {2024, 5, 5, 11, 0, 0}, S::AddHour, "2024-05-05 12:00 P.M."},
        {"noon to 1 P.M.", {2024, 5, 5, 12, 0, 1}, S::AddHour, "2024-05-05 01:00 P.M."},
        {"11 P.M. to midnight", {2024, 5, 5, 11, 0, 1}, S::AddHour, "2024-05-06 12:00 A.M."},
        {"midnight back to 11 P.M.", {2024, 5, 6, 12, 30, 0}, S::SubHour, "2024-05-05 11:30 P.M."},
        {"noon back to 11 A.M.", {2024, 5, 6, 12, 30, 1}, S::SubHour, "2024-05-06 11:30 A.M."},
        {"1 A.M. back to midnight", {2024, 5, 6, 1, 0, 0}, S::SubHour, "2024-05-06 12:00 A.M."},
        {"minute within the hour", {2024, 5, 6, 1, 10, 0}, S::AddMinute, "2024-05-06 01:11 A.M."},
        {"minute back over the hour", {2024, 5, 6, 1, 0, 1}, S::SubMinute, "2024-05-06 12:59 P.M."},
    };
    for (const StepCase& c : cases) {
        EnteredMoment moment = Make(c.from);
        ApplyTimeStep(c.step, moment);
        EXPECT_EQ(Text(moment), c.expected) << c.what;
        // A step changes only the date and time fields.
        EXPECT_EQ(moment.LongitudeDegrees, 74) << c.what;
        EXPECT_EQ(moment.EventText, "Wedding") << c.what;
    }
}

TEST(TimeSteps, ADayForwardAndBackReturnsEveryDayOfFourCenturies) {
    // The loop stops when a step reaches 2000, so its last step goes from 31 December 1999 to 1
    // January 2000.
    EnteredMoment moment = Make({1599, 12, 31, 6, 0, 0});
    int days = 0;
    while (moment.Year < 2000) {
        const EnteredMoment before = moment;
        ApplyTimeStep(TimeStep::AddDay, moment);
        EnteredMoment back = moment;
        ApplyTimeStep(TimeStep::SubDay, back);
        // ASSERT stops at the first day that fails the round trip instead of reporting thousands
        // of failures.
        ASSERT_EQ(Text(back), Text(before));
        ++days;
    }
    EXPECT_EQ(days, 146097 + 1);  // 1600-1999: 400 Gregorian years, plus 31 December 1599
}

TEST(TimeSteps, RepeatCountRoundsHalfToEven) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
    EXPECT_EQ(RepeatCount(2.5f), 2);
    EXPECT_EQ(RepeatCount(3.5f), 4);
    EXPECT_EQ(RepeatCount(1.0f), 1);
    EXPECT_EQ(RepeatCount(0.5f), 0);
    EXPECT_EQ(RepeatCount(0.0f), 0);
    // Negative counts give 0 repeats.
    EXPECT_EQ(RepeatCount(-3.0f), 0);
    // 32767 is the largest signed 16-bit value.
    EXPECT_EQ(RepeatCount(9999999.0f), 32767);  // a 16-bit count, not ten million recasts
}

}  // namespace
}  // namespace talvorin
