#include "engine/planets.h"

#include <cmath>

#include "common/angles.h"
#include "engine/zodiac.h"

namespace talvorin {

namespace {

constexpr double KeplerTolerance = 0.0000001;  // degrees
constexpr int KeplerIterationLimit = 100;      // never reached for e < 0.3; stops on NaN input
constexpr double EccentricityUnit = 1e-7;
constexpr double SemiMajorAxisUnitAu = 1e-6;

// Inner-planet table: mean elements of the equinox of date at J2000.0 with their rates per
// Julian century (a constant), the low-precision elements of the Earth, Mercury, Venus and Mars
// from which the Kepler orbits are solved: e, i, Omega, varpi (longitude of perihelion), M.
struct InnerRowElements {
    double a, e0, e1, i0, i1, node0, node1, perihelion0, perihelion1, m0, m1;
};

// clang-format off
constexpr InnerRowElements InnerTable[] = {
    //   a           e0        e1          i0      i1      Omega0  Omega1  varpi0    varpi1  M0        M1
    {1.000000031, 0.016709, -0.000042,  0,      0,      0,      0,      102.94,   1.7192, 357.5256, 35999.0498},   // Earth
    {0.387099,    0.205634,  0.00002,   7.0048, 0.0019, 48.331, 1.185,  77.4552,  1.5555, 174.7947, 149472.5153},  // Mercury
    {0.723332,    0.006773, -0.000048,  3.3946, 0.001,  76.68,  0.9,    131.5718, 1.408,  50.4071,  58517.8039},   // Venus
    {1.523692,    0.093405,  0.000092,  1.8496, -0.0007, 49.557, 0.771, 336.059,  1.8408, 19.3879,  19139.8585},   // Mars
};
// clang-format on

struct Cubic {
    double c0, c1, c2, c3;
    double At(double t) const { return c0 + t * (c1 + t * (c2 + t * c3)); }
};

// Outer-planet table: mean elements referred to the mean equinox of the date as cubics in T from
// 1900, as tabulated in J. Meeus, Astronomical Formulae for Calculators (the chapter on the
// planets), the Sun's row being Newcomb's elements of the solar orbit.
struct OuterRowElements {
    Cubic meanLongitude;
    double a;
    Cubic e, i, perihelionArg, node;
};

// clang-format off
constexpr OuterRowElements OuterTable[] = {
    {{279.696678, 36000.768925, 0.0003025, 0}, 1.0000002,  // Sun (the Earth's orbit)
     {0.01675104, -0.0000418, -0.000000126, 0}, {0, 0, 0, 0},
     {101.22085, 1.71917, 0.0004525, 0.0000033}, {0, 0, 0, 0}},
    {{238.049257, 3036.301986, 0.0003347, -0.00000165}, 5.202561,  // Jupiter
     {0.04833475, 0.00016418, -0.0000004676, -0.0000000017}, {1.308736, -0.0056961, 0.0000039, 0},
     {273.277558, 0.5994317, 0.00070405, 0.00000508}, {99.443414, 1.01053, 0.00035222, -0.00000851}},
    {{266.564377, 1223.509884, 0.0003245, -0.0000058}, 9.554747,  // Saturn
     {0.05589232, -0.0003455, -0.000000728, 0.00000000074}, {2.492519, -0.0039189, -0.00001549, 0.00000004},
     {338.3078, 1.0852207, 0.00097854, 0.00000992}, {112.790414, 0.8731951, -0.00015218, -0.00000531}},
    {{244.19747, 429.863546, 0.000316, -0.0000006}, 19.21814,  // Uranus
     {0.0463444, -0.00002658, 0.000000077, 0}, {0.772464, 0.0006253, 0.0000395, 0},
     {98.071581, 0.985765, -0.0010745, -0.00000061}, {73.477111, 0.4986678, 0.0013117, 0}},
    {{84.457994, 219.885914, 0.0003205, -0.0000006}, 30.10957,  // Neptune
     {0.00899704, 0.00000633, -0.000000002, 0}, {1.779242, -0.0095436, -0.0000091, 0},
     {276.045975, 0.3256394, 0.00014095, 0.000004113}, {130.681389, 1.098935, 0.00024987, -0.000004718}},
};
// clang-format on

const OuterSeries& SeriesOf(OuterRow row) {
    switch (row) {
        case OuterRow::Jupiter:
            return JupiterSeries;
        case OuterRow::Saturn:
            return SaturnSeries;
        case OuterRow::Uranus:
            return UranusSeries;
        default:
            return NeptuneSeries;
    }
}

double Sum(std::span<const PerturbationTerm> terms, const PerturbationArguments& arguments) {
    const double nu = arguments.Nu();
    double sum = 0;
    for (const PerturbationTerm& term : terms) {
        sum += (term.c0 + nu * (term.c1 + nu * term.c2)) * arguments.Value(term.first) *
               arguments.Value(term.second);
    }
    return sum;
}

// cos E and sin E of the eccentric anomaly of each orbit: Newton's method on Kepler's equation
// from E = M, each orbit stopping on its own step.
template <std::size_t N>
std::array<Phasor, N> EccentricAnomalies(const std::array<OrbitElements, N>& orbits) {
    const double degPerRad = 180.0 / Pi;
    struct Lane {
        double e, m, anomaly;
        Phasor x;  // cos E, sin E
        bool settled;
    };
    std::array<Lane, N> lanes;
    for (std::size_t i = 0; i < N; ++i) {
        const double m = orbits[i].meanAnomalyDeg;
        lanes[i] = {orbits[i].eccentricity, m, m, PhasorOfDeg(m), false};
    }
    std::size_t unsettled = N;
    for (int n = 0; n < KeplerIterationLimit && unsettled > 0; ++n) {
        for (Lane& lane : lanes) {
            if (lane.settled) continue;
            const double e = lane.e, anomaly = lane.anomaly;
            const double next =
                anomaly - (anomaly - e * degPerRad * lane.x.s - lane.m) / (1.0 - e * lane.x.c);
            const double step = next - anomaly;
            // The pair of the next E: the last pair turned by the step when it is small.
            const double stepRad = step * (Pi / 180.0);
            lane.x = std::fabs(stepRad) < SmallTurnLimitRad ? lane.x * SmallTurn(stepRad)
                                                            : PhasorOfDeg(next);
            lane.anomaly = next;
            if (std::fabs(step) < KeplerTolerance) {
                lane.settled = true;
                --unsettled;
            }
        }
    }
    std::array<Phasor, N> anomalies;
    for (std::size_t i = 0; i < N; ++i) anomalies[i] = lanes[i].x;
    return anomalies;
}

// The point of the orbit at the eccentric anomaly x, turned onto the ecliptic.
Vector3 PointAtAnomaly(const OrbitElements& el, Phasor x) {
    const double e = el.eccentricity;
    const double radius = el.semiMajorAxisKm * (1.0 - e * x.c);
    // True anomaly: 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), taken as its cosine and sine
    // (cos E - e, sqrt(1 - e^2) sin E) / (1 - e cos E), which needs no further arc tangent.
    const double perRadius = 1.0 / (1.0 - e * x.c);
    const Phasor trueAnomaly{(x.c - e) * perRadius, std::sqrt(1.0 - e * e) * x.s * perRadius};
    const Phasor u = PhasorOfDeg(el.perihelionArgDeg) * trueAnomaly;  // argument of latitude

    // (cos u, sin u cos i, sin u sin i) turned about the ecliptic pole by the node.
    const Phasor i = PhasorOfDeg(el.inclinationDeg);
    const Phasor node = PhasorOfDeg(el.nodeDeg);
    const double inPlaneY = u.s * i.c;
    return {radius * (u.c * node.c - inPlaneY * node.s),
            radius * (u.c * node.s + inPlaneY * node.c), radius * u.s * i.s};
}

}  // namespace

Vector3 OrbitPoint(const OrbitElements& el) {
    return PointAtAnomaly(el, EccentricAnomalies<1>({el})[0]);
}

template <std::size_t N>
std::array<Vector3, N> OrbitPoints(const std::array<OrbitElements, N>& orbits) {
    const std::array<Phasor, N> anomalies = EccentricAnomalies(orbits);
    std::array<Vector3, N> points;
    for (std::size_t i = 0; i < N; ++i) points[i] = PointAtAnomaly(orbits[i], anomalies[i]);
    return points;
}
template std::array<Vector3, 4> OrbitPoints(const std::array<OrbitElements, 4>&);
template std::array<Vector3, 5> OrbitPoints(const std::array<OrbitElements, 5>&);

HelioPosition SolveOrbit(const OrbitElements& el) {
    HelioPosition p;
    p.rectangularKm = OrbitPoint(el);
    const Spherical s = RectToSpherical(p.rectangularKm[0], p.rectangularKm[1], p.rectangularKm[2]);
    p.radiusKm = s.distance;
    p.longitudeDeg = s.longitudeDeg;
    p.latitudeDeg = s.latitudeDeg;
    return p;
}

HelioPosition HelioPositionOf(double radiusKm, double longitudeDeg, double latitudeDeg) {
    const Phasor lon = PhasorOfDeg(longitudeDeg), lat = PhasorOfDeg(latitudeDeg);
    return {radiusKm,
            longitudeDeg,
            latitudeDeg,
            {radiusKm * lat.c * lon.c, radiusKm * lat.c * lon.s, radiusKm * lat.s}};
}

GeoPosition HelioToGeo(const Vector3& p, const Vector3& e) {
    // The distance is the vector's length (the same as z / sin(latitude), defined at latitude 0).
    const Spherical s = RectToSpherical(p[0] - e[0], p[1] - e[1], p[2] - e[2]);
    return {Norm360(s.longitudeDeg), s.latitudeDeg, s.distance};
}

double GeoLongitude(const Vector3& p, const Vector3& e) {
    return Norm360(LongitudeOfRect(p[0] - e[0], p[1] - e[1]));
}

OrbitElements InnerElements(InnerRow row, double t2000) {
    const InnerRowElements& r = InnerTable[static_cast<int>(row)];
    const double node = r.node0 + r.node1 * t2000;
    const double perihelion = r.perihelion0 + r.perihelion1 * t2000;
    OrbitElements el;
    el.semiMajorAxisKm = r.a * KmPerAu;
    el.eccentricity = r.e0 + r.e1 * t2000;
    el.inclinationDeg = r.i0 + r.i1 * t2000;
    el.nodeDeg = node;
    el.perihelionArgDeg = perihelion - node;
    el.meanAnomalyDeg = Norm360(r.m0 + r.m1 * t2000);
    return el;
}

PerturbationArguments::PerturbationArguments(double t) : nu_(t / 5.0 + 0.1) {
    // PhasorOfDeg reduces any angle exactly by quarter turns: no Norm360 needed first.
    const Phasor p = PhasorOfDeg(237.47555 + 3034.9061 * t);
    const Phasor q = PhasorOfDeg(265.91650 + 1222.1139 * t);
    const Phasor s = PhasorOfDeg(243.51721 + 428.4677 * t);
    const Phasor g = PhasorOfDeg(83.76922 + 218.4901 * t);
    const Phasor pBar = Conjugate(p), qBar = Conjugate(q), sBar = Conjugate(s);
    const Phasor q2 = q * q, q3 = q2 * q, s2 = s * s, g2 = g * g;

    using A = PerturbationAngle;
    Phasor base[static_cast<int>(A::Count)];
    const auto set = [&base](A angle, Phasor x) { base[static_cast<int>(angle)] = x; };
    set(A::None, {});
    set(A::P, p);
    set(A::Q, q);
    set(A::S, s);
    set(A::G, g);
    set(A::V, q3 * q2 * pBar * pBar);
    set(A::W, p * p * Conjugate(q3 * q3) * s2 * s);
    set(A::QMinusP, q * pBar);
    set(A::SMinusQ, s * qBar);
    set(A::SMinusP, s * pBar);
    set(A::GMinusP, g * pBar);
    set(A::GMinusQ, g * qBar);
    set(A::GMinusS, g * sBar);
    set(A::H, g2 * sBar);
    set(A::SPlusEta, s2 * qBar);
    set(A::TwoSPlusEta, s2 * s * qBar);
    set(A::SPlusThreeTheta, g2 * g * sBar * sBar);

    for (int a = 0; a < Angles; ++a) {
        Phasor x{};
        for (int k = 0; k <= PerturbationMaxMultiple; ++k) {
            const auto angle = static_cast<A>(a);
            value_[PerturbationFactor(Trig::Cos, angle, k).index] = x.c;
            value_[PerturbationFactor(Trig::Sin, angle, k).index] = x.s;
            x = x * base[a];
        }
    }
}

OuterCorrections OuterPerturbations(OuterRow row, const PerturbationArguments& arguments,
                                    double eccentricity) {
    const OuterSeries& series = SeriesOf(row);
    OuterCorrections c;
    c.meanLongitudeDeg = Sum(series.longitude, arguments);
    // B perturbs e times the perihelion longitude.
    c.perihelionDeg = Sum(series.perihelion, arguments) / eccentricity;
    c.eccentricity = Sum(series.eccentricity, arguments) * EccentricityUnit;
    c.semiMajorAxisAu = Sum(series.semiMajorAxis, arguments) * SemiMajorAxisUnitAu;
    c.helioLongitudeDeg = Sum(series.helioLongitude, arguments);
    return c;
}

OrbitElements OuterElements(OuterRow row, double t, const PerturbationArguments& arguments,
                            OuterCorrections* corrections) {
    const OuterRowElements& r = OuterTable[static_cast<int>(row)];
    const double meanLongitude = r.meanLongitude.At(t);
    double a = r.a, e = r.e.At(t);
    double perihelionArg = r.perihelionArg.At(t);
    const double node = r.node.At(t);
    const double perihelion = Norm360(perihelionArg + node);
    double meanAnomaly = Norm360(meanLongitude - perihelion);

    if (row == OuterRow::Sun) {
        meanAnomaly += 180.0;  // the Sun's mean longitude, seen from the Sun: the Earth
    } else {
        const OuterCorrections c = OuterPerturbations(row, arguments, e);
        // The mean longitude moves by A; with the perihelion moved by B / e, M moves by A - B / e.
        meanAnomaly += c.meanLongitudeDeg - c.perihelionDeg;
        perihelionArg += c.perihelionDeg;
        e += c.eccentricity;
        a += c.semiMajorAxisAu;
        if (corrections) *corrections = c;
    }
    OrbitElements el;
    el.semiMajorAxisKm = a * KmPerAu;
    el.eccentricity = e;
    el.inclinationDeg = r.i.At(t);
    el.perihelionArgDeg = perihelionArg;
    el.nodeDeg = node;
    el.meanAnomalyDeg = meanAnomaly;
    return el;
}

}  // namespace talvorin
