/*
 * Checks a cast chart against eight fixed conditions (strictures) and writes the message of each
 * one that holds. Each table entry pairs a capture-free test with its message, and the table's
 * order is the report's order. StricturesThatHold walks the table and keeps the messages of the
 * conditions that hold. StrictureMessage and StrictureHolds look up a single entry by index.
 * WriteStrictures prints a title line, the collected messages and a closing blank line.
 */
#include "reports/strictures.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/numeric.h"

namespace talvorin {

namespace {

// The Via Combusta: 15 Libra up to, not including, 15 Scorpio.
bool InViaCombusta(double longitude) {
    // Libra begins at 180 and Scorpio at 210, so 15 Libra is 195 and 15 Scorpio is 225.
    return longitude >= 195 && longitude < 225;
}

// The lambdas in the table capture nothing, so each one converts to this plain function pointer,
// which lets the whole table be constexpr.
struct Stricture {
    bool (*holds)(const ChartState& chart);
    std::string_view message;
};

double FirstCuspDegree(const ChartState& c) {
    return DegreeInSign(c.ComputedCusps[4]);  // the cusp array starts at the 10th
}

// This returns the raw longitude rather than DegreeInSign, because the check that uses it asks
// which sign the cusp falls in, not how far into it.
double SeventhCusp(const ChartState& c) {
    return c.ComputedCusps[10];
}

// The order of these entries is the order of the report lines, and StrictureCount must equal the
// number of entries or the array will not compile.
constexpr std::array<Stricture, StrictureCount> Strictures{{
    {[](const ChartState& c) { return FirstCuspDegree(c) >= 0 && FirstCuspDegree(c) < 3; },
     "ASCENDANT is early."},
    {[](const ChartState& c) { return FirstCuspDegree(c) >= 27 && FirstCuspDegree(c) < 30; },
     "ASCENDANT is late."},
    {[](const ChartState& c) { return SaturnHouse(c) == 1; }, "SATURN is in the 1st house."},
    {[](const ChartState& c) { return SaturnHouse(c) == 7; }, "SATURN is in the 7th house."},
    // Capricorn or Aquarius on the 7th cusp.
    {[](const ChartState& c) { return SeventhCusp(c) >= 270 && SeventhCusp(c) < 330; },
     "SATURN is the ruler of the 7th house."},
    {[](const ChartState& c) { return DegreeInSign(c.ZodiacLongitude[Moon]) >= 27; },
     "MOON is in later degree."},
    {[](const ChartState& c) { return InViaCombusta(c.ZodiacLongitude[Moon]); },
     "MOON is in Via Combusta."},
    {[](const ChartState& c) { return InViaCombusta(c.ZodiacLongitude[Ascendant]); },
     "ASCENDANT is in Via Combusta."},
}};

}  // namespace

// fmod removes every whole sign at once, so 247.5 gives 7.5. Values below 30 (negatives included),
// as well as NaN and infinity, come back unchanged.
double DegreeInSign(double longitude) {
    // Whole signs taken away at once: a damaged value far out cannot keep a loop going.
    if (longitude >= 30 && std::isfinite(longitude)) return std::fmod(longitude, 30.0);
    return longitude;
}

int SaturnHouse(const ChartState& chart) {
    // Each body has a field ten characters wide, with bodies numbered from 1, and the house number
    // is in the field's first two characters.
    constexpr std::size_t field = (Saturn - 1) * 10;
    // A string too short to hold Saturn's field gives 0, which matches neither the 1st-house nor
    // the 7th-house test.
    if (chart.HousePositions.size() < field + 2) return 0;
    return static_cast<int>(ValueOf(std::string_view(chart.HousePositions).substr(field, 2)));
}

std::string_view StrictureMessage(int index) {
    // at() throws std::out_of_range for any index outside 0..7 instead of reading past the table.
    return Strictures.at(static_cast<std::size_t>(index)).message;
}

bool StrictureHolds(int index, const ChartState& chart) {
    return Strictures.at(static_cast<std::size_t>(index)).holds(chart);
}

std::vector<std::string_view> StricturesThatHold(const ChartState& chart) {
    std::vector<std::string_view> messages;
    for (const Stricture& s : Strictures) {
        if (s.holds(chart)) messages.push_back(s.message);
    }
    return messages;
}

// The title and the blank line are written even when no stricture holds, so the section always has
// the same frame.
void WriteStrictures(const ReportInput& in, ReportWriter& out) {
    out.Emit("  STRICTURES and WARNINGS - ");
    for (std::string_view message : StricturesThatHold(in.Chart)) {
        out.Emit("  " + std::string(message));
    }
    out.EmitBlankLine();
}

}  // namespace talvorin
