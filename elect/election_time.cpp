/*
 * Converts between local civil date-times and a running count of seconds whose days are calendar
 * day numbers, so moments step and compare as plain integers and the calendar is consulted only
 * when a date is read or written. Dates come back by searching JulianDayNumber rather than
 * inverting it, and the parsing and entered-data helpers go through the same pair of conversions.
 */
#include "elect/election_time.h"

#include <cstdio>

#include "common/calendar.h"
#include "engine/time_angles.h"

namespace talvorin {

namespace {

// Rounds toward minus infinity, unlike /: FloorDiv(-1, 86400) is -1, so the second before day 0 is
// day -1 at 86399 seconds.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

long long DayNumberOfDate(int year, int month, int day) {
    return static_cast<long long>(JulianDayNumber(year, month, day));
}

}  // namespace

LocalSeconds ToLocalSeconds(const LocalDateTime& local) {
    return DayNumberOfDate(local.year, local.month, local.day) * SecondsPerDay +
           local.hour * 3600LL + local.minute * 60LL + local.second;
}

long long DayNumberOf(LocalSeconds moment) {
    return FloorDiv(moment, SecondsPerDay);
}

int SecondsIntoDay(LocalSeconds moment) {
    return static_cast<int>(moment - DayNumberOf(moment) * SecondsPerDay);
}

LocalDateTime ToLocalDateTime(LocalSeconds moment) {
    const long long dayNumber = DayNumberOf(moment);
    // The year from the mean year (day number 1721426 is 1 January of year 1), then corrected
    // by the calendar itself, which also covers the Julian-Gregorian change.
    int year = static_cast<int>(FloorDiv((dayNumber - 1721426) * 100, 36525)) + 1;
    while (DayNumberOfDate(year, 1, 1) > dayNumber) --year;
    while (DayNumberOfDate(year + 1, 1, 1) <= dayNumber) ++year;
    // The month is the last one whose first day is not after the day number.
    int month = 12;
    while (month > 1 && DayNumberOfDate(year, month, 1) > dayNumber) --month;
    LocalDateTime local;
    local.year = year;
    local.month = month;
    // Counted through the calendar, so the ten days that 1582 never had are skipped.
    for (local.day = 1; local.day < DaysInMonth(month, year); ++local.day) {
        // Stops at the first valid day that reaches the day number, or at the month's last day
        // when the loop bound is reached first.
        if (IsValidDate(year, month, local.day) &&
            DayNumberOfDate(year, month, local.day) >= dayNumber)
            break;
    }
    const int seconds = SecondsIntoDay(moment);
    local.hour = seconds / 3600;
    local.minute = seconds / 60 % 60;
    local.second = seconds % 60;
    return local;
}

std::string IsoText(LocalSeconds moment) {
    const LocalDateTime t = ToLocalDateTime(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::optional<LocalSeconds> ParseIsoMoment(std::string_view text) {
    LocalDateTime t;
    int consumed = 0;
    // sscanf needs a terminated string, which a string_view need not be, hence the copy.
    const std::string copy(text);
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &t.year, &t.month, &t.day,
                                   &t.hour, &t.minute, &consumed);
    // %n records how many characters matched; texts shorter than the minute form's 16 characters
    // are refused.
    if (fields != 5 || copy.size() < 16) return std::nullopt;
    // Anything after the minutes has to be a colon and seconds that reach the end of the text, so
    // "2027-03-04T09:12Z" is refused.
    if (static_cast<std::size_t>(consumed) != copy.size()) {
        int more = 0;
        if (copy[static_cast<std::size_t>(consumed)] != ':' ||
            std::sscanf(copy.c_str() + consumed, ":%2d%n", &t.second, &more) != 1 ||
            static_cast<std::size_t>(consumed + more) != copy.size())
            return std::nullopt;
    }
    if (!IsValidDate(t.year, t.month, t.day) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return ToLocalSeconds(t);
}

EnteredMoment EnteredAt(LocalSeconds moment, const EnteredMoment& place) {
    const LocalDateTime t = ToLocalDateTime(moment);
    EnteredMoment entered = place;
    entered.Year = t.year;
    entered.Month = t.month;
    entered.Day = t.day;
    entered.Minute = t.minute;
    // The 24-hour hour goes to the entered twelve-hour form with PmFlag set from 12:00 on; the
    // seconds are not carried.
    entered.PmFlag = t.hour >= 12;
    entered.Hour = TwelveHourDial(t.hour);
    return entered;
}

LocalSeconds MomentOfEntered(const EnteredMoment& entered) {
    LocalDateTime t;
    t.year = entered.Year;
    t.month = entered.Month;
    t.day = entered.Day;
    // Back to 24 hours: Hour 12 gives 12 with PmFlag and 0 without; Hour 3 with PmFlag gives 15.
    t.hour = entered.Hour % 12 + (entered.PmFlag ? 12 : 0);
    t.minute = entered.Minute;
    return ToLocalSeconds(t);
}

}  // namespace talvorin
