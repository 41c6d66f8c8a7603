/*
 * Tests the chart's zodiac longitudes against fixed rules: the north node's whole degree, the
 * cusps of each planet's house of joy, the span between Mars and Saturn, a list of star windows
 * and eight critical ranges per quadrant. Each function reads ChartState directly and returns
 * bodies in the order its loop visits them. Only the star list is kept between calls, as a static.
 * The fateful-degree and star tests skip both nodes, and every test except the joys and
 * besiegement skips an unknown Chiron.
 */
#include "reports/special_degrees.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "reports/dignities.h"
#include "reports/report_names.h"

namespace talvorin {

namespace {

constexpr std::string_view Algol = "ALGOL";
// Kept apart so ConjunctStar can build Algol's window from the orb option; the From and To stored
// for Algol are never used.
constexpr double AlgolLongitude = 56.03;

// The planets tested for their joy, in the order of the line.
constexpr std::array<int, 7> JoyOrder = {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn};

// BesiegedBodies returns the bodies it finds in this order.
constexpr std::array<int, 6> BesiegeableBodies = {Sun,     Mercury, Venus,
                                                  Jupiter, Moon,    PartOfFortune};

// The critical ranges within a quadrant: each [from, to] closed.
struct Range {
    double from, to;
};
// The ranges step by 90/7, about 12.857 degrees. The first and last are half ranges, so a
// longitude within half a degree of a quadrant boundary counts.
constexpr std::array<Range, 8> CriticalRanges = {{{0, 0.5},
                                                  {12.357, 13.357},
                                                  {25.214, 26.214},
                                                  {38.071, 39.071},
                                                  {50.92857, 51.92857},
                                                  {63.7857, 64.7857},
                                                  {76.642857, 77.642857},
                                                  {89.5, 90}}};

// The cusp that opens house h (1..12) in the cusp array that starts at the 10th.
double CuspOfHouse(const CuspArray& cusps, int house) {
    // House 10 maps to index 1, house 1 to index 4 and house 12 to index 3.
    return cusps[static_cast<std::size_t>((house + 2) % 12 + 1)];
}

bool IsNode(int body) {
    return body == NorthNode || body == SouthNode;
}

}  // namespace

std::vector<int> FatefulDegreeBodies(const ChartState& chart) {
    std::vector<int> found;
    // Only the whole degree within the sign is compared, so bodies at 12°05 Taurus and 12°40 Leo
    // both match a node at 12° of any sign.
    const int nodeDegree = WholeDegreeInSign(chart.ZodiacLongitude[NorthNode]);
    for (int body = 1; body <= BodyCount; ++body)
        if (!IsNode(body) && HasReportedPosition(chart, body) &&
            WholeDegreeInSign(chart.ZodiacLongitude[body]) == nodeDegree)
            found.push_back(body);
    return found;
}

std::vector<int> PlanetsInJoy(const ChartState& chart, const ProgramOptions& options) {
    std::vector<int> found;
    // Only an option value of exactly 1 moves both cusps of the house 5 degrees back.
    const bool earlier = options[OptionName::PlanetFiveDegreeRule] == 1;
    for (int planet : JoyOrder) {
        const int house = JoyHouse(planet);
        double a = CuspOfHouse(chart.ComputedCusps, house);
        double b = CuspOfHouse(chart.ComputedCusps, house % 12 + 1);
        if (earlier) a = Norm360(a - 5), b = Norm360(b - 5);
        const double l = chart.ZodiacLongitude[planet];
        // A house that spans 0 Aries has b far below a, so membership becomes l >= a or l < b. For
        // example, a = 350 and b = 20 accept l = 5. The opening cusp is inclusive and the closing
        // cusp exclusive.
        const bool inside = std::abs(b - a) < 180 ? (a <= l && l < b) : (l >= a || l < b);
        if (inside) found.push_back(planet);
    }
    return found;
}

std::vector<int> BesiegedBodies(const ChartState& chart) {
    std::vector<int> found;
    const double mars = chart.ZodiacLongitude[Mars], saturn = chart.ZodiacLongitude[Saturn];
    // The span is taken between the plain numbers with both ends open, so a body standing exactly
    // on Mars or Saturn is not besieged.
    const double low = std::min(mars, saturn), high = std::max(mars, saturn);
    for (int body : BesiegeableBodies) {
        const double l = chart.ZodiacLongitude[body];
        if (l > low && l < high) found.push_back(body);
    }
    return found;
}

const std::vector<FixedStar>& FixedStars() {
    // Windows in the chosen zodiac; Algol's is set by option 44 around its longitude.
    static const std::vector<FixedStar> stars = {
        {Algol, AlgolLongitude, AlgolLongitude},
        {"ALCYONE", 58.85, 60.85},
        {"ALDEBARAN", 68.65, 70.65},
        {"REGULUS", 148.7, 150.7},
        {"SPICA", 202.7, 204.7},
        {"UNUK", 230.9167, 232.9167},
        {"ANTARES", 248.633, 250.633},
        {"FOMALHAUT", 332.7166667, 334.7166667},
        {"MARKAB", 352.35, 354.35},
        {"SCHEAT", 358.233, 360.233},
        {"BETELGEUZE", 87.616667, 89.616667},
        {"CASTOR", 109.1166667, 111.1166667},
        {"N. ASELLI", 126.4, 128.4},
        {"S. ASELLI", 127.583333, 129.583333},
        {"VINDEMIATRIX", 188.8166667, 190.8166667},
        {"ACULEUS", 264.63333, 266.63333},
        {"ACUMEN", 267.5666667, 269.5666667},
        {"VEGA", 284.183333, 286.183333},
    };
    return stars;
}

bool ConjunctStar(const FixedStar& star, double longitude, const ProgramOptions& options) {
    double from = star.From, to = star.To;
    if (star.Name == Algol) {
        // Algol's window is centred on its longitude, with the AlgolOrb option as its half-width;
        // at an orb of 0 the open window holds nothing.
        from = AlgolLongitude - static_cast<double>(options[OptionName::AlgolOrb]);
        to = AlgolLongitude + static_cast<double>(options[OptionName::AlgolOrb]);
    }
    if (longitude > from && longitude < to) return true;
    // A window that runs past 0 Aries goes on at the start of the circle.
    return to > 360 && longitude + 360 < to;
}

std::vector<StarConjunction> StarConjunctions(const ChartState& chart,
                                              const ProgramOptions& options) {
    std::vector<StarConjunction> found;
    for (int body = 1; body <= BodyCount; ++body) {
        // A body is listed once for each star whose window it lies in.
        if (IsNode(body) || !HasReportedPosition(chart, body)) continue;
        for (const FixedStar& star : FixedStars())
            if (ConjunctStar(star, chart.ZodiacLongitude[body], options))
                found.push_back({body, &star});
    }
    return found;
}

bool InCriticalDegree(double longitude) {
    // A non-finite longitude is rejected before it reaches Norm360 and the subtraction loop.
    if (!std::isfinite(longitude)) return false;
    double r = Norm360(longitude);
    while (r >= 90) r -= 90;
    for (const Range& range : CriticalRanges)
        if (r >= range.from && r <= range.to && r < 90) return true;
    return false;
}

}  // namespace talvorin
