// The planets' strengths by essential and accidental dignity, and the Part of Fortune's own
// score, as numbers: the Basics report prints them and the election finder ranks moments by them.
// Besides the scores the result keeps what the report lists (peregrine planets, receptions, the
// planets near the Sun...), so the text and the scores come from one computation.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

enum class SpeedClass { Stationary, Fast, Slow, Average };

// A planet's motion against its mean daily motion; stationary below half a minute a day.
SpeedClass ClassifySpeed(int planet, double dailyMotion);

using PlanetPair = std::pair<int, int>;  // the earlier planet of the report's order first

struct PlanetStrengths {
    BodyArray Strength{};  // every body, 0..16; the report prints the seven planets
    double FortuneStrength = 0;
    bool DayChart = false;
    std::array<bool, 11> HasDignity{};  // 1..10

    // What the report lists, planets in the order Sun, Mercury ... Saturn, Moon.
    std::vector<int> Peregrine, Detriment, Fall;
    std::vector<PlanetPair> SignReceptions, ExaltationReceptions, MixedReceptions;
    std::vector<int> ViaCombusta, Cazimi, Combust, UnderSunBeams;
    std::vector<int> Besieged;  // besieged bodies (the Part of Fortune among them)
};

// Reads the zodiac longitudes, daily motions, current retrograde marks, house positions and
// cusps of the chart and options 30, 32, 33, 34 to 43, 44 and 46.
PlanetStrengths ComputeStrengths(const ChartState& chart, const ProgramOptions& options);

// The day/night rule of the strengths: a day chart has the Sun in house 7 or above.
bool IsDayChart(const ChartState& chart);
// A body's moiety (options 34 to 43 for the Sun to Pluto, the Moon's at 35); 0 for the other
// bodies.
double Moiety(const ProgramOptions& options, int body);

// A body's house number from its field of HousePositions (0 when the field holds none).
int HouseNumberOf(const ChartState& chart, int body);

}  // namespace talvorin
