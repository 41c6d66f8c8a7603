#include "engine/house_positions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/numeric.h"

namespace talvorin {

namespace {

// A tenth of an arc-second: a body exactly on a cusp falls into the house beginning there.
constexpr double CuspNudgeDeg = 1.0 / 36000.0;

bool InHouse(double x, double start, double end) {
    if (start < end) return start <= x && x < end;
    if (start > end) return x >= start || x < end;  // the house spans 0 Aries
    return false;
}

// Sign differences (Moon's sign against the other's) that make a Ptolemaic aspect.
bool SignsInAspect(int moonSign, int otherSign) {
    switch (std::abs(moonSign - otherSign)) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 6:
        case 8:
        case 9:
        case 10:
            return true;
        default:
            return false;
    }
}

bool CountsForVoid(int body, const ProgramOptions& options) {
    switch (body) {
        case Moon:
        case NorthNode:
        case SouthNode:
        case Ascendant:
        case Midheaven:
            return false;
        case PartOfFortune:
            return options[8] != 0;
        default:
            return true;
    }
}

// Reduced below 30 as repeated subtraction of 30 would leave it.
double DegreeInSign(double longitude) {
    return longitude >= 30 ? std::fmod(longitude, 30.0) : longitude;
}

int SignNumber(double longitude) {
    return static_cast<int>(Int(longitude / 30.0)) + 1;
}

}  // namespace

void AssignHouses(ChartState& chart) {
    std::string& positions = chart.HousePositions;
    positions.resize(10 * BodyCount, ' ');
    for (int c = 1; c <= 12; ++c) {
        const double start = chart.CuspLongitude[c];
        const double end = chart.CuspLongitude[c == 12 ? 1 : c + 1];
        for (int j = 1; j <= BodyCount; ++j) {
            const std::size_t field = static_cast<std::size_t>(10 * (j - 1));
            positions.replace(field + 4, 6, " HOUSE");
            if (InHouse(chart.BodyLongitude[j] + CuspNudgeDeg, start, end)) {
                positions.replace(field, 4, HouseLabels + 4 * (c - 1), 4);
            }
        }
    }
}

int SunHouseNumber(const ChartState& chart) {
    return static_cast<int>(ValueOf(chart.HousePositions.substr(0, 2)));
}

void TestMoonVoid(ChartState& chart, const ProgramOptions& options) {
    chart.MoonVoid = false;
    // Bodies ordered by degree within their sign, as an exchange sort leaves them.
    std::array<int, BodyCount + 1> order{};
    std::array<double, BodyCount + 1> degree{};
    for (int i = 1; i <= BodyCount; ++i) {
        order[i] = i;
        degree[i] = DegreeInSign(chart.ZodiacLongitude[i]);
    }
    for (int i = 1; i < BodyCount; ++i) {
        for (int j = i + 1; j <= BodyCount; ++j) {
            if (degree[j] < degree[i]) {
                std::swap(degree[i], degree[j]);
                std::swap(order[i], order[j]);
            }
        }
    }
    int moonPlace = 1;
    while (order[moonPlace] != Moon) ++moonPlace;

    const int moonSign = SignNumber(chart.ZodiacLongitude[Moon]);
    for (int k = moonPlace + 1; k <= BodyCount; ++k) {
        const int body = order[k];
        if (!CountsForVoid(body, options)) continue;
        if (SignsInAspect(moonSign, SignNumber(chart.ZodiacLongitude[body]))) return;
    }
    chart.MoonVoid = true;
}

}  // namespace talvorin
