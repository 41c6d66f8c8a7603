// Cosmodynes: how strong each body of a chart is (its power) and how well or badly it is aspected
// (its harmony and discord), and from these the power and harmony of each sign and each house.
// A pure function of the chart: every figure is computed anew on each call, nothing is shared.
#pragma once

#include <array>

#include "engine/chart_state.h"

namespace talvorin {

// The bodies weighed, in the order the report lists them: the Sun to the Moon and the two
// angles. The nodes, the Part of Fortune and Chiron take no part.
inline constexpr std::array<int, 12> CosmodyneBodies = {
    Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon, Ascendant, Midheaven};

inline bool IsCosmodyneBody(int body) {
    return (body >= Sun && body <= Moon) || body == Ascendant || body == Midheaven;
}

// Indexed from 1 like the chart: bodies 1..15, houses and signs 1..12.
using CosmodyneBodyValues = std::array<double, Midheaven + 1>;
using TwelveValues = std::array<double, 13>;
// Pair values by body number: a cell whose row is smaller than its column holds the pair's power,
// one whose row is larger its harmony minus its discord (single precision).
using CosmodyneGrid = std::array<std::array<float, Midheaven + 1>, Midheaven + 1>;

struct Cosmodynes {
    // Houses, by house number (1 = Ascendant, 10 = Midheaven), in the chart's zodiac.
    TwelveValues HouseCusp{}, HouseSize{};

    // Bodies. HouseDistance: arc from the cusp of the body's house to the body (Sun to Moon).
    CosmodyneBodyValues HouseDistance{}, HousePower{}, AspectPower{};
    CosmodyneBodyValues BodyHarmony{}, BodyDiscord{}, TotalPower{};

    std::array<int, 13> CuspSignCount{};  // house cusps of the displayed chart in each sign
    CosmodyneGrid AspectGrid{};

    TwelveValues SignPower{}, SignHarmony{}, SignDiscord{};
    TwelveValues HousePowerTotal{}, HouseHarmony{}, HouseDiscord{};

    // Harmony minus discord.
    double BodyHarDisc(int body) const { return BodyHarmony.at(body) - BodyDiscord.at(body); }
    double SignHarDisc(int sign) const { return SignHarmony.at(sign) - SignDiscord.at(sign); }
    double HouseHarDisc(int house) const { return HouseHarmony.at(house) - HouseDiscord.at(house); }

    // Sums over the twelve weighed bodies.
    double PowerSum() const;
    double HarDiscSum() const;
};

// Reads ZodiacLongitude, BodyDeclination, ComputedCusps, CuspLongitude and HousePositions.
Cosmodynes ComputeCosmodynes(const ChartState& chart);

}  // namespace talvorin
