// Multiples of an angle from one sine/cosine pair, by the angle-addition recurrence: the series of
// the Sun, the Moon and Pluto need sin and cos of k x for many small k, and one complex product
// per multiple is much cheaper than a sine per term.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>

#include "common/angles.h"

namespace talvorin {

// cos a + i sin a, multiplied without the NaN/infinity recovery of std::complex.
struct Phasor {
    double c = 1, s = 0;
};

inline Phasor operator*(Phasor a, Phasor b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}
inline Phasor Conjugate(Phasor a) {
    return {a.c, -a.s};
}

namespace detail {
// Taylor coefficients of cos x and sin x / x in powers of x^2, to x^16 and x^15: on
// [-pi/4, pi/4] the first terms left out (x^18/18!, x^17/17!) stay below 5e-17, under half a
// unit in the last place of the results.
inline constexpr double CosSeries[] = {1.0,
                                       -1.0 / 2,
                                       1.0 / 24,
                                       -1.0 / 720,
                                       1.0 / 40320,
                                       -1.0 / 3628800,
                                       1.0 / 479001600,
                                       -1.0 / 87178291200.0,
                                       1.0 / 20922789888000.0};
inline constexpr double SinSeries[] = {
    1.0,          -1.0 / 6,        1.0 / 120,          -1.0 / 5040,
    1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800.0, -1.0 / 1307674368000.0};

// The first terms of the same series, enough for angles below SmallTurnLimitRad.
inline constexpr double SmallCosSeries[] = {1.0, -1.0 / 2, 1.0 / 24, -1.0 / 720};
inline constexpr double SmallSinSeries[] = {1.0, -1.0 / 6, 1.0 / 120, -1.0 / 5040};

// y^K for K a power of two, by squaring.
template <std::size_t K>
inline double PowerOfTwoPower(double y) {
    if constexpr (K == 1) {
        return y;
    } else {
        const double half = PowerOfTwoPower<K / 2>(y);
        return half * half;
    }
}

// The sum of c[First + n] y^n for n < Count by Estrin's scheme: the lower terms plus y^H times the
// upper ones, H the largest power of two below Count, each part split again. The sum then takes
// about log2(Count) dependent steps where Horner's rule takes Count, and the Kepler and Placidus
// iterations wait on every step of their sines and cosines.
template <std::size_t First, std::size_t Count, std::size_t N>
inline double PolynomialPart(const double (&c)[N], double y) {
    if constexpr (Count == 1) {
        return c[First];
    } else {
        constexpr std::size_t H = std::bit_floor(Count - 1);
        return PolynomialPart<First, H>(c, y) +
               PowerOfTwoPower<H>(y) * PolynomialPart<First + H, Count - H>(c, y);
    }
}

template <std::size_t N>
inline double Polynomial(const double (&coefficients)[N], double y) {
    return PolynomialPart<0, N>(coefficients, y);
}

inline Phasor OctantPhasor(double x) {
    const double y = x * x;
    return {Polynomial(CosSeries, y), x * Polynomial(SinSeries, y)};
}
// p turned on by quarter right angles.
inline Phasor TurnedByQuarters(Phasor p, long long quarter) {
    switch (quarter & 3) {
        case 0:
            return p;
        case 1:
            return {-p.s, p.c};
        case 2:
            return {-p.c, -p.s};
        default:
            return {p.s, -p.c};
    }
}
inline constexpr double ReducibleDeg = 1e12;  // beyond this (or NaN) the library reduces
}  // namespace detail

// cos and sin of an angle in degrees. The angle is reduced by whole quarter turns in degrees,
// where the reduction is exact, and the remainder of at most 45 degrees goes through the series
// above: the library's accuracy at about a third of the cost of its sin and cos.
inline Phasor PhasorOfDeg(double deg) {
    if (!(std::fabs(deg) < detail::ReducibleDeg)) {
        const double rad = DegToRad(deg);
        return {std::cos(rad), std::sin(rad)};
    }
    const double scaled = deg * (1.0 / 90.0);  // only picks the quarter: no need to divide
    const auto quarter = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    const double rest = deg - static_cast<double>(quarter) * 90.0;
    return detail::TurnedByQuarters(detail::OctantPhasor(rest * (Pi / 180.0)), quarter);
}

// sin of an angle in degrees through the same reduction.
inline double SineOfDeg(double deg) {
    return PhasorOfDeg(deg).s;
}

inline constexpr double ArcSecPerDeg = 3600.0;

// cos and sin of an angle in radians. Angles in radians carry the exact pi, so the reduction is
// by whole quarter turns of pi / 2, held in two parts (Cody and Waite) so that the remainder is
// exact to the last bit; the remainder then goes through the series above.
inline Phasor PhasorOfRad(double rad) {
    constexpr double HalfPiHigh = 1.57079632673412561417e+00;      // the first 33 bits of pi / 2
    constexpr double HalfPiLow = 6.07710050650619224932e-11;       // pi / 2 - HalfPiHigh
    constexpr double QuartersPerRad = 6.36619772367581382433e-01;  // 2 / pi
    constexpr double ReducibleRad = 1e6;  // quarter x HalfPiHigh stays exact up to here
    if (!(std::fabs(rad) < ReducibleRad)) return {std::cos(rad), std::sin(rad)};
    const double scaled = rad * QuartersPerRad;
    const auto quarter = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    const double q = static_cast<double>(quarter);
    const Phasor p = detail::OctantPhasor((rad - q * HalfPiHigh) - q * HalfPiLow);
    return detail::TurnedByQuarters(p, quarter);
}

// The phasor of a small angle (radians, |angle| below 0.01) from its Taylor series: the first
// term left out is below 1e-20, so this equals the library's sine and cosine to the last bit or
// two, at a fraction of their cost.
inline Phasor SmallTurn(double rad) {
    const double r2 = rad * rad;
    return {detail::Polynomial(detail::SmallCosSeries, r2),
            rad * detail::Polynomial(detail::SmallSinSeries, r2)};
}
inline constexpr double SmallTurnLimitRad = 0.01;

// e^(i k x) for k = -Max .. Max, from the one pair of x.
template <int Max>
class Harmonics {
  public:
    explicit Harmonics(double xDeg) {
        power_[Max] = {};
        if constexpr (Max > 0) {
            const Phasor x = PhasorOfDeg(xDeg);
            for (int k = 1; k <= Max; ++k) {
                power_[Max + k] = power_[Max + k - 1] * x;
                power_[Max - k] = Conjugate(power_[Max + k]);
            }
        }
    }
    Phasor operator[](int k) const { return power_[Max + k]; }

  private:
    Phasor power_[2 * Max + 1];
};

}  // namespace talvorin
