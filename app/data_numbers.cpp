#include "app/data_numbers.h"

#include <charconv>
#include <limits>

namespace talvorin {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A short, printable excerpt of a bad field for the message, in quotes when asked.
std::string Excerpt(std::string_view field, bool quoted) {
    std::string out;
    if (quoted) out.push_back('"');
    for (char c : field.substr(0, 20)) {
        out.push_back(c >= ' ' && c <= '~' ? c : '?');
    }
    if (field.size() > 20) out.append("...");
    if (quoted) out.push_back('"');
    return out;
}

// The number that fills the whole field (blanks already trimmed); an empty field is 0. A number
// too large for a double comes back as infinity, which no range accepts.
bool ParseField(std::string_view field, double& value) {
    value = 0;
    if (field.empty()) return true;
    bool negative = field[0] == '-';
    if (field[0] == '+' || field[0] == '-') field.remove_prefix(1);  // from_chars takes no '+'
    // from_chars would also take "inf" and "nan": a number starts with a digit or a point.
    if (field.empty() || !((field[0] >= '0' && field[0] <= '9') || field[0] == '.')) return false;
    const char* last = field.data() + field.size();
    auto [end, ec] = std::from_chars(field.data(), last, value);
    if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range)) return false;
    if (ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    if (negative) value = -value;
    return true;
}

}  // namespace

DataNumbers ParseDataNumbers(std::string_view text, std::size_t maxRecords, std::size_t perRecord,
                             bool (*fits)(double)) {
    const std::size_t maxValues = maxRecords * perRecord;
    DataNumbers result;
    std::size_t pos = 0;
    std::size_t line = 1;
    auto fail = [&](const std::string& what) {
        result.error = "line " + std::to_string(line) + ": " + what;
        return result;
    };
    while (pos < text.size()) {
        // One field: up to the next comma or line end.
        std::size_t end = pos;
        while (end < text.size() && text[end] != ',' && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        std::size_t a = pos, b = end;
        while (a < b && IsBlank(text[a])) ++a;
        while (b > a && IsBlank(text[b - 1])) --b;
        std::string_view field = text.substr(a, b - a);
        // An empty field counts (as 0) only before a comma: a blank line or the blank rest of a
        // line after its last comma adds nothing.
        bool beforeComma = end < text.size() && text[end] == ',';
        if (!field.empty() || beforeComma) {
            double value = 0;
            if (!ParseField(field, value)) return fail(Excerpt(field, true) + " is not a number");
            if (!fits(value)) return fail(Excerpt(field, false) + " is out of range");
            if (result.values.size() >= maxValues) {
                return fail("more than " + std::to_string(maxRecords) +
                            (perRecord == 1 ? " numbers" : " records"));
            }
            result.values.push_back(value);
        }
        pos = end;
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        ++line;
    }
    if (result.values.size() % perRecord != 0) {
        --line;
        return fail("the last record is incomplete");
    }
    return result;
}

}  // namespace talvorin
