#include "cosmodynes/cosmodynes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/angles.h"
#include "common/numeric.h"
#include "engine/house_positions.h"

namespace talvorin {

namespace {

enum Sign : int {
    NoSign = 0,
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

// House power: the base value at the cusp, falling linearly by the decline across the house.
// Single precision, as the program has always held them.
struct HouseWeight {
    float basePower, decline;
};
constexpr std::array<HouseWeight, 13> HouseWeights = {{
    {0, 0},
    {15, 2},        // 1
    {8.5f, 0.5f},   // 2
    {8, 0.5f},      // 3
    {14, 2},        // 4
    {7.5f, 0.5f},   // 5
    {7, 0.5f},      // 6
    {14.5f, 2},     // 7
    {10.9f, 0.9f},  // 8
    {10, 0.7f},     // 9
    {15, 2},        // 10
    {11.9f, 1},     // 11
    {9.3f, 0.7f},   // 12
}};

// Orb classes: for each aspect group, by the kind of house the body is in and whether it is a
// luminary, the orb; the strength reference is the same number.
enum OrbGroup { GroupA, GroupB, GroupC, GroupD, GroupE, OrbGroupCount };
enum HouseKind { Cadent, Succedent, Angular };
constexpr int OrbClass[OrbGroupCount][3][2] = {
    //  cadent   succedent  angular   (other bodies, Sun and Moon)
    {{1, 2}, {2, 3}, {3, 4}},       // A: semi-sextile, quincunx
    {{3, 4}, {4, 5}, {5, 6}},       // B: semi-square, sesquiquadrate
    {{5, 6}, {6, 7}, {7, 8}},       // C: sextile
    {{6, 8}, {8, 10}, {10, 12}},    // D: square, trine
    {{8, 11}, {10, 13}, {12, 15}},  // E: conjunction, opposition
};

enum class AspectEffect { None, Harmony, Discord };
struct CosmodyneAspect {
    double angle;
    OrbGroup group;
    AspectEffect effect;
    double above, upTo;  // the separation must also lie in (above, upTo]
};
// Tested in this order; the first that holds wins. The trine and the sesquiquadrate share 130°
// as their border, so a separation of 130° is only ever a trine.
constexpr double NoBound = 1000;
constexpr CosmodyneAspect Aspects[] = {
    {0, GroupE, AspectEffect::None, -NoBound, NoBound},       // conjunction
    {30, GroupA, AspectEffect::Harmony, -NoBound, NoBound},   // semi-sextile
    {45, GroupB, AspectEffect::Discord, -NoBound, NoBound},   // semi-square
    {60, GroupC, AspectEffect::Harmony, -NoBound, NoBound},   // sextile
    {90, GroupD, AspectEffect::Discord, -NoBound, NoBound},   // square
    {120, GroupD, AspectEffect::Harmony, -NoBound, 130},      // trine
    {135, GroupB, AspectEffect::Discord, 130, NoBound},       // sesquiquadrate
    {150, GroupA, AspectEffect::None, -NoBound, NoBound},     // quincunx
    {180, GroupE, AspectEffect::Discord, -NoBound, NoBound},  // opposition
};

// Whatever the aspect, a pair that holds one of these bodies gains the share of its strength.
struct BodyShare {
    int body;
    double share;
    AspectEffect effect;
};
constexpr BodyShare BodyShares[] = {
    {Jupiter, 0.5, AspectEffect::Harmony},
    {Venus, 0.25, AspectEffect::Harmony},
    {Saturn, 0.5, AspectEffect::Discord},
    {Mars, 0.25, AspectEffect::Discord},
};

// Harmony and discord by the sign a planet stands in; a planet gains every column that applies.
// The +2 and +3 harmony columns are the planet's own signs (mutual reception).
struct SignPlacement {
    std::array<int, 2> harmony2, discord2;
    int harmony3, discord3, harmony1, discord1;
};
constexpr std::array<SignPlacement, Moon + 1> SignPlacements = {{
    {},
    {{Leo}, {Aquarius}, Aries, Libra, Sagittarius, Gemini},                        // Sun
    {{Gemini, Virgo}, {Sagittarius, Pisces}, Aquarius, Leo, Scorpio, Taurus},      // Mercury
    {{Taurus, Libra}, {Aries, Scorpio}, Pisces, Virgo, Aquarius, Leo},             // Venus
    {{Aries, Scorpio}, {Taurus, Libra}, Capricorn, Cancer, Leo, Aquarius},         // Mars
    {{Sagittarius, Pisces}, {Gemini, Virgo}, Cancer, Capricorn, Taurus, Scorpio},  // Jupiter
    {{Capricorn, Aquarius}, {Cancer, Leo}, Libra, Aries, Virgo, Pisces},           // Saturn
    {{Aquarius}, {Leo}, Gemini, Sagittarius, Libra, Aries},                        // Uranus
    {{Pisces}, {Virgo}, Sagittarius, Gemini, Cancer, Capricorn},                   // Neptune
    {{Scorpio}, {Taurus}, Leo, Aquarius, Aries, Libra},                            // Pluto
    {{Cancer}, {Capricorn}, Taurus, Scorpio, Pisces, Virgo},                       // Moon
}};

constexpr double MutualReceptionHarmony = 5;

// The rulers whose values a sign takes (two rulers: their average).
constexpr std::array<std::array<int, 2>, 13> SignRulers = {{
    {},
    {Mars},              // Aries
    {Venus},             // Taurus
    {Mercury},           // Gemini
    {Moon},              // Cancer
    {Sun},               // Leo
    {Mercury},           // Virgo
    {Venus},             // Libra
    {Mars, Pluto},       // Scorpio
    {Jupiter},           // Sagittarius
    {Saturn},            // Capricorn
    {Saturn, Uranus},    // Aquarius
    {Jupiter, Neptune},  // Pisces
}};

// A sign's ruler share by the number of house cusps in it: none, one, two, three; four or more
// take none.
constexpr std::array<double, 4> RulerShareByCusps = {0.25, 0.5, 1, 2};

int SignOf(double longitude) {
    if (!std::isfinite(longitude)) return Aries;
    const int sign = static_cast<int>(Int(Norm360(longitude) / 30.0)) + 1;
    return std::clamp(sign, 1, 12);
}

// The house number that the chart's house-position text gives the body; 0 for none.
int HouseNumberOf(const ChartState& chart, int body) {
    const std::size_t at = static_cast<std::size_t>(10 * (body - 1));
    if (chart.HousePositions.size() < at + 2) return 0;
    const double h = ValueOf(chart.HousePositions.substr(at, 2));
    return (h >= 1 && h <= 12) ? static_cast<int>(h) : 0;
}

HouseKind KindOfHouse(int house) {
    switch (house % 3) {
        case 1:
            return Angular;
        case 2:
            return Succedent;
        default:
            return Cadent;
    }
}

bool IsLuminary(int body) {
    return body == Sun || body == Moon;
}

struct BodyOrbs {
    std::array<int, OrbGroupCount> orb{}, reference{};
};

// The angles count as bodies in the tenth house; Mercury takes the luminaries' references.
BodyOrbs OrbsOf(int body, int house) {
    const HouseKind kind = KindOfHouse(body == Ascendant || body == Midheaven ? 10 : house);
    const int orbColumn = IsLuminary(body) ? 1 : 0;
    const int referenceColumn = (IsLuminary(body) || body == Mercury) ? 1 : 0;
    BodyOrbs o;
    for (int g = 0; g < OrbGroupCount; ++g) {
        o.orb[g] = OrbClass[g][kind][orbColumn];
        o.reference[g] = OrbClass[g][kind][referenceColumn];
    }
    return o;
}

const CosmodyneAspect* AspectAt(double separation, const BodyOrbs& a, const BodyOrbs& b) {
    for (const CosmodyneAspect& aspect : Aspects) {
        const int orb = std::max(a.orb[aspect.group], b.orb[aspect.group]);
        if (separation <= aspect.above || separation > aspect.upTo) continue;
        if (aspect.angle - orb <= separation && separation <= aspect.angle + orb) return &aspect;
    }
    return nullptr;
}

void AddToGrid(float& cell, double x) {
    cell = static_cast<float>(cell + x);
}

// Every addition belongs to body j; the grid keeps power above its diagonal and harmony minus
// discord below it, so each pair is written once from each side.
void AddPower(Cosmodynes& c, int j, int i, double x) {
    c.AspectPower[j] += x;
    if (j < i) AddToGrid(c.AspectGrid[j][i], x);
}

void AddEffect(Cosmodynes& c, int j, int i, AspectEffect effect, double x) {
    if (effect == AspectEffect::Harmony) {
        c.BodyHarmony[j] += x;
        if (j > i) AddToGrid(c.AspectGrid[j][i], x);
    } else if (effect == AspectEffect::Discord) {
        c.BodyDiscord[j] += x;
        if (j > i) AddToGrid(c.AspectGrid[j][i], -x);
    }
}

void AddBodyShares(Cosmodynes& c, int j, int i, double strength) {
    for (const BodyShare& s : BodyShares) {
        if (j == s.body || i == s.body) AddEffect(c, j, i, s.effect, strength * s.share);
    }
}

void WeighHouses(const ChartState& chart, const std::array<int, Midheaven + 1>& house,
                 Cosmodynes& c) {
    for (int h = 10; h <= 12; ++h) c.HouseCusp[h] = chart.ComputedCusps[h - 9];
    for (int h = 1; h <= 9; ++h) c.HouseCusp[h] = chart.ComputedCusps[h + 3];
    for (int h = 1; h <= 12; ++h) {
        double size = c.HouseCusp[h == 12 ? 1 : h + 1] - c.HouseCusp[h];
        if (size < 0) size += 360;
        c.HouseSize[h] = size;
    }
    for (int b = Sun; b <= Moon; ++b) {
        const int h = house[b];
        if (h == 0) continue;  // on no house's arc: no house power
        double distance = Norm360(chart.ZodiacLongitude[b] - c.HouseCusp[h]);
        // The house text puts a body a hair before a cusp into the house beginning there; it
        // stands on that cusp, not a whole turn past it.
        if (360 - distance <= CuspNudgeDeg + 1e-9) distance = 0;
        c.HouseDistance[b] = distance;
        const double fraction = c.HouseSize[h] > 0 ? distance / c.HouseSize[h] : 0;
        c.HousePower[b] = HouseWeights[h].basePower - HouseWeights[h].decline * fraction;
    }
}

void WeighAspects(const ChartState& chart, const std::array<int, Midheaven + 1>& house,
                  Cosmodynes& c) {
    c.AspectPower[Ascendant] = 15;
    c.AspectPower[Midheaven] = 15;
    std::array<BodyOrbs, Midheaven + 1> orbs{};
    for (int b : CosmodyneBodies) orbs[b] = OrbsOf(b, house[b]);
    for (int j : CosmodyneBodies) {
        for (int i : CosmodyneBodies) {
            if (j == i) continue;
            double d = std::fabs(chart.ZodiacLongitude[j] - chart.ZodiacLongitude[i]);
            if (d > 180) d = 360 - d;
            const CosmodyneAspect* aspect = AspectAt(d, orbs[j], orbs[i]);
            if (aspect == nullptr) continue;  // no aspect: the pair adds nothing, parallel included
            const int reference =
                std::max(orbs[j].reference[aspect->group], orbs[i].reference[aspect->group]);
            const double strength = reference - std::fabs(d - aspect->angle);
            AddPower(c, j, i, strength);
            AddEffect(c, j, i, aspect->effect, strength);
            AddBodyShares(c, j, i, strength);

            const double p = std::fabs(std::fabs(chart.BodyDeclination[j]) -
                                       std::fabs(chart.BodyDeclination[i]));
            if (p < 1) {
                const int r = std::max(orbs[j].reference[GroupE], orbs[i].reference[GroupE]);
                const double parallel = (1 - p) * r;
                AddPower(c, j, i, parallel);
                AddBodyShares(c, j, i, parallel);
            }
        }
    }
}

bool OwnSign(int body, int sign) {
    const SignPlacement& p = SignPlacements[body];
    return sign == p.harmony2[0] || sign == p.harmony2[1] || sign == p.harmony3;
}

void WeighSigns(const std::array<int, Midheaven + 1>& sign, Cosmodynes& c) {
    for (int a = Sun; a <= Moon; ++a) {
        for (int b = a + 1; b <= Moon; ++b) {
            if (OwnSign(a, sign[b]) && OwnSign(b, sign[a])) {
                c.BodyHarmony[a] += MutualReceptionHarmony;
                c.BodyHarmony[b] += MutualReceptionHarmony;
            }
        }
    }
    for (int b = Sun; b <= Moon; ++b) {
        const SignPlacement& p = SignPlacements[b];
        const int s = sign[b];
        if (s == p.harmony2[0] || s == p.harmony2[1]) c.BodyHarmony[b] += 2;
        if (s == p.discord2[0] || s == p.discord2[1]) c.BodyDiscord[b] += 2;
        if (s == p.harmony3) c.BodyHarmony[b] += 3;
        if (s == p.discord3) c.BodyDiscord[b] += 3;
        if (s == p.harmony1) c.BodyHarmony[b] += 1;
        if (s == p.discord1) c.BodyDiscord[b] += 1;
    }
}

double RulerValue(const CosmodyneBodyValues& values, int sign) {
    const auto& rulers = SignRulers[sign];
    if (rulers[1] == 0) return values[rulers[0]];
    return (values[rulers[0]] + values[rulers[1]]) / 2;
}

// One of the three figures (power, harmony, discord) of the signs and the houses.
void TotalBySignAndHouse(const CosmodyneBodyValues& values, const std::array<int, 13>& cuspCount,
                         const std::array<int, Midheaven + 1>& sign,
                         const std::array<int, Midheaven + 1>& house, const TwelveValues& houseCusp,
                         TwelveValues& bySign, TwelveValues& byHouse) {
    for (int s = 1; s <= 12; ++s) {
        const int n = cuspCount[s];
        bySign[s] = n < 4 ? RulerValue(values, s) * RulerShareByCusps[n] : 0;
    }
    for (int b : CosmodyneBodies) bySign[sign[b]] += values[b];

    for (int h = 1; h <= 12; ++h) {
        const int a = SignOf(houseCusp[h]);
        int b = SignOf(houseCusp[h == 12 ? 1 : h + 1]);
        if (b - a < 0) b += 12;
        byHouse[h] = RulerValue(values, a) / 2;
        for (int s = a + 1; s <= b - 1; ++s) {  // intercepted signs
            byHouse[h] += RulerValue(values, s > 12 ? s - 12 : s) / 4;
        }
    }
    for (int b = Sun; b <= Moon; ++b) {
        if (house[b] != 0) byHouse[house[b]] += values[b];
    }
    byHouse[1] += values[Ascendant];
    byHouse[10] += values[Midheaven];
}

}  // namespace

double Cosmodynes::PowerSum() const {
    double sum = 0;
    for (int b : CosmodyneBodies) sum += TotalPower[b];
    return sum;
}

double Cosmodynes::HarDiscSum() const {
    double sum = 0;
    for (int b : CosmodyneBodies) sum += BodyHarDisc(b);
    return sum;
}

Cosmodynes ComputeCosmodynes(const ChartState& chart) {
    Cosmodynes c;
    std::array<int, Midheaven + 1> house{}, sign{};
    for (int b : CosmodyneBodies) {
        house[b] = HouseNumberOf(chart, b);
        sign[b] = SignOf(chart.ZodiacLongitude[b]);
    }
    WeighHouses(chart, house, c);
    WeighAspects(chart, house, c);
    for (int b = 1; b <= Midheaven; ++b) c.TotalPower[b] = c.HousePower[b] + c.AspectPower[b];
    WeighSigns(sign, c);

    for (int k = 1; k <= 12; ++k) ++c.CuspSignCount[SignOf(chart.CuspLongitude[k])];

    TotalBySignAndHouse(c.TotalPower, c.CuspSignCount, sign, house, c.HouseCusp, c.SignPower,
                        c.HousePowerTotal);
    TotalBySignAndHouse(c.BodyHarmony, c.CuspSignCount, sign, house, c.HouseCusp, c.SignHarmony,
                        c.HouseHarmony);
    TotalBySignAndHouse(c.BodyDiscord, c.CuspSignCount, sign, house, c.HouseCusp, c.SignDiscord,
                        c.HouseDiscord);
    return c;
}

}  // namespace talvorin
