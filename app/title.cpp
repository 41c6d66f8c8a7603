#include "app/title.h"

#include "common/text_file.h"

namespace talvorin {

namespace {
// A name line is one line of text; a huge file is not a name.
constexpr std::size_t MaxNameFileBytes = 64 * 1024;
}  // namespace

std::string ReadUserName(const std::string& path) {
    const FileText file = ReadWholeFile(path, MaxNameFileBytes);
    if (!file.ok()) return "";
    const std::vector<std::string> lines = SplitLines(file.content);
    return lines.empty() ? std::string() : lines.front();
}

std::string BuildTitlePrefix(const std::string& userNameLine, float zodiacOption) {
    std::string prefix = userNameLine + " TALVORIN ";
    if (zodiacOption == 0) prefix += "(Tropical zodiac) - ";
    if (zodiacOption == 1) prefix += "(Sidereal zodiac - SVP) - ";
    if (zodiacOption == 2) prefix += "(Sidereal zodiac - Ayanamsa) - ";
    return prefix;
}

}  // namespace talvorin
