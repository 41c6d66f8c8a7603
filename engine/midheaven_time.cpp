#include "engine/midheaven_time.h"

#include <cmath>

#include "common/angles.h"
#include "common/numeric.h"
#include "engine/time_angles.h"

namespace talvorin {

namespace {

constexpr int SearchMinutes = 70;
constexpr double MinutesPerDay = 1440.0;
constexpr double SecondsPerDay = 86400.0;

// Distance between two longitudes around the circle, so that a target just past 0 Aries is near
// a Midheaven just before it.
double ArcBetween(double aDeg, double bDeg) {
    const double d = Norm360(aDeg - bDeg);
    return d > 180.0 ? 360.0 - d : d;
}

}  // namespace

double RightAscensionOfLongitude(double longitudeDeg, double obliquityRad) {
    const double lambda = Norm360(longitudeDeg);
    // The tangent is undefined on the solstitial colure, where the right ascension equals the
    // longitude.
    if (lambda == 90.0 || lambda == 270.0) return lambda;
    const double a = RadToDeg(std::atan(SinDeg(lambda) * std::cos(obliquityRad) / CosDeg(lambda)));
    if (a < 0 && lambda > 180.0) return Norm360(a + 360.0);
    if ((a >= 0 && lambda > 180.0) || (a < 0 && lambda <= 180.0)) return a + 180.0;
    return Norm360(a);
}

double AscendantOfMidheaven(double midheavenDeg, double obliquityRad, double centuriesT,
                            double latitudeRad) {
    const double ra = DegToRad(RightAscensionOfLongitude(midheavenDeg, obliquityRad));
    const double e = DegToRad(ObliquityDegreesAt(centuriesT));
    double a = std::atan(std::cos(ra) /
                         (-std::sin(ra) * std::cos(e) - std::sin(e) * std::tan(latitudeRad)));
    if (a < 0) a += Pi;
    // The right ascension of the Midheaven is the RAMC: its cosine tells the half of the circle.
    if (std::cos(ra) < 0) a += Pi;
    const double ascendant = Norm360(RadToDeg(a));
    // Beyond the polar circles that may be the setting point: the rising one follows the
    // Midheaven by less than half a turn, as in the chart's own Ascendant.
    return Norm360(ascendant - midheavenDeg) < 180.0 ? ascendant : Norm360(ascendant + 180.0);
}

MidheavenSearch FindMidheavenTime(int direction, double targetDeg, double centuriesT,
                                  double utFraction, double longitudeWestDeg) {
    const double obliquity = DegToRad(ObliquityDegreesAt(centuriesT));
    MidheavenSearch best;
    double bestDistance = 360.0;
    for (int n = 0; n <= SearchMinutes; ++n) {
        const double ut = utFraction + direction * n / MinutesPerDay;
        const double mc = MidheavenOf(RamcOf(centuriesT, ut, longitudeWestDeg), obliquity);
        const double distance = ArcBetween(mc, targetDeg);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {n, ut, mc};
        }
    }
    return best;
}

LocalClockTime LocalTimeOfDay(double utFraction, double zoneHours) {
    double local = (utFraction * 24.0 - zoneHours) / 24.0;
    local -= Int(local);
    const long seconds = std::lround(local * SecondsPerDay) % static_cast<long>(SecondsPerDay);
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

std::string LocalTimeText(double utFraction, double zoneHours,
                          const std::function<std::string(const LocalClockTime&)>& format) {
    return format(LocalTimeOfDay(utFraction, zoneHours));
}

}  // namespace talvorin
