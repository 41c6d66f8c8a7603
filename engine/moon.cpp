#include "engine/moon.h"

#include "common/angles.h"
#include "engine/harmonics.h"

namespace talvorin {

namespace {

constexpr double LatitudeMainTermArcSec = 18519.7;

// The mean arguments of the date (degrees), normalised to [0, 360) except the two anomalies, which
// only their phasors use: PhasorOfDeg reduces any angle exactly by quarter turns.
struct MoonArguments {
    double moonLongitude;  // L'
    double moonAnomaly;    // l
    double node;           // Omega
    double sunLongitude;   // L
    double sunAnomaly;     // l'
    double elongation;     // D = L' - L
    double latitudeArg;    // F = L' - Omega
};

MoonArguments ArgumentsAt(double t) {
    MoonArguments a{};
    a.moonLongitude = Norm360(270.434164 + 481267.883142 * t - 0.001133 * t * t);
    a.moonAnomaly = 296.104608 + 477198.849108 * t + 0.009192 * t * t;
    a.node = Norm360(259.183275 - 1934.142008 * t + 0.002078 * t * t);
    a.sunLongitude = Norm360(279.696678 + 36000.768925 * t + 0.000303 * t * t);
    a.sunAnomaly = 358.475833 + 35999.04975 * t - 0.00015 * t * t;
    a.elongation = Norm360(a.moonLongitude - a.sunLongitude);
    a.latitudeArg = Norm360(a.moonLongitude - a.node);
    return a;
}

// The multiples of l, l', F and D that the series use.
struct MoonHarmonics {
    Harmonics<4> l;
    Harmonics<2> lp;
    Harmonics<2> f;
    Harmonics<6> d;

    explicit MoonHarmonics(const MoonArguments& a)
        : l(a.moonAnomaly), lp(a.sunAnomaly), f(a.latitudeArg), d(a.elongation) {}

    double Sine(const MoonTerm& term) const {
        return (l[term.l] * lp[term.lp] * f[term.f] * d[term.d]).s;
    }
};

template <std::size_t N>
double SeriesArcSec(const std::array<MoonTerm, N>& terms, const MoonHarmonics& h) {
    double sum = 0;
    for (const MoonTerm& term : terms) sum += term.coefficientArcSec * h.Sine(term);
    return sum;
}

// The true node: the mean node with its five largest periodic terms (arc-seconds).
double TrueNodeOf(const MoonArguments& a, const MoonHarmonics& h, Phasor twiceSunFromNode) {
    const double arcSec = 5392.0 * twiceSunFromNode.s - 541.0 * h.lp[1].s - 442.0 * h.d[2].s +
                          423.0 * h.f[2].s - 291.0 * (h.l[2] * h.f[-2]).s;
    return Norm360(a.node + arcSec / ArcSecPerDeg);
}

// Nutation in longitude, degrees.
double NutationOf(const MoonHarmonics& h, Phasor node, Phasor sun, Phasor moon) {
    const double arcSec = -17.2 * node.s + 0.206 * (node * node).s - 1.319 * (sun * sun).s -
                          0.227 * (moon * moon).s + 0.143 * h.lp[1].s + 0.071 * h.l[1].s;
    return arcSec / ArcSecPerDeg;
}

// The longitude series (degrees) and the apparent longitude [0, 360).
struct MoonLongitudeParts {
    double seriesDeg, longitudeDeg;
};
MoonLongitudeParts LongitudeParts(const MoonArguments& a, const MoonHarmonics& h, Phasor node,
                                  Phasor sun) {
    const double seriesDeg = SeriesArcSec(MoonLongitudeTerms, h) / ArcSecPerDeg;
    const double nutation = NutationOf(h, node, sun, PhasorOfDeg(a.moonLongitude));
    return {seriesDeg, Norm360(a.moonLongitude + nutation + seriesDeg)};
}

}  // namespace

double MoonLongitude(double t) {
    const MoonArguments a = ArgumentsAt(t);
    return LongitudeParts(a, MoonHarmonics(a), PhasorOfDeg(a.node), PhasorOfDeg(a.sunLongitude))
        .longitudeDeg;
}

MoonResult MoonPosition(double t) {
    const MoonArguments a = ArgumentsAt(t);
    const MoonHarmonics h(a);
    const Phasor node = PhasorOfDeg(a.node);
    const Phasor sun = PhasorOfDeg(a.sunLongitude);
    const Phasor sunFromNode = sun * Conjugate(node);

    MoonResult result;
    result.meanNodeDeg = a.node;
    result.trueNodeDeg = TrueNodeOf(a, h, sunFromNode * sunFromNode);

    const MoonLongitudeParts longitude = LongitudeParts(a, h, node, sun);
    result.longitudeDeg = longitude.longitudeDeg;

    // The latitude argument S carries the longitude perturbations (Brown's relation).
    const double s = a.latitudeArg + longitude.seriesDeg + 0.114 * h.f[2].s + 0.15 * h.lp[1].s;
    result.latitudeDeg =
        (LatitudeMainTermArcSec * SineOfDeg(s) + SeriesArcSec(MoonLatitudeTerms, h)) / ArcSecPerDeg;
    return result;
}

}  // namespace talvorin
