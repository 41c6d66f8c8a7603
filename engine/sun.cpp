#include "engine/sun.h"

#include <cmath>

#include "common/angles.h"
#include "engine/harmonics.h"

namespace talvorin {

namespace {

// The largest multiples the series uses of each argument.
constexpr int MaxSunMultiple = 8;
constexpr int MaxPlanetMultiple = 7;

// cos and sin of each term's phase, computed once: a term is then two products per moment.
const std::array<Phasor, SunPerturbationTermCount>& PhasePhasors() {
    static const auto phasors = [] {
        std::array<Phasor, SunPerturbationTermCount> p{};
        for (int n = 0; n < SunPerturbationTermCount; ++n)
            p[n] = PhasorOfDeg(SunPerturbationTerms[n].phaseDeg);
        return p;
    }();
    return phasors;
}

// Equation of the centre, arc-seconds, from the multiples of the mean anomaly g.
double EquationOfCentre(double t, const Harmonics<MaxSunMultiple>& g) {
    return (6910.057 - 17.24 * t) * g[1].s + (72.338 - 0.361 * t) * g[2].s + 1.054 * g[3].s;
}

// Newcomb's perturbations by Venus, Mars, Jupiter and Saturn, arc-seconds.
double PlanetaryPerturbations(double t, const Harmonics<MaxSunMultiple>& g) {
    const Harmonics<MaxPlanetMultiple> planets[] = {
        Harmonics<MaxPlanetMultiple>(212.45 + 58517.493 * t),  // Venus
        Harmonics<MaxPlanetMultiple>(319.58 + 19139.977 * t),  // Mars
        Harmonics<MaxPlanetMultiple>(225.28 + 3034.583 * t),   // Jupiter
        Harmonics<MaxPlanetMultiple>(175.6 + 1221.794 * t)};   // Saturn
    const auto& phases = PhasePhasors();
    double sum = 0;
    for (int n = 0; n < SunPerturbationTermCount; ++n) {
        const SunPerturbationTerm& term = SunPerturbationTerms[n];
        const Phasor x =
            planets[static_cast<int>(term.planet)][term.planetMultiple] * g[term.sunMultiple];
        sum += term.amplitudeArcSec * (phases[n].c * x.c - phases[n].s * x.s);
    }
    return sum;
}

// Perturbations by the Moon, arc-seconds: D the Moon's elongation, l its mean anomaly.
double LunarPerturbations(double t, const Harmonics<MaxSunMultiple>& g) {
    const Phasor d = PhasorOfDeg(350.737486 + 445267.114217 * t);
    const Phasor l = PhasorOfDeg(296.104608 + 477198.849108 * t);
    return 6.454 * d.s + 0.177 * (d * l).s - 0.424 * (d * Conjugate(l)).s +
           0.172 * (d * Conjugate(g[1])).s;
}

// Newcomb's long-period terms, arc-seconds.
double LongPeriodTerms(double t) {
    return (1.882 - 0.016 * t) * SineOfDeg(57.24 + 150.27 * t) +
           6.40 * SineOfDeg(231.19 + 20.20 * t) + 0.266 * SineOfDeg(31.8 + 119.0 * t) +
           0.202 * SineOfDeg(315.6 + 893.3 * t);
}

}  // namespace

double SunPosition(double t) {
    const double meanLongitude = 279.6966778 + 36000.0 * t + (2768.13 * t + 1.089 * t * t) / 3600.0;
    const double meanAnomaly = 358.4758333 + 35999.0 * t + (179.1 * t - 0.54 * t * t) / 3600.0;
    const Harmonics<MaxSunMultiple> g(meanAnomaly);  // reduced exactly by PhasorOfDeg

    const double arcSec = EquationOfCentre(t, g) + PlanetaryPerturbations(t, g) +
                          LunarPerturbations(t, g) + LongPeriodTerms(t);
    const double trueLongitude = meanLongitude + arcSec / ArcSecPerDeg;
    // Aberration (-20.5") and nutation in longitude (-17.2" sin of the Moon's node).
    return trueLongitude - 0.00569 - 0.00479 * SineOfDeg(259.18 - 1934.142 * t);
}

}  // namespace talvorin
