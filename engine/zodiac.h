// Nutation and the two sidereal zodiacs, ecliptic to equatorial conversion, and the
// rectangular-to-spherical conversion.
#pragma once

#include "engine/chart_state.h"

namespace talvorin {

// Sets Nutation, SvpValue and AyanamsaValue from CenturiesT and JulianDay.
void ComputeSiderealOffsets(ChartState& chart);

struct Equatorial {
    double rightAscensionDeg = 0, declinationDeg = 0;
};
// Ecliptic longitude and latitude (degrees) to right ascension and declination.
Equatorial EclipticToDeclination(double longitudeDeg, double latitudeDeg, double obliquityRad);

// The obliquity's sine and cosine, taken once for the many conversions of one chart.
struct ObliquityTrig {
    explicit ObliquityTrig(double obliquityRad);
    double sin = 0, cos = 1;
};
// The declination alone (degrees), as EclipticToDeclination gives it, without the arc tangent of
// the right ascension, which the chart does not keep.
double DeclinationOfEcliptic(double longitudeDeg, double latitudeDeg,
                             const ObliquityTrig& obliquity);

struct Spherical {
    double distance = 0, longitudeDeg = 0, latitudeDeg = 0;
};
Spherical RectToSpherical(double x, double y, double z);
// Its longitude [0, 360) and its latitude (degrees) alone, for callers that need only one.
double LongitudeOfRect(double x, double y);
double LatitudeOfRect(double x, double y, double z);

// Declinations of the Ascendant and the Midheaven (bodies 14 and 15, zero latitude).
void ComputeAngleDeclinations(ChartState& chart);

}  // namespace talvorin
