// The name tables the report sections print: the 10-character body names, the short body names,
// the sign abbreviations and the 12-character aspect names, and the position text of a longitude
// ("05 LEO 07").
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/chart_state.h"

namespace talvorin {

// Body i padded to 10 characters, 1..16.
inline constexpr std::array<std::string_view, BodyCount + 1> PaddedBodyNames = {
    "",           "SUN       ", "MERCURY   ", "VENUS     ", "MARS      ", "JUPITER   ",
    "SATURN    ", "URANUS    ", "NEPTUNE   ", "PLUTO     ", "MOON      ", "N. NODE   ",
    "S. NODE   ", "P. OF F.  ", "ASC       ", "MC        ", "CHIRON    "};

// The short names of the strengths, special degrees and Moon sections, 1..16.
inline constexpr std::array<std::string_view, BodyCount + 1> ShortBodyNames = {
    "",      "SUN",  "MERCURY", "VENUS",   "MARS",    "JUPITER", "SATURN", "URANUS", "NEPTUNE",
    "PLUTO", "MOON", "N. NODE", "S. NODE", "PART F.", "ASC",     "MC ",    "CHIRON "};

inline constexpr std::string_view SignAbbreviations = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS";

// The three letters of sign 1..12 (Aries first).
std::string_view SignAbbreviation(int sign);

// The 12-character name of aspect code 2..16 ("Conjunct    "); blanks for any other code.
std::string_view AspectName(int code);

// Sign (1 Aries .. 12 Pisces), degree within the sign (0..29) and minute (0..59) of a longitude;
// a minute that rounds to 60 is shown as 59, never carried into the degree.
struct SignPosition {
    int Sign = 1;
    int Degree = 0;
    int Minute = 0;
};
SignPosition SplitPosition(double longitude);

// "DD SGN MM": the degree within the sign, the sign's letters and the minute.
std::string PositionText(double longitude);

}  // namespace talvorin
