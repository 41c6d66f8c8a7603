// Special degrees of the Basics report: the fateful degree (a body in the north node's whole
// degree), the houses of joy, besieged planets, conjunctions with the fixed stars and the critical
// degrees. Each returns the bodies it finds, in the order the report prints them.
#pragma once

#include <string_view>
#include <vector>

#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Bodies (not the nodes) in the north node's whole degree of their sign.
std::vector<int> FatefulDegreeBodies(const ChartState& chart);

// Planets in the house of their joy (Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn); with
// option 46 at 1 every house starts 5 degrees earlier.
std::vector<int> PlanetsInJoy(const ChartState& chart, const ProgramOptions& options);

// The Sun, Mercury, Venus, Jupiter, the Moon and the Part of Fortune when they stand between Mars
// and Saturn (as plain numbers, never across 0 Aries).
std::vector<int> BesiegedBodies(const ChartState& chart);

// A star and its window of longitude.
struct FixedStar {
    std::string_view Name;
    double From, To;
};
// The stars in the order of the report.
const std::vector<FixedStar>& FixedStars();
// Whether a longitude lies inside the star's window (open at both ends): one degree either side
// of the star, the orb of option 44 either side of Algol.
bool ConjunctStar(const FixedStar& star, double longitude, const ProgramOptions& options);

struct StarConjunction {
    int Body;
    const FixedStar* Star;
};
// Every body but the nodes against every star, body by body.
std::vector<StarConjunction> StarConjunctions(const ChartState& chart,
                                              const ProgramOptions& options);

// Whether a longitude stands in a critical degree (the multiples of 90/7 within each quadrant,
// half a degree either side).
bool InCriticalDegree(double longitude);

}  // namespace talvorin
