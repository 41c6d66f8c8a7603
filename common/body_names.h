// The names of the bodies as the reports print them, body index order (1 Sun ... 16 Chiron).
#pragma once

#include <array>
#include <string_view>

namespace talvorin {

// Ten characters per body.
inline constexpr std::string_view BodyNameFields =
    "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
    "PLUTO     MOON      N. NODE   S. NODE   P. OF F.  ASC       MC        CHIRON    ";

// The short names, 1..16 (element 0 unused).
inline constexpr std::array<std::string_view, 17> ShortBodyNames = {
    "",      "SUN",  "MERCURY", "VENUS",   "MARS",    "JUPITER", "SATURN", "URANUS", "NEPTUNE",
    "PLUTO", "MOON", "N. NODE", "S. NODE", "PART F.", "ASC",     "MC ",    "CHIRON "};

}  // namespace talvorin
