// The Sun by Newcomb's theory: mean elements with the equation of the centre, the planetary and
// lunar perturbations and the long-period terms, giving the apparent longitude of date.
#pragma once

#include <array>

namespace talvorin {

// The perturbing planets of Newcomb's series, each with its own mean-anomaly argument.
enum class SunPerturber { Venus, Mars, Jupiter, Saturn };

// amplitudeArcSec x cos(phaseDeg + planetMultiple x g_planet + sunMultiple x g).
struct SunPerturbationTerm {
    SunPerturber planet;
    double amplitudeArcSec;
    double phaseDeg;
    int planetMultiple;
    int sunMultiple;
};

inline constexpr int SunPerturbationTermCount = 34;
extern const std::array<SunPerturbationTerm, SunPerturbationTermCount> SunPerturbationTerms;

// Apparent geocentric longitude of the Sun in degrees (not normalised), T in Julian centuries
// from JD 2415020.0.
double SunPosition(double t);

}  // namespace talvorin
