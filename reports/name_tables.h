// The short body names and the 12-character aspect names that the Basics sections print.
#pragma once

#include <array>
#include <string_view>

#include "engine/chart_state.h"

namespace talvorin {

// The short names of the strengths, special degrees and Moon sections, 1..16.
inline constexpr std::array<std::string_view, BodyCount + 1> ShortBodyNames = {
    "",      "SUN",  "MERCURY", "VENUS",   "MARS",    "JUPITER", "SATURN", "URANUS", "NEPTUNE",
    "PLUTO", "MOON", "N. NODE", "S. NODE", "PART F.", "ASC",     "MC ",    "CHIRON "};

// The 12-character name of aspect code 2..16 ("Conjunct    "); blanks for any other code.
std::string_view AspectName(int code);

}  // namespace talvorin
