/*
 * Builds the main window's caption on each clock tick and decides whether the running clock
 * recasts, by reading the seconds field after the time text's second separator.
 */
#include "app/clock_tick.h"

#include "common/calendar.h"

namespace talvorin {

bool SecondsFieldIsZero(std::string_view t) {
    std::size_t first = std::string_view::npos;
    char separator = ',';
    for (char candidate : {':', '.', ','}) {
        first = t.find(candidate);
        if (first != std::string_view::npos) {
            separator = candidate;
            break;
        }
    }
    if (first == std::string_view::npos) return false;
    const std::size_t second = t.find(separator, first + 1);
    if (second == std::string_view::npos) return false;
    // For "14:05:00" the separator is ':', found at 2 and 5, and the two characters from 6 read
    // "00"; a seconds field cut to one character never matches.
    return t.substr(second + 1, 2) == "00";
}

ClockTick TickClock(const std::string& titlePrefix, const LocalDateTime& now,
                    const std::string& timeText, const RegionalSettings& regional,
                    bool clockRunning) {
    ClockTick tick;
    tick.caption = titlePrefix + FormatDateDdMmmYyyy(now.day, now.month, now.year, regional) +
                   "     " + timeText;
    tick.recast = clockRunning && SecondsFieldIsZero(timeText);
    return tick;
}

}  // namespace talvorin
