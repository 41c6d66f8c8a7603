// The user's name line and the title prefix that heads the window caption and the reports.
#pragma once

#include <string>

namespace talvorin {

// The first line of the file at `path` ("MYNAME" in the working directory); empty when the file
// is missing or unreadable.
std::string ReadUserName(const std::string& path);

// The user's name, " TALVORIN " and the zodiac by option 123: 0 "(Tropical zodiac) - ",
// 1 "(Sidereal zodiac - SVP) - ", 2 "(Sidereal zodiac - Ayanamsa) - ", anything else nothing.
std::string BuildTitlePrefix(const std::string& userNameLine, float zodiacOption);

}  // namespace talvorin
