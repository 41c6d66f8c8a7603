// Aspects between bodies: the separation, the full test of the aspect window (17 codes, orbs of
// the orb file), the wheel's five line aspects (orbs of the options) and the aspect window's text.
#pragma once

#include <string>
#include <vector>

#include "common/aspect_table.h"
#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

inline constexpr int NoAspect = CodeOf(Aspect::None);
inline constexpr int ParallelCode = CodeOf(Aspect::Parallel);

// The angular distance of two longitudes, 0..180.
double Separation(double longitudeA, double longitudeB);

// The aspect window's test: the code 1..17 of a separation, the last test that holds winning
// and the conjunction tested last. Both ends of every orb range count.
int ClassifyAspect(double separation, const OrbTable& orbs);

// The wheel's test: sextile, square, trine, opposition and quincunx with the line orbs of the
// options; in the declination chart also the opposition at 180 - 6 x the declination orb.
int ClassifyWheelAspect(double separation, const ProgramOptions& options, bool declinationChart);

// The bodies that take part in the wheel's aspect lines: Sun to Moon and Chiron, without the Moon
// in a heliocentric chart.
std::vector<int> WheelAspectBodies(bool helio);

// The body order of the aspect window: Sun, Moon, Mercury .. Pluto, Nodes, Part of Fortune,
// Ascendant, Midheaven, Chiron.
std::vector<int> AspectListOrder();

// One line of the aspect window: row body, aspect code, column body.
struct AspectListLine {
    int row = 0, code = 0, column = 0;
};
// The aspect window's list: every aspect from both ends, then (after the empty line) every
// parallel, by the absolute declinations.
struct AspectList {
    std::vector<AspectListLine> aspects;
    std::vector<AspectListLine> parallels;
};
// Chiron takes part only when chironKnown (the chart's ChironKnown).
AspectList BuildAspectList(const BodyArray& longitude, const BodyArray& declination,
                           const OrbTable& orbs, bool helio, bool chironKnown = true);

// The window's text: "  " + body glyph + " " + aspect glyph + " " + body glyph per line, each line
// ended by CR LF, an empty line between the sections; UTF-8 of the DAZEDO characters. In a
// heliocentric chart the Sun's glyph is the Earth's.
std::string AspectListText(const AspectList& list, bool helio);

}  // namespace talvorin
