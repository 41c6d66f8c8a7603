// The engine's own sine and cosine and the angle-addition recurrences agree with the library's
// sin and cos, so the speed they buy costs no accuracy. Degrees become radians with the
// program's pi of 3.1415926535 (too small by 9e-11), which moves an angle of up to 45 degrees,
// what is left after whole quarter turns, by up to 2.2e-11 radian (5e-6"): the bound below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/harmonics.h"

namespace talvorin {
namespace {

// cos and sin of `deg` degrees with the reduction done in long double.
Phasor Exact(double deg) {
    const long double turn = std::fmod(static_cast<long double>(deg), 360.0L);
    const long double rad = turn * 3.14159265358979323846264338327950288L / 180.0L;
    return {static_cast<double>(std::cos(rad)), static_cast<double>(std::sin(rad))};
}

constexpr double PiTruncationRad = 2.3e-11;

TEST(Harmonics, PhasorOfDegreesMatchesTheExactValue) {
    // Angles the series meet: small, around each quarter turn, and large unreduced arguments.
    uint64_t state = 12345;
    double worst = 0;
    for (int n = 0; n < 200000; ++n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1)
        const double deg = (n % 3 == 0) ? (unit - 0.5) * 720 : (unit - 0.5) * 2e5;
        const Phasor p = PhasorOfDeg(deg), e = Exact(deg);
        worst = std::max({worst, std::fabs(p.c - e.c), std::fabs(p.s - e.s)});
    }
    EXPECT_LT(worst, PiTruncationRad);
    for (double deg : {0.0, 90.0, 180.0, 270.0, -90.0, 360.0, 9e10, 9e10 + 90}) {
        const Phasor p = PhasorOfDeg(deg), e = Exact(deg);
        EXPECT_NEAR(p.c, e.c, 1e-15) << deg;  // whole quarter turns are exact
        EXPECT_NEAR(p.s, e.s, 1e-15) << deg;
    }
    // Within an octant it is the library's sin(DegToRad(x)) to rounding.
    for (double deg : {-44.999, -10.0, 1e-7, 12.345, 44.999}) {
        EXPECT_NEAR(PhasorOfDeg(deg).c, std::cos(DegToRad(deg)), 3e-16) << deg;
        EXPECT_NEAR(PhasorOfDeg(deg).s, std::sin(DegToRad(deg)), 3e-16) << deg;
    }
    // Out of the reducible range the library takes over; NaN stays NaN.
    EXPECT_TRUE(std::isnan(PhasorOfDeg(NAN).s));
}

TEST(Harmonics, MultiplesAndSmallTurnsAgreeWithDirectValues) {
    const Harmonics<6> h(123.456789);
    for (int k = -6; k <= 6; ++k) {
        const Phasor e = Exact(123.456789 * k);
        EXPECT_NEAR(h[k].c, e.c, std::abs(k) * PiTruncationRad + 1e-15) << k;
        EXPECT_NEAR(h[k].s, e.s, std::abs(k) * PiTruncationRad + 1e-15) << k;
    }
    for (double rad : {0.0, 1e-9, -3e-5, 0.004, -0.00999}) {
        const Phasor turn = SmallTurn(rad);
        EXPECT_NEAR(turn.c, std::cos(rad), 2e-16) << rad;
        EXPECT_NEAR(turn.s, std::sin(rad), 2e-16) << rad;
    }
}

}  // namespace
}  // namespace talvorin
