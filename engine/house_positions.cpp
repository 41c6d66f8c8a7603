#include "engine/house_positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/angles.h"
#include "common/numeric.h"
#include "engine/time_angles.h"

namespace talvorin {

namespace {

bool InHouse(double x, double start, double end) {
    if (start < end) return start <= x && x < end;
    if (start > end) return x >= start || x < end;  // the house spans 0 Aries
    return false;
}

// The cusp index (1..12) of the house whose arc holds x, 0 for none. Where arcs overlap
// (cusps out of order) the last index wins, as labelling the houses in index order leaves it.
int HouseHolding(const CuspArray& cusps, double x) {
    for (int c = 12; c >= 1; --c) {
        if (InHouse(x, cusps[c], cusps[c == 12 ? 1 : c + 1])) return c;
    }
    return 0;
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

bool CountsForVoid(int body, const ChartState& chart, const ProgramOptions& options) {
    switch (body) {
        case Moon:
        case NorthNode:
        case SouthNode:
        case Ascendant:
        case Midheaven:
            return false;
        case PartOfFortune:
            return options[OptionName::VoidMoonCountsFortune] != 0;
        case Chiron:
            return chart.ChironKnown;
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
    for (int j = 1; j <= BodyCount; ++j) {
        char* field = positions.data() + 10 * (j - 1);
        // A body on no house's arc (damaged cusps) keeps the label it had.
        const int cusp = HouseHolding(chart.CuspLongitude, chart.BodyLongitude[j] + CuspNudgeDeg);
        if (cusp != 0) std::copy_n(HouseLabels + 4 * (cusp - 1), 4, field);
        std::copy_n(" HOUSE", 6, field + 4);
    }
}

bool SunBelowHorizon(const ChartState& chart) {
    const double asc = chart.AscendantLongitude;
    // Nudged as in AssignHouses: the Sun exactly on the Ascendant counts as below.
    const bool followsAscendant = Norm360(chart.BodyLongitude[Sun] + CuspNudgeDeg - asc) < 180.0;
    // The point a quadrant after the Ascendant is the lowest or the highest of the ecliptic.
    const bool followingHalfBelow =
        EclipticAltitudeSine(asc + 90.0, chart.RamcRad, chart.ObliquityRad, chart.LatitudeRad) < 0;
    return followsAscendant == followingHalfBelow;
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
        if (!CountsForVoid(body, chart, options)) continue;
        if (SignsInAspect(moonSign, SignNumber(chart.ZodiacLongitude[body]))) return;
    }
    chart.MoonVoid = true;
}

}  // namespace talvorin
