// Mercury to Neptune (and the Earth they are seen from): Kepler orbits from mean elements, the
// outer planets' perturbations, and the step from heliocentric to geocentric coordinates.
#pragma once

#include <array>
#include <span>

#include "engine/harmonics.h"

namespace talvorin {

inline constexpr double KmPerAu = 149597870.0;

// Osculating-style elements of one moment (degrees, kilometres).
struct OrbitElements {
    double semiMajorAxisKm = 0;
    double eccentricity = 0;
    double inclinationDeg = 0;
    double perihelionArgDeg = 0;  // argument of perihelion omega
    double nodeDeg = 0;           // longitude of the ascending node Omega
    double meanAnomalyDeg = 0;
};

using Vector3 = std::array<double, 3>;

// A heliocentric position in spherical and in rectangular ecliptic coordinates (the second
// spares the trigonometry of the step to geocentric). Made by SolveOrbit or HelioPositionOf.
struct HelioPosition {
    double radiusKm = 0, longitudeDeg = 0, latitudeDeg = 0;
    Vector3 rectangularKm{};
};

HelioPosition HelioPositionOf(double radiusKm, double longitudeDeg, double latitudeDeg);

struct GeoPosition {
    double longitudeDeg = 0, latitudeDeg = 0, distanceKm = 0;
};

// Kepler's equation by Newton's method from E = M, then the point of the orbit turned onto the
// ecliptic: rectangular ecliptic coordinates in kilometres.
Vector3 OrbitPoint(const OrbitElements& elements);
// The same for several orbits side by side (made for N = 4 and 5, the inner and the outer
// planets with their Earth): each orbit goes through exactly its own steps, and the independent
// iterations overlap in the processor instead of each waiting for the last.
template <std::size_t N>
std::array<Vector3, N> OrbitPoints(const std::array<OrbitElements, N>& orbits);
// The same with its heliocentric longitude [0, 360), latitude and radius.
HelioPosition SolveOrbit(const OrbitElements& elements);

// Geocentric longitude [0, 360), latitude and distance of a planet seen from the Earth.
GeoPosition HelioToGeo(const Vector3& planetKm, const Vector3& earthKm);
inline GeoPosition HelioToGeo(const HelioPosition& planet, const HelioPosition& earth) {
    return HelioToGeo(planet.rectangularKm, earth.rectangularKm);
}
// Its longitude alone, for the next day's positions.
double GeoLongitude(const Vector3& planetKm, const Vector3& earthKm);

// Rows of the inner-planet table: the Earth and Mercury to Mars, elements with linear rates per
// Julian century from J2000.0.
enum class InnerRow { Earth, Mercury, Venus, Mars };
OrbitElements InnerElements(InnerRow row, double t2000);

// Rows of the outer-planet table (cubic elements of the date, T from 1900). The Sun row, solved
// with its mean anomaly turned by 180 degrees, is the Earth; Pluto's row is never solved.
enum class OuterRow { Sun, Jupiter, Saturn, Uranus, Neptune };

// The arguments of the outer-planet perturbations at one moment, as unit phasors of their
// multiples: Jupiter P, Saturn Q, Uranus S, Neptune G and the combinations the series use.
enum class PerturbationAngle {
    None,
    P,
    Q,
    S,
    G,
    V,        // 5Q - 2P
    W,        // 2P - 6Q + 3S
    QMinusP,  // zeta of Jupiter and Saturn
    SMinusQ,  // psi of Saturn, eta of Uranus
    SMinusP,  // zeta of Uranus
    GMinusP,  // zeta of Neptune
    GMinusQ,  // eta of Neptune
    GMinusS,  // theta of Uranus and Neptune
    H,        // 2G - S
    // The sums in Uranus's heliocentric-longitude terms (eta = S - Q, theta = G - S).
    SPlusEta,         // 2S - Q
    TwoSPlusEta,      // 3S - Q
    SPlusThreeTheta,  // 3G - 2S
    Count
};

enum class Trig { Cos, Sin };

inline constexpr int PerturbationMaxMultiple = 5;

// cos or sin of k x angle, k = 0 .. 5; the default, cos 0, is the factor 1.
struct PerturbationFactor {
    Trig trig = Trig::Cos;
    PerturbationAngle angle = PerturbationAngle::None;
    int k = 0;
    int index = 0;  // of the value in PerturbationArguments' table: (angle, k, trig) in a row

    constexpr PerturbationFactor() = default;
    constexpr PerturbationFactor(Trig t, PerturbationAngle a, int multiple)
        : trig(t),
          angle(a),
          k(multiple),
          index((static_cast<int>(a) * (PerturbationMaxMultiple + 1) + multiple) * 2 +
                static_cast<int>(t)) {}
};

// (c0 + c1 nu + c2 nu^2) x first x second, nu = T/5 + 0.1.
struct PerturbationTerm {
    double c0, c1, c2;
    PerturbationFactor first, second;
};

// A planet's series: mean longitude A (degrees), perihelion B (degrees, divided by e),
// eccentricity (1e-7), semi-major axis (1e-6 AU) and heliocentric longitude added after the
// orbit is solved (degrees).
struct OuterSeries {
    std::span<const PerturbationTerm> longitude, perihelion, eccentricity, semiMajorAxis,
        helioLongitude;
};
extern const OuterSeries JupiterSeries, SaturnSeries, UranusSeries, NeptuneSeries;

class PerturbationArguments {
  public:
    explicit PerturbationArguments(double t);
    double Nu() const { return nu_; }
    // The factor's value: looked up, the multiples having been built once per moment.
    double Value(const PerturbationFactor& f) const { return value_[f.index]; }

  private:
    static constexpr int Angles = static_cast<int>(PerturbationAngle::Count);
    double nu_;
    // cos and sin of each multiple of each angle, in PerturbationFactor::index order.
    double value_[Angles * (PerturbationMaxMultiple + 1) * 2];
};

struct OuterCorrections {
    double meanLongitudeDeg = 0;   // A
    double perihelionDeg = 0;      // B / e
    double eccentricity = 0;       // absolute
    double semiMajorAxisAu = 0;    // Saturn only
    double helioLongitudeDeg = 0;  // Uranus and Neptune, after the orbit
};

// The perturbations of Jupiter, Saturn, Uranus or Neptune; `eccentricity` is the unperturbed
// eccentricity of the date (B is divided by it).
OuterCorrections OuterPerturbations(OuterRow row, const PerturbationArguments& arguments,
                                    double eccentricity);

// Elements of an outer row at T (from 1900), with the row's perturbations applied; the Sun row
// comes out as the Earth's orbit.
OrbitElements OuterElements(OuterRow row, double t, const PerturbationArguments& arguments,
                            OuterCorrections* corrections = nullptr);

}  // namespace talvorin
