// Multiples of an angle from one sine/cosine pair, by the angle-addition recurrence: the series of
// the Sun, the Moon and Pluto need sin and cos of k x for many small k, and one complex product
// per multiple is much cheaper than a sine per term.
#pragma once

#include <cmath>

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
inline Phasor PhasorOfDeg(double deg) {
    const double rad = DegToRad(deg);
    return {std::cos(rad), std::sin(rad)};
}

// e^(i k x) for k = -Max .. Max, from the one pair of x.
template <int Max>
class Harmonics {
  public:
    explicit Harmonics(double xDeg) {
        power_[0] = {};
        if constexpr (Max > 0) {
            power_[1] = PhasorOfDeg(xDeg);
            for (int k = 2; k <= Max; ++k) power_[k] = power_[k - 1] * power_[1];
        }
    }
    Phasor operator[](int k) const { return k >= 0 ? power_[k] : Conjugate(power_[-k]); }

  private:
    Phasor power_[Max + 1];
};

}  // namespace talvorin
