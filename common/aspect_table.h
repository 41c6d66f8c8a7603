// The seventeen aspect codes, one row each: the aspect window, the wheel's lines and the reports
// read an aspect's angle, glyph, nature and orb from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace talvorin {

// The codes of the aspect window and the orb file; 1 is "no aspect".
enum class Aspect : int {
    None = 1,
    Conjunction,
    Sextile,
    Square,
    Trine,
    Opposition,
    Parallel,
    SemiSextile,
    SemiSquare,
    Sesquiquadrate,
    Quincunx,
    SemiQuintile,
    Nonagen,
    Quintile,
    Tredecile,
    Biquintile,
    Septile,
};

// The colour groups of the aspect table, and of the wheel's lines for the five aspects it draws.
enum class AspectFamily {
    None,
    Conjunction,
    Harmonious,  // sextile and trine
    Hard,        // square and opposition
    Quincunx,
    SemiSquare,  // semi-square and sesquiquadrate
    Quintile,    // quintile and biquintile
    Other,
};

struct AspectRow {
    Aspect aspect;
    std::string_view name;
    double angleDeg;  // the exact separation; the parallel is measured in declination instead
    int glyph;        // the glyph code of the DAZEDO face
    bool harmonious;
    AspectFamily family;
    int orbIndex;  // the line of the orb file holding its orb; 0 for none
};

inline constexpr std::array<AspectRow, 17> Aspects{{
    {Aspect::None, "none", 0, 160, false, AspectFamily::None, 0},
    {Aspect::Conjunction, "conjunction", 0, 161, false, AspectFamily::Conjunction, 1},
    {Aspect::Sextile, "sextile", 60, 162, true, AspectFamily::Harmonious, 2},
    {Aspect::Square, "square", 90, 163, false, AspectFamily::Hard, 3},
    {Aspect::Trine, "trine", 120, 164, true, AspectFamily::Harmonious, 4},
    {Aspect::Opposition, "opposition", 180, 165, false, AspectFamily::Hard, 5},
    {Aspect::Parallel, "parallel", 0, 166, false, AspectFamily::Other, 6},
    {Aspect::SemiSextile, "semi-sextile", 30, 167, false, AspectFamily::Other, 7},
    {Aspect::SemiSquare, "semi-square", 45, 168, false, AspectFamily::SemiSquare, 8},
    {Aspect::Sesquiquadrate, "sesquiquadrate", 135, 169, false, AspectFamily::SemiSquare, 9},
    {Aspect::Quincunx, "quincunx", 150, 170, false, AspectFamily::Quincunx, 10},
    {Aspect::SemiQuintile, "semi-quintile", 36, 171, false, AspectFamily::Other, 11},
    {Aspect::Nonagen, "nonagen", 40, 172, false, AspectFamily::Other, 12},
    {Aspect::Quintile, "quintile", 72, 173, false, AspectFamily::Quintile, 13},
    {Aspect::Tredecile, "tredecile", 108, 174, false, AspectFamily::Other, 14},
    {Aspect::Biquintile, "biquintile", 144, 175, false, AspectFamily::Quintile, 15},
    {Aspect::Septile, "septile", 360.0 / 7, 176, false, AspectFamily::Other, 16},
}};

constexpr int CodeOf(Aspect aspect) {
    return static_cast<int>(aspect);
}

constexpr bool AspectsInCodeOrder() {
    for (std::size_t i = 0; i < Aspects.size(); ++i) {
        if (CodeOf(Aspects[i].aspect) != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(AspectsInCodeOrder(), "one row per aspect code, in code order");

// The row of an aspect code; a code outside 1..17 is no aspect.
constexpr const AspectRow& AspectRowOf(int code) {
    const bool known = code >= 1 && code <= static_cast<int>(Aspects.size());
    return Aspects[known ? static_cast<std::size_t>(code - 1) : 0];
}

constexpr const AspectRow& RowOf(Aspect aspect) {
    return AspectRowOf(CodeOf(aspect));
}

}  // namespace talvorin
