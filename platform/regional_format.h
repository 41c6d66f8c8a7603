// Regional conventions derived from the system's date and time patterns (the Qt/CLDR pattern
// letters: d day, M month, y year, h/H hour, m minute, s second, a/A/ap/AP the AM/PM designator,
// text in single quotes literal).
#pragma once

#include <string>
#include <string_view>

namespace talvorin {

// 0 = month/day/year, 1 = day/month/year, 2 = year/month/day, by the order of the fields in a
// short date pattern ("M/d/yy" 0, "dd.MM.yyyy" 1, "yyyy-MM-dd" 2).
int DateOrderFromPattern(std::string_view shortDatePattern);

// 1 when a time pattern shows no AM/PM designator (the 24-hour clock), else 0.
int Clock24FromPattern(std::string_view timePattern);

// The pattern with a seconds field after the minutes, with the separator that stands before the
// minutes ("h:mm AP" -> "h:mm:ss AP", "HH.mm" -> "HH.mm.ss"); unchanged when it shows seconds.
std::string PatternWithSeconds(std::string_view timePattern);

// The pattern without its seconds field and the separator before it.
std::string PatternWithoutSeconds(std::string_view timePattern);

// A time of day written with a time pattern: h/hh the hour on the 12-hour dial, H/HH on the
// 24-hour one, m/mm, s/ss, a/ap "am"/"pm" and A/AP "AM"/"PM"; other characters as they are.
std::string FormatTime(int hour, int minute, int second, std::string_view timePattern);

}  // namespace talvorin
