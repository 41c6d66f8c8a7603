/*
 * Holds the classical dignity tables as constant arrays indexed by sign or planet and answers
 * lookups from them. Longitudes first pass through OneTurn, which wraps them into one turn and
 * turns a non-finite value into 0, before the sign, degree, term or face is found. Sign lookups
 * fall back to an all-zero row for signs outside 1..12. Planet lookups search PlanetTable by its
 * planet field and give false or 0 for any body it does not list.
 */
#include "reports/dignities.h"

#include <cmath>

#include "common/angles.h"

namespace talvorin {

namespace {

// Ruler body indices of one sign, split by dignity and, for triplicity, by day or night chart; 0
// where the sign has no such ruler.
struct SignRulers {
    int domicile, exaltation, dayTriplicity, nightTriplicity;
};

// One row per sign, Aries first (row 0 unused).
constexpr std::array<SignRulers, 13> SignTable = {{
    {0, 0, 0, 0},
    {Mars, Sun, Sun, Jupiter},         // Aries
    {Venus, Moon, Venus, Moon},        // Taurus
    {Mercury, 0, Saturn, Mercury},     // Gemini
    {Moon, Jupiter, Mars, Mars},       // Cancer
    {Sun, 0, Sun, Jupiter},            // Leo
    {Mercury, Mercury, Venus, Moon},   // Virgo
    {Venus, Saturn, Saturn, Mercury},  // Libra
    {Mars, 0, Mars, Mars},             // Scorpio
    {Jupiter, 0, Sun, Jupiter},        // Sagittarius
    {Saturn, Mars, Venus, Moon},       // Capricorn
    {Saturn, 0, Saturn, Mercury},      // Aquarius
    {Jupiter, Venus, Mars, Mars},      // Pisces
}};

// One term; each sign's five terms rise by endDegree and the last ends at 30.
struct Term {
    int endDegree;  // within the sign; the term runs up to, not including, this degree
    int ruler;
};

// Five terms per sign, Aries first.
constexpr std::array<std::array<Term, 5>, 12> TermTable = {{
    {{{6, Jupiter}, {14, Venus}, {21, Mercury}, {26, Mars}, {30, Saturn}}},
    {{{8, Venus}, {15, Mercury}, {22, Jupiter}, {26, Saturn}, {30, Mars}}},
    {{{7, Mercury}, {14, Jupiter}, {21, Venus}, {25, Saturn}, {30, Mars}}},
    {{{6, Mars}, {13, Jupiter}, {20, Mercury}, {27, Venus}, {30, Saturn}}},
    {{{6, Saturn}, {13, Mercury}, {19, Venus}, {25, Jupiter}, {30, Mars}}},
    {{{7, Mercury}, {13, Venus}, {18, Jupiter}, {24, Saturn}, {30, Mars}}},
    {{{6, Saturn}, {11, Venus}, {19, Jupiter}, {24, Mercury}, {30, Mars}}},
    {{{6, Mars}, {14, Jupiter}, {21, Venus}, {27, Mercury}, {30, Saturn}}},
    {{{8, Jupiter}, {14, Venus}, {19, Mercury}, {25, Saturn}, {30, Mars}}},
    {{{6, Venus}, {12, Mercury}, {19, Jupiter}, {25, Mars}, {30, Saturn}}},
    {{{6, Saturn}, {12, Mercury}, {20, Venus}, {25, Jupiter}, {30, Mars}}},
    {{{8, Venus}, {14, Jupiter}, {20, Mercury}, {26, Mars}, {30, Saturn}}},
}};

// The faces run in this order every ten degrees, starting again every 70 degrees.
constexpr std::array<int, 7> FaceCycle = {Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter};
// The cycle of 70 degrees runs across sign boundaries. Example: 75 leaves 5 and starts again at
// Mars; 350 leaves 0 and also gives Mars, so the last face of Pisces runs straight into the first
// of Aries.
constexpr double FaceCycleDegrees = 70.0;

// detriment holds up to two signs, with 0 in the unused slot; fall is a sign and joyHouse a house
// number.
struct PlanetRow {
    int planet;
    double meanMotion;             // degrees per day
    std::array<int, 2> detriment;  // signs (0 = none)
    int fall;
    int joyHouse;
};

// RowOf finds rows by their planet field, so the order of rows does not matter. Mercury and Venus
// carry the Sun's mean motion.
constexpr std::array<PlanetRow, 7> PlanetTable = {{
    {Sun, 0.9856103, {11, 0}, 7, 9},
    {Moon, 13.176541, {10, 0}, 8, 3},
    {Mercury, 0.9856103, {9, 12}, 12, 1},
    {Venus, 0.9856103, {1, 8}, 6, 5},
    {Mars, 0.524344, {2, 7}, 4, 6},
    {Jupiter, 0.083251, {3, 6}, 10, 11},
    {Saturn, 0.033697, {4, 5}, 1, 12},
}};

// Linear search returning nullptr for a body not listed; each caller below turns that into false
// or 0.
const PlanetRow* RowOf(int planet) {
    for (const PlanetRow& row : PlanetTable)
        if (row.planet == planet) return &row;
    return nullptr;
}

const SignRulers& RulersOf(int sign) {
    // A sign outside 1..12 reads row 0, where every ruler is 0.
    return SignTable[static_cast<std::size_t>(sign >= 1 && sign <= 12 ? sign : 0)];
}

// The longitude within one turn; a value that is no number counts as 0.
double OneTurn(double longitude) {
    return std::isfinite(longitude) ? Norm360(longitude) : 0.0;
}

}  // namespace

int SignOf(double longitude) {
    // The cap keeps the result at 12 should the wrapped value reach 360.
    const int sign = static_cast<int>(OneTurn(longitude) / 30) + 1;
    return sign > 12 ? 12 : sign;
}

int WholeDegreeInSign(double longitude) {
    // Truncates, then takes the remainder: 95.7 gives 95, then 5.
    return static_cast<int>(OneTurn(longitude)) % 30;
}

int DomicileRuler(int sign) {
    return RulersOf(sign).domicile;
}

int ExaltationRuler(int sign) {
    return RulersOf(sign).exaltation;
}

int TriplicityRuler(int sign, bool dayChart) {
    return dayChart ? RulersOf(sign).dayTriplicity : RulersOf(sign).nightTriplicity;
}

int TermRuler(double longitude) {
    // Works on the wrapped longitude so that the sign and the comparisons below agree.
    const double l = OneTurn(longitude);
    const int sign = SignOf(l);
    const double signStart = 30.0 * (sign - 1);
    // Returns the ruler of the first term whose end lies past the longitude. Example: 35.5 is in
    // Taurus, which starts at 30; 35.5 < 30 + 8 gives Venus.
    for (const Term& term : TermTable[static_cast<std::size_t>(sign - 1)])
        if (l < signStart + term.endDegree) return term.ruler;
    // Reached only when no term end lies past the longitude; it then gives the ruler of the sign's
    // last term.
    return TermTable[static_cast<std::size_t>(sign - 1)].back().ruler;
}

int FaceRuler(double longitude) {
    double r = OneTurn(longitude);
    while (r >= FaceCycleDegrees) r -= FaceCycleDegrees;
    // r stays under 70, so face is 0..6; the clamp keeps the index inside FaceCycle.
    const int face = static_cast<int>(r / 10);
    return FaceCycle[static_cast<std::size_t>(face < 7 ? face : 6)];
}

bool InDetriment(int planet, int sign) {
    const PlanetRow* row = RowOf(planet);
    // Tests both slots, so a sign argument of 0 matches the empty slot of the Sun or the Moon.
    return row != nullptr && (row->detriment[0] == sign || row->detriment[1] == sign);
}

bool InFall(int planet, int sign) {
    const PlanetRow* row = RowOf(planet);
    return row != nullptr && row->fall == sign;
}

double MeanDailyMotion(int planet) {
    const PlanetRow* row = RowOf(planet);
    return row != nullptr ? row->meanMotion : 0.0;
}

int JoyHouse(int planet) {
    const PlanetRow* row = RowOf(planet);
    return row != nullptr ? row->joyHouse : 0;
}

}  // namespace talvorin
