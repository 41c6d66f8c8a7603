// The civil calendar of the program: Julian before 15 October 1582, Gregorian from then on, as
// the engine's day numbers count it; and the "dd mmm yyyy" date text.
#pragma once

#include <string>

#include "common/regional.h"

namespace talvorin {

// The hour of the 12-hour dial (12, 1 ... 11) for an hour of the day (0 ... 23).
constexpr int TwelveHourDial(int hour24) {
    return hour24 % 12 == 0 ? 12 : hour24 % 12;
}

// Leap year by the Julian rule up to 1582, by the Gregorian rule after it.
bool IsLeapYear(int year);
// Days in month 1..12 of the year (February by IsLeapYear); 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// A date exists in the calendar: month 1..12, day 1..DaysInMonth (5-14 October 1582 never
// existed).
bool IsValidDate(int year, int month, int day);
// "dd mmm yyyy": two-digit day, the month's abbreviated regional name, four-digit year.
std::string FormatDateDdMmmYyyy(int day, int month, int year, const RegionalSettings& regional);

}  // namespace talvorin
