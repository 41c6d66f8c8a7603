// The classical dignity tables of the seven traditional planets: domicile, exaltation and
// triplicity rulers by sign, terms, faces, detriments, falls, mean daily motions and the houses
// of joy. Each table is written once, in dignities.cpp; planets are body indices of ChartState.
#pragma once

#include <array>

#include "engine/chart_state.h"

namespace talvorin {

// The traditional planets in the order the report lists them.
inline constexpr std::array<int, 7> TraditionalPlanets = {Sun,     Mercury, Venus, Mars,
                                                          Jupiter, Saturn,  Moon};

// Sign of a longitude: 1 Aries .. 12 Pisces (the longitude is first brought into one turn).
int SignOf(double longitude);
// The degree within the sign as a whole number, 0..29.
int WholeDegreeInSign(double longitude);

int DomicileRuler(int sign);
int ExaltationRuler(int sign);  // 0 for a sign without an exaltation
int TriplicityRuler(int sign, bool dayChart);
// Term and face rulers by absolute longitude.
int TermRuler(double longitude);
int FaceRuler(double longitude);

bool InDetriment(int planet, int sign);
bool InFall(int planet, int sign);

// Mean daily motion in degrees per day of a traditional planet; 0 for any other body.
double MeanDailyMotion(int planet);
// The house of a planet's joy (1..12); 0 for any other body.
int JoyHouse(int planet);

}  // namespace talvorin
