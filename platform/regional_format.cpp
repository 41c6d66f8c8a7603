/*
 * Reads and rewrites date and time patterns. FirstLetter finds a letter's first position outside
 * quoted text, and the order, clock and seconds helpers compare or splice around those positions.
 * FormatTime walks the pattern in runs of equal characters, so a run's length sets a number's
 * zero-padded width.
 */
#include "platform/regional_format.h"
#include "common/calendar.h"

#include <cctype>

namespace talvorin {

namespace {

// Calls visit(index, letter) for every pattern letter outside quoted literals.
template <typename Visit>
void ForEachPatternLetter(std::string_view pattern, Visit visit) {
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted) visit(i, c);
    }
}

std::size_t FirstLetter(std::string_view pattern, char lower, char upper) {
    std::size_t found = std::string_view::npos;
    ForEachPatternLetter(pattern, [&](std::size_t i, char c) {
        if (found == std::string_view::npos && (c == lower || c == upper)) found = i;
    });
    return found;
}

}  // namespace

int DateOrderFromPattern(std::string_view pattern) {
    const std::size_t day = FirstLetter(pattern, 'd', 'd');
    const std::size_t month = FirstLetter(pattern, 'M', 'M');
    const std::size_t year = FirstLetter(pattern, 'y', 'y');
    // A missing field is npos, the largest size_t, so it sorts after every present one. In
    // "yyyy-MM-dd" year 0 comes before month 5 and day 8, hence 2. In "dd.MM.yyyy" day 0 comes
    // before month 3, hence 1.
    if (year < day && year < month) return 2;
    if (day < month) return 1;
    // Month before day gives 0, and so does a pattern with none of the three fields, since npos <
    // npos is false.
    return 0;
}

int Clock24FromPattern(std::string_view pattern) {
    return FirstLetter(pattern, 'a', 'A') == std::string_view::npos ? 1 : 0;
}

std::string PatternWithSeconds(std::string_view pattern) {
    if (FirstLetter(pattern, 's', 's') != std::string_view::npos) return std::string(pattern);
    const std::size_t minute = FirstLetter(pattern, 'm', 'm');
    if (minute == std::string_view::npos) return std::string(pattern);
    std::size_t end = minute;
    while (end < pattern.size() && pattern[end] == 'm') ++end;
    // The separator is the character before the minutes, or ':' when the pattern begins with them.
    // "h:mm AP" has minute 2 and end 4, giving "h:mm" + ":ss" + " AP".
    const char separator = minute > 0 ? pattern[minute - 1] : ':';
    std::string result(pattern.substr(0, end));
    result += separator;
    result += "ss";
    result += pattern.substr(end);
    return result;
}

std::string PatternWithoutSeconds(std::string_view pattern) {
    const std::size_t second = FirstLetter(pattern, 's', 's');
    if (second == std::string_view::npos) return std::string(pattern);
    std::size_t end = second;
    while (end < pattern.size() && pattern[end] == 's') ++end;
    // One character before the seconds goes with them as their separator. "HH.mm.ss" has second 6,
    // begin 5 and end 8, leaving "HH.mm".
    const std::size_t begin = second > 0 ? second - 1 : second;
    return std::string(pattern.substr(0, begin)) + std::string(pattern.substr(end));
}

std::string FormatTime(int hour, int minute, int second, std::string_view pattern) {
    const int dial = TwelveHourDial(hour);
    std::string out;
    auto number = [&out](int value, std::size_t width) {
        std::string digits = std::to_string(value);
        // Zeros pad only up to the run length and a longer number is not cut, so "m" at minute 45
        // gives "45".
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        out += digits;
    };
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == '\'') {
            quoted = !quoted;
            i += 1;
            continue;
        }
        // Inside quotes characters are copied one at a time, so the run counted above is not used.
        if (quoted) {
            out += c;
            i += 1;
            continue;
        }
        switch (c) {
            case 'h':
                number(dial, run);
                break;
            case 'H':
                number(hour, run);
                break;
            case 'm':
                number(minute, run);
                break;
            case 's':
                number(second, run);
                break;
            case 'a':
            case 'A': {
                const bool pm = hour >= 12;
                out += (c == 'A') ? (pm ? "PM" : "AM") : (pm ? "pm" : "am");
                // "ap"/"AP" is one designator.
                if (i + 1 < pattern.size() && (pattern[i + 1] == 'p' || pattern[i + 1] == 'P')) {
                    // An 'a' or 'A' followed by 'p' or 'P' consumes both characters. "aa" resets
                    // the run to 1 and so prints "am" twice.
                    run = 2;
                } else {
                    run = 1;
                }
                break;
            }
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace talvorin
