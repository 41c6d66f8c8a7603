/*
 * Implements the program's calendar: Julian leap years through 1582, Gregorian after, the dropped
 * October 1582 days refused, and dates written with regional month names.
 */
#include "common/calendar.h"

#include <cstdio>

namespace talvorin {

bool IsLeapYear(int year) {
    // So 1500 is a leap year here, while 1700 is not.
    if (year <= 1582) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year) {
    static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return (month == 2 && IsLeapYear(year)) ? 29 : days[month];
}

bool IsValidDate(int year, int month, int day) {
    if (day < 1 || day > DaysInMonth(month, year)) return false;
    return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

std::string FormatDateDdMmmYyyy(int day, int month, int year, const RegionalSettings& regional) {
    // A month outside 1..12 gives an empty name instead of an out-of-range index.
    const std::string& name =
        (month >= 1 && month <= 12) ? regional.MonthNames[static_cast<std::size_t>(month)] : "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d %s %04d", day, name.c_str(), year);
    return buf;
}

}  // namespace talvorin
