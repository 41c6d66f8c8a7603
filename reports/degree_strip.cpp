// The last section of the Basics report: the bodies in critical degrees, then the degree strip
// that sets the bodies side by side by their degree within the sign.
#include <string>
#include <vector>

#include "common/angles.h"
#include "common/numeric.h"
#include "common/zodiac_position.h"
#include "reports/basics_sections.h"
#include "reports/name_tables.h"
#include "reports/report_names.h"
#include "reports/special_degrees.h"

namespace talvorin {

namespace {

constexpr int LineWidth = 90;  // 3 characters for each of the 30 degrees
constexpr int LinesPerRow = 5;
constexpr int RowWidth = LineWidth * LinesPerRow;
// A row for every body that can stand in one degree, so a crowded degree never runs out of rows.
constexpr int RowCount = BodyCount;

void WriteCriticalDegrees(const ReportInput& in, ReportWriter& out) {
    std::string line = "  In Critical Degrees:  ";
    for (int body = Sun; body <= Moon; ++body) {
        if (InCriticalDegree(in.Chart.ZodiacLongitude[static_cast<std::size_t>(body)]))
            line += in.Chart.BodyNames[static_cast<std::size_t>(body)] + " ";
    }
    out.Emit(line);
}

// The last two characters of a number's text with its leading blank: " 5", "12".
std::string TwoDigits(int n) {
    const std::string text = Str(n);
    return text.substr(text.size() - 2);
}

// The bodies by degree within the sign, by exchange (equal keys are swapped too).
std::vector<int> StripOrder(const ReportInput& in) {
    std::vector<int> order(BodyCount + 1);
    std::vector<double> key(BodyCount + 1);
    for (int i = 1; i <= BodyCount; ++i) {
        double d = Norm360(in.Chart.ZodiacLongitude[static_cast<std::size_t>(i)]);
        while (d >= 30) d -= 30;
        order[static_cast<std::size_t>(i)] = i;
        key[static_cast<std::size_t>(i)] = d;
    }
    for (std::size_t i = 1; i < BodyCount; ++i) {
        for (std::size_t j = i + 1; j <= BodyCount; ++j) {
            if (key[j] <= key[i]) std::swap(key[i], key[j]), std::swap(order[i], order[j]);
        }
    }
    return order;
}

std::string StripLabel(int body) {
    if (body == PartOfFortune) return "PF";
    if (body == NorthNode) return "NN";
    return std::string(ShortBodyNames[static_cast<std::size_t>(body)].substr(0, 2));
}

// The grid of rows; a body goes into the first row whose column at its degree is free.
std::string BuildGrid(const ReportInput& in) {
    std::string grid(static_cast<std::size_t>(RowWidth * RowCount), ' ');
    auto put = [&grid](int row, int line, int column, std::string_view text) {
        const auto at = static_cast<std::size_t>(row * RowWidth + line * LineWidth + column);
        grid.replace(at, text.size(), text);
    };
    for (int body : StripOrder(in)) {
        if (body == 0 || body == SouthNode || !HasReportedPosition(in.Chart, body)) continue;
        const SplitLongitudeResult p =
            SplitLongitude(in.Chart.ZodiacLongitude[static_cast<std::size_t>(body)]);
        const int column = 3 * p.DegreeInSign;  // 0-based
        int row = 0;
        while (row < RowCount && grid[static_cast<std::size_t>(row * RowWidth + column)] != ' ')
            ++row;
        if (row == RowCount) continue;
        put(row, 0, column, StripLabel(body));
        put(row, 1, column, TwoDigits(p.DegreeInSign));
        put(row, 2, column, SignAbbreviation(p.SignNumber).substr(0, 2));
        put(row, 3, column, TwoDigits(p.MinuteOfDegree));
        const auto markIndex = static_cast<std::size_t>(body - 1);
        const char mark =
            markIndex < in.SavedRetrogradeMarks.size() ? in.SavedRetrogradeMarks[markIndex] : ' ';
        put(row, 4, column + 1, std::string(1, mark));
    }
    return grid;
}

void WriteDegreeStrip(const ReportInput& in, ReportWriter& out) {
    const std::string grid = BuildGrid(in);
    std::string heading = "  ";
    for (int degree = 0; degree < 30; ++degree) {
        heading += degree < 10 ? "0" : "";
        heading += std::to_string(degree) + " ";
    }
    out.Emit(heading);
    for (int row = 0; row < RowCount; ++row) {
        const auto start = static_cast<std::size_t>(row * RowWidth);
        if (grid.find_first_not_of(' ', start) == std::string::npos) break;
        for (int line = 0; line < LinesPerRow; ++line)
            out.Emit("  " +
                     grid.substr(start + static_cast<std::size_t>(line * LineWidth), LineWidth));
    }
}

}  // namespace

void WriteCriticalDegreesAndStrip(const ReportInput& in, ReportWriter& out) {
    WriteCriticalDegrees(in, out);
    WriteDegreeStrip(in, out);
}

}  // namespace talvorin
