#include "engine/zodiac.h"

#include <cmath>

#include "common/angles.h"
#include "engine/harmonics.h"

namespace talvorin {

namespace {

// The sidereal zero point's distance from the equinox at the 1900 epoch, 23 deg 20' 38.27",
// and the ayanamsa at the same epoch, 22 deg 27' 37.65" (degrees).
constexpr double SvpAt1900ArcSec = 84038.27;
constexpr double AyanamsaAt1900Deg = 22.46045833333;
constexpr double YearsPerAyanamsaDegree = 71.61;
constexpr double JulianDay1900 = 2415020.0;
constexpr double DaysPerJulianYear = 365.25;

struct Vector {
    double x, y, z;
};
// The unit vector of an ecliptic direction on the equator's axes.
Vector EquatorialVector(double longitudeDeg, double latitudeDeg, const ObliquityTrig& obliquity) {
    // Through radians, as SinDeg and CosDeg take them.
    const Phasor lat = PhasorOfRad(DegToRad(latitudeDeg)),
                 lon = PhasorOfRad(DegToRad(longitudeDeg));
    const double x = lat.c * lon.c;
    const double y = lat.c * lon.s * obliquity.cos - lat.s * obliquity.sin;
    const double z = lat.c * lon.s * obliquity.sin + lat.s * obliquity.cos;
    return {x, y, z};
}

}  // namespace

void ComputeSiderealOffsets(ChartState& chart) {
    const double t = chart.CenturiesT;
    const double sunMeanLongitude = 279.696678 + 36000.768925 * t + 0.0003025 * t * t;
    const double moonNode = 259.183275 - 1934.142008 * t + 0.002078 * t * t + 0.0000022 * t * t * t;
    const double sinNode = SinDeg(moonNode);
    const double sinTwiceSun = SinDeg(2.0 * sunMeanLongitude);

    chart.Nutation = (-(17.2327 + 0.01737 * t) * sinNode - 1.273 * sinTwiceSun) / 3600.0;
    // General precession 5025.64" + 1.11" T per century carries the sidereal zero point back.
    chart.SvpValue = Norm360(
        (17.2327 * sinNode + 1.273 * sinTwiceSun - (5025.64 + 1.11 * t) * t - SvpAt1900ArcSec) /
        3600.0);
    const double yearsSince1900 = (chart.JulianDay - JulianDay1900) / DaysPerJulianYear;
    chart.AyanamsaValue =
        AyanamsaAt1900Deg + chart.Nutation + yearsSince1900 / YearsPerAyanamsaDegree;
}

ObliquityTrig::ObliquityTrig(double obliquityRad)
    : sin(std::sin(obliquityRad)), cos(std::cos(obliquityRad)) {}

Equatorial EclipticToDeclination(double longitudeDeg, double latitudeDeg, double obliquityRad) {
    const Vector e = EquatorialVector(longitudeDeg, latitudeDeg, ObliquityTrig(obliquityRad));
    const Spherical s = RectToSpherical(e.x, e.y, e.z);
    return {s.longitudeDeg, s.latitudeDeg};
}

double DeclinationOfEcliptic(double longitudeDeg, double latitudeDeg,
                             const ObliquityTrig& obliquity) {
    const Vector e = EquatorialVector(longitudeDeg, latitudeDeg, obliquity);
    return LatitudeOfRect(e.x, e.y, e.z);
}

Spherical RectToSpherical(double x, double y, double z) {
    return {std::sqrt(x * x + y * y + z * z), LongitudeOfRect(x, y), LatitudeOfRect(x, y, z)};
}

double LongitudeOfRect(double x, double y) {
    if (x == 0.0 && y == 0.0) return 0.0;
    // Half-angle form: stays defined for every quadrant without dividing by x.
    const double rho = std::sqrt(x * x + y * y);
    const double a = 2.0 * RadToDeg(std::atan(y / (std::fabs(x) + rho)));
    if (x >= 0) return (y >= 0) ? a : a + 360.0;
    return 180.0 - a;
}

// The poles where x = y = 0.
double LatitudeOfRect(double x, double y, double z) {
    const double rho = std::sqrt(x * x + y * y);
    if (rho == 0.0) return (z > 0) ? 90.0 : (z < 0) ? -90.0 : 0.0;
    return RadToDeg(std::atan(z / rho));
}

void ComputeAngleDeclinations(ChartState& chart) {
    const ObliquityTrig obliquity(chart.ObliquityRad);
    for (int body : {Ascendant, Midheaven}) {
        chart.BodyDeclination[body] =
            DeclinationOfEcliptic(chart.BodyLongitude[body], 0.0, obliquity);
    }
}

}  // namespace talvorin
