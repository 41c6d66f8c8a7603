// Planetary perturbations of the Sun's longitude, arc-seconds, in the order they are evaluated.
// Source: S. Newcomb, Tables of the Sun, Astronomical Papers of the American Ephemeris, Vol. VI,
// Part I (1895); the terms of 0.1" and more (the 0.116" Venus term 2g2 - g is left out). Each
// term is A cos(phase + j g_planet + k g) with Newcomb's mean anomalies as arguments.
#include "engine/sun.h"

namespace talvorin {

namespace {
constexpr auto V = SunPerturber::Venus;
constexpr auto M = SunPerturber::Mars;
constexpr auto J = SunPerturber::Jupiter;
constexpr auto S = SunPerturber::Saturn;
}  // namespace

// clang-format off
constexpr std::array<SunPerturbationTerm, SunPerturbationTermCount> SunPerturbationTerms{{
    //      A       phase   j   k
    {V, 4.838, 299.102,  1, -1},
    {V, 5.526, 148.313,  2, -2},
    {V, 2.497, 315.943,  2, -3},
    {V, 0.666, 177.71,   3, -3},
    {V, 1.559, 345.253,  3, -4},
    {V, 1.024, 318.15,   3, -5},
    {V, 0.210, 206.2,    4, -4},
    {V, 0.144, 195.4,    4, -5},
    {V, 0.152, 343.8,    4, -6},
    {V, 0.123, 195.3,    5, -7},
    {V, 0.154, 359.6,    5, -8},
    {M, 0.273, 217.7,   -1,  1},
    {M, 2.043, 343.888, -2,  2},
    {M, 1.770, 200.402, -2,  1},
    {M, 0.129, 294.2,   -3,  3},
    {M, 0.425, 338.88,  -3,  2},
    {M, 0.500, 105.18,  -4,  3},
    {M, 0.585, 334.06,  -4,  2},
    {M, 0.204, 100.8,   -5,  3},
    {M, 0.154, 227.4,   -6,  4},
    {M, 0.101, 96.3,    -6,  3},
    {M, 0.106, 222.7,   -7,  4},
    {J, 0.163, 198.6,   -1,  2},
    {J, 7.208, 179.532, -1,  1},
    {J, 2.600, 263.217, -1,  0},
    {J, 2.731, 87.145,  -2,  2},
    {J, 1.610, 109.493, -2,  1},
    {J, 0.164, 170.5,   -3,  3},
    {J, 0.556, 82.65,   -3,  2},
    {J, 0.210, 98.5,    -3,  1},
    {S, 0.419, 100.58,  -1,  1},
    {S, 0.320, 269.46,  -1,  0},
    {S, 0.108, 290.6,   -2,  2},
    {S, 0.112, 293.6,   -2,  1},
}};
// clang-format on

}  // namespace talvorin
