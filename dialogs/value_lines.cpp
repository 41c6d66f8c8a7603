#include "dialogs/value_lines.h"

#include <algorithm>
#include <limits>

#include "common/numeric.h"

namespace talvorin {

namespace {

// A field such as "9E99" lies beyond single precision: it saturates instead of overflowing.
float ToSingle(double value) {
    constexpr double highest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -highest, highest));
}

}  // namespace

std::vector<float> ParseValueLines(std::string_view text, int maxLines) {
    std::vector<float> values;
    std::size_t start = 0;
    while (start < text.size() && static_cast<int>(values.size()) < maxLines) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end == start) break;  // the first empty line ends the table
        std::string_view field = text.substr(start, std::min(end - start, ValueFieldWidth));
        values.push_back(ToSingle(ValueOf(field)));
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return values;
}

}  // namespace talvorin
