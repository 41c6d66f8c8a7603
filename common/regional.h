// The regional conventions the program reads: date order, 24-hour clock, month names, decimal
// separator. Filled by the platform from the system locale; defaults are the United States'.
#pragma once

#include <array>
#include <string>

namespace talvorin {

struct RegionalSettings {
    int DateOrder = 0;  // 0 = month/day/year, 1 = day/month/year, 2 = year/month/day
    int Clock24 = 0;    // 1 = the 24-hour clock
    char DecimalSeparator = '.';
    // Abbreviated month names, index 1..12 ("Jan" ... "Dec" by default).
    std::array<std::string, 13> MonthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

// A moment of the local civil clock, as the platform's clock reports "now".
struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;  // hour 0-23

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace talvorin
