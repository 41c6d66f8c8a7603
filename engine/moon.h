// The Moon by the condensed form of Brown's lunar theory, and the mean and true lunar nodes.
#pragma once

#include <array>

namespace talvorin {

// coefficientArcSec x sin(l x Moon's mean anomaly + lp x Sun's mean anomaly + f x the Moon's
// argument of latitude F + d x the elongation D).
struct MoonTerm {
    int l, lp, f, d;
    double coefficientArcSec;
};

inline constexpr int MoonLongitudeTermCount = 71;
inline constexpr int MoonLatitudeTermCount = 10;
extern const std::array<MoonTerm, MoonLongitudeTermCount> MoonLongitudeTerms;
extern const std::array<MoonTerm, MoonLatitudeTermCount> MoonLatitudeTerms;

struct MoonResult {
    double longitudeDeg = 0;  // apparent, of date, [0, 360)
    double latitudeDeg = 0;
    double meanNodeDeg = 0;  // [0, 360)
    double trueNodeDeg = 0;  // [0, 360)
};

// The Moon at T (Julian centuries from JD 2415020.0).
MoonResult MoonPosition(double t);
// Its longitude alone, as the next day's position needs it.
double MoonLongitude(double t);

}  // namespace talvorin
