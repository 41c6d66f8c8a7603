/*
 * Pluto's heliocentric position as a sum of periodic terms. Each term's argument combines
 * multiples of the mean longitudes of Jupiter, Saturn and Pluto, built once per call as phasor
 * tables. The sums are accumulated in millionths and added to mean values. The precession step is
 * linear in days.
 */
#include "engine/pluto.h"

#include "engine/harmonics.h"

namespace talvorin {

namespace {

constexpr double Millionth = 1e-6;
constexpr double Equinox1950DayNumber = 2433283.0;
constexpr double PrecessionDegPerCentury = 1.39697;
constexpr double DaysPerCentury = 36525.0;

}  // namespace

PlutoHelio PlutoSeries(double t) {
    const Harmonics<2> jupiter(238.74 + 3034.9057 * t);
    const Harmonics<2> saturn(267.26 + 1222.1138 * t);
    const Harmonics<6> pluto(93.48 + 144.96 * t);

    double longitude = 0, latitude = 0, radius = 0;
    for (const PlutoTerm& term : PlutoTerms) {
        // Multiplying the three phasors adds their angles, giving the cosine and sine of j J + s S
        // + p P without any further trigonometry.
        const Phasor a = jupiter[term.j] * saturn[term.s] * pluto[term.p];
        longitude += term.longitudeSin * a.s + term.longitudeCos * a.c;
        latitude += term.latitudeSin * a.s + term.latitudeCos * a.c;
        radius += term.radiusSin * a.s + term.radiusCos * a.c;
    }
    // The coefficients are in millionths: of a degree for longitude and latitude, and of an AU for
    // the radius. Each sum is scaled and then added to its mean value.
    return {93.297471 + 144.96 * t + longitude * Millionth, latitude * Millionth - 3.909434,
            radius * Millionth + 40.724725};
}

double PrecessionFrom1950(double dayNumber) {
    // One Julian century after 1950, at day 2433283 + 36525, this gives exactly 1.39697 degrees.
    return (dayNumber - Equinox1950DayNumber) * PrecessionDegPerCentury / DaysPerCentury;
}

}  // namespace talvorin
