// The Moon's longitude and latitude series, arc-seconds; multipliers of l (Moon's mean anomaly),
// l' (Sun's mean anomaly), F (argument of latitude) and D (elongation), in that order.
// Source: E. W. Brown's lunar theory as the Improved Lunar Ephemeris 1952-1959 (1954), in its
// condensed form of the 71 longitude terms of 0.5" and more; checked term by term against the
// ILE solar-perturbation tables printed in O. Montenbruck & T. Pfleger, Astronomy on the Personal
// Computer (Springer), routine MOON. Row 53 carries the ILE's sign (+1.27 on l + l' + D) and row
// 64 the ILE's argument l - l' - 4D (the condensed prints have lost the l'). The latitude series
// N is the ILE's SOLARN list, rounded to 0.1".
#include "engine/moon.h"

namespace talvorin {

// clang-format off
constexpr std::array<MoonTerm, MoonLongitudeTermCount> MoonLongitudeTerms{{
    // l  l'  F   D   arc-seconds
    {1,  0,  0,  0, 22639.55},
    {1,  0,  0, -2, -4586.47},
    {0,  0,  0,  2, 2369.912},
    {2,  0,  0,  0, 769.02},
    {0,  1,  0,  0, -668.15},
    {0,  0,  2,  0, -411.61},
    {2,  0,  0, -2, -211.66},
    {1,  1,  0, -2, -205.96},
    {1,  0,  0,  2, 191.95},
    {0,  1,  0, -2, -165.15},
    {1, -1,  0,  0, 147.69},
    {0,  0,  0,  1, -125.15},
    {1,  1,  0,  0, -109.67},
    {0,  0,  2, -2, -55.17},
    {1,  0,  2,  0, -45.099},
    {1,  0, -2,  0, 39.53},
    {1,  0,  0, -4, -38.43},
    {3,  0,  0,  0, 36.12},
    {2,  0,  0, -4, -30.77},
    {1, -1,  0, -2, 28.48},
    {0,  1,  0,  2, -24.42},
    {1,  0,  0, -1, 18.61},
    {0,  1,  0,  1, 18.02},
    {1, -1,  0,  2, 14.58},
    {2,  0,  0,  2, 14.39},
    {0,  0,  0,  4, 13.90},
    {3,  0,  0, -2, -13.19},
    {2, -1,  0,  0, 9.70},
    {1,  0, -2, -2, 9.37},
    {2,  1,  0, -2, -8.63},
    {1,  0,  0,  1, -8.47},
    {0,  2,  0, -2, -8.096},
    {2,  1,  0,  0, -7.65},
    {0,  2,  0,  0, -7.49},
    {1,  2,  0, -2, -7.41},
    {1,  0, -2,  2, -6.38},
    {0,  0,  2,  2, -5.74},
    {1,  1,  0, -4, -4.39},
    {2,  0,  2,  0, -3.99},
    {1,  0,  0, -3, 3.22},
    {1,  1,  0,  2, -2.92},
    {2,  1,  0, -4, -2.74},
    {2, -1,  0, -2, -2.49},
    {1, -2,  0,  0, 2.58},
    {1, -2,  0, -2, 2.53},
    {0,  1,  2, -2, -2.15},
    {1,  0,  0,  4, 1.98},
    {4,  0,  0,  0, 1.94},
    {0,  1,  0, -4, -1.88},
    {2,  0,  0, -1, 1.75},
    {0,  1, -2,  2, -1.44},
    {2,  0, -2,  0, -1.298},
    {1,  1,  0,  1, 1.27},
    {2,  0,  0, -3, 1.23},
    {3,  0,  0, -4, -1.19},
    {2, -1,  0,  2, 1.18},
    {1,  2,  0,  0, -1.17},
    {1, -1,  0, -1, -1.09},
    {3,  0,  0,  2, 1.06},
    {2,  0,  0,  1, -0.59},
    {1,  0,  2,  2, -0.99},
    {4,  0,  0, -2, -0.95},
    {2,  0,  0, -6, -0.57},
    {1, -1,  0, -4, 0.64},
    {0,  1,  0, -1, 0.56},
    {1, -2,  0,  2, 0.76},
    {0,  0,  2, -1, 0.58},
    {3,  1,  0,  0, -0.55},
    {3, -1,  0,  0, 0.68},
    {2,  0,  2, -2, 0.557},
    {2,  0, -2, -2, 0.538},
}};

constexpr std::array<MoonTerm, MoonLatitudeTermCount> MoonLatitudeTerms{{
    // l  l'  F   D   arc-seconds
    { 0,  0,  1, -2, -526.1},
    { 1,  0,  1, -2, 44.3},
    {-1,  0,  1, -2, -30.6},
    {-2,  0,  1,  0, -24.6},
    { 0,  1,  1, -2, -22.6},
    {-1,  0,  1,  0, 20.6},
    { 0, -1,  1, -2, 11.0},
    { 1,  0,  1, -4, -6.0},
    { 0,  0,  1, -4, -3.4},
    {-2,  0,  1, -2, -2.0},
}};
// clang-format on

}  // namespace talvorin
