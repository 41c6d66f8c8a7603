// Pluto by a periodic series in the mean longitudes of Jupiter, Saturn and Pluto, referred to
// the ecliptic and equinox of 1950.
#pragma once

#include <array>

namespace talvorin {

// One argument j J + s S + p P with its sine and cosine coefficients (1e-6 degree for longitude
// and latitude, 1e-6 AU for the radius vector). The coefficients are whole numbers, held as
// doubles so that the sums need no conversion.
struct PlutoTerm {
    int j, s, p;
    double longitudeSin, longitudeCos;
    double latitudeSin, latitudeCos;
    double radiusSin, radiusCos;
};

inline constexpr int PlutoTermCount = 31;
extern const std::array<PlutoTerm, PlutoTermCount> PlutoTerms;

struct PlutoHelio {
    double longitudeDeg = 0;  // 1950 equinox, not normalised
    double latitudeDeg = 0;
    double radiusAu = 0;
};

// Heliocentric Pluto at T (Julian centuries from JD 2415020.0), equinox 1950.
PlutoHelio PlutoSeries(double t);

// Degrees to add to a 1950-equinox longitude for the equinox of the day: general precession,
// 1.39697 degrees per Julian century from JD 2433283 (1950 January 1.5).
double PrecessionFrom1950(double dayNumber);

}  // namespace talvorin
