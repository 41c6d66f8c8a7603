#include "engine/houses.h"

#include <array>
#include <cmath>

#include "common/angles.h"
#include "engine/harmonics.h"
#include "engine/house_systems.h"

namespace talvorin {

namespace {

// The Placidus semi-arc iteration stops when a step moves the semi-arc less than this, or after
// MaxPlacidusSteps; ten fixed steps leave cusps a quarter of a degree off near latitude 66.
constexpr double PlacidusTolerance = 1e-10;
constexpr int MaxPlacidusSteps = 100;
// A latitude of exactly 0 would make every Placidus semi-arc a right angle at once.
constexpr double PlacidusEquatorLatitude = 0.00001;
// Keeps tan H finite at the angular houses of Campanus.
constexpr double CampanusNudgeDeg = 0.000001;

// The quadrant-correct arc tangent of y / x used by every house formula, in degrees [0, 360).
double QuadrantAngle(double y, double x) {
    double a = (x == 0.0) ? (y >= 0 ? Pi / 2 : -Pi / 2) : std::atan(y / x);
    if (a < 0) a += Pi;
    if (y < 0) a += Pi;
    return Norm360(RadToDeg(a));
}

// Arc cosine in [0, pi] built on the principal form the formulas use: for a negative x that is
// the principal arc tangent plus the program's Pi, short of the true pi by PiShortfall. The
// library's arc cosine gives the same value for about half the cost of the arc tangent, square
// root and division of that form, and the Placidus iteration takes dozens per chart.
double ArcCos(double x) {
    constexpr double PiShortfall = 3.14159265358979323846 - Pi;
    if (x == 0.0 || !(std::fabs(x) < 1.0)) {  // Pi / 2 and the clamped edges, as the form has them
        const double a = ArcCosPrincipal(x);
        return a < 0 ? a + Pi : a;
    }
    return x < 0 ? std::acos(x) - PiShortfall : std::acos(x);
}

// Hour angle of house h from the meridian: 90 for the 1st, 180 for the 4th, 360 for the 10th.
double HouseOffsetDeg(int h) {
    return 30.0 * h + 60.0;
}

// The cusp cut by the house circle that meets the equator at RAMC + H with the pole factor
// poleTan = tan of the circle's pole height (Regiomontanus, Campanus, Meridian).
double CuspOfEquatorArc(const HouseInputs& in, double arcRad, double poleTan) {
    const double r = in.ramcRad + arcRad;
    return QuadrantAngle(
        std::sin(r), std::cos(r) * std::cos(in.obliquityRad) - poleTan * std::sin(in.obliquityRad));
}

void OppositeHouses(HouseCusps& c) {
    for (int h = 7; h <= 12; ++h) c[h] = Norm360(c[h - 6] + 180.0);
}

// Where one Placidus cusp's iteration starts, and which share of which semi-arc it takes.
struct PlacidusStart {
    double raRad, divisor;
    bool lowerHalf;
};

// The iteration of PlacidusCusp for several cusps side by side. Each cusp goes through exactly
// its own steps; run together, their independent chains of sines and arc cosines overlap in the
// processor instead of each waiting for the last.
template <std::size_t N>
std::array<double, N> PlacidusCusps(const std::array<PlacidusStart, N>& starts,
                                    const HouseInputs& in) {
    const double latitude = (in.latitudeRad == 0.0) ? PlacidusEquatorLatitude : in.latitudeRad;
    const double poleFactor = std::tan(in.obliquityRad) * std::tan(latitude);
    struct Lane {
        double ra, share, k, previousArc;
        bool lowerHalf, settled;
    };
    std::array<Lane, N> lanes;
    for (std::size_t i = 0; i < N; ++i) {
        const PlacidusStart& s = starts[i];
        // The divisor's reciprocal: a division's wait in every step would cost more.
        lanes[i] = {s.raRad, 1.0 / s.divisor, s.lowerHalf ? 1.0 : -1.0, 0, s.lowerHalf, false};
    }
    std::size_t unsettled = N;
    for (int step = 0; step < MaxPlacidusSteps && unsettled > 0; ++step) {
        for (Lane& lane : lanes) {
            if (lane.settled) continue;
            // Semi-arc of the point at right ascension ra: diurnal above, nocturnal below.
            const double semiArc = ArcCos(lane.k * PhasorOfRad(lane.ra).s * poleFactor);
            lane.ra = lane.lowerHalf ? in.ramcRad + Pi - semiArc * lane.share
                                     : in.ramcRad + semiArc * lane.share;
            if (step > 0 && std::fabs(semiArc - lane.previousArc) < PlacidusTolerance) {
                lane.settled = true;
                --unsettled;
            }
            lane.previousArc = semiArc;
        }
    }
    std::array<double, N> cusps;
    for (std::size_t i = 0; i < N; ++i) {
        const double ra = lanes[i].ra;
        cusps[i] = QuadrantAngle(std::sin(ra), std::cos(ra) * std::cos(in.obliquityRad));
    }
    return cusps;
}

}  // namespace

HouseCusps PlacidusHouses(const HouseInputs& in) {
    HouseCusps c{};
    const double ramc = in.ramcRad;
    const std::array<double, 4> between = PlacidusCusps<4>({{{ramc + DegToRad(30), 3.0, false},
                                                             {ramc + DegToRad(60), 1.5, false},
                                                             {ramc + DegToRad(120), 1.5, true},
                                                             {ramc + DegToRad(150), 3.0, true}}},
                                                           in);
    c[1] = in.ascendantDeg;
    c[4] = Norm360(in.midheavenDeg + 180.0);
    c[5] = Norm360(between[0] + 180.0);
    c[6] = Norm360(between[1] + 180.0);
    c[2] = between[2];
    c[3] = between[3];
    OppositeHouses(c);
    return c;
}

HouseCusps KochHouses(const HouseInputs& in) {
    HouseCusps c{};
    const double tanLat = std::tan(in.latitudeRad);
    // Ascensional difference of the Midheaven degree.
    const double d = RadToDeg(ArcSin(std::sin(in.ramcRad) * tanLat * std::tan(in.obliquityRad)));
    for (int h = 1; h <= 12; ++h) {
        const double hour = Norm360(HouseOffsetDeg(h));
        const bool rising = hour < 180.0;
        const double n = rising ? hour / 90.0 - 1.0 : hour / 90.0 - 3.0;
        const double r = DegToRad(Norm360(RadToDeg(in.ramcRad) + hour + n * d));
        const double s = rising ? 1.0 : -1.0;
        c[h] = QuadrantAngle(std::sin(r), std::cos(r) * std::cos(in.obliquityRad) -
                                              s * tanLat * std::sin(in.obliquityRad));
    }
    return c;
}

HouseCusps CampanusHouses(const HouseInputs& in) {
    HouseCusps c{};
    const double tanLat = std::tan(in.latitudeRad);
    for (int h = 1; h <= 12; ++h) {
        // The prime vertical's division projected onto the equator.
        const double hour = DegToRad(HouseOffsetDeg(h) + CampanusNudgeDeg);
        double a = std::atan(std::tan(hour) * std::cos(in.latitudeRad));
        if (a < 0) a += Pi;
        if (std::sin(hour) < 0) a += Pi;
        c[h] = CuspOfEquatorArc(in, a, tanLat * std::sin(a));
    }
    return c;
}

HouseCusps RegiomontanusHouses(const HouseInputs& in) {
    HouseCusps c{};
    const double tanLat = std::tan(in.latitudeRad);
    for (int h = 1; h <= 12; ++h) {
        const double hour = DegToRad(HouseOffsetDeg(h));
        c[h] = CuspOfEquatorArc(in, hour, std::sin(hour) * tanLat);
    }
    return c;
}

HouseCusps MeridianHouses(const HouseInputs& in) {
    HouseCusps c{};
    for (int h = 1; h <= 12; ++h) c[h] = CuspOfEquatorArc(in, DegToRad(HouseOffsetDeg(h)), 0.0);
    return c;
}

HouseCusps MorinusHouses(const HouseInputs& in) {
    HouseCusps c{};
    for (int h = 1; h <= 12; ++h) {
        const double r = in.ramcRad + DegToRad(HouseOffsetDeg(h));
        c[h] = QuadrantAngle(std::sin(r) * std::cos(in.obliquityRad), std::cos(r));
    }
    return c;
}

HouseCusps PorphyryHouses(const HouseInputs& in) {
    HouseCusps c{};
    const double asc = in.ascendantDeg, mc = in.midheavenDeg;
    const double ic = Norm360(mc + 180.0);
    double upperQuadrant = asc - mc;  // MC to Ascendant, the same arc as IC to Descendant
    if (upperQuadrant < 0) upperQuadrant += 360.0;
    double lowerQuadrant = ic - asc;  // Ascendant to IC
    if (lowerQuadrant < 0) lowerQuadrant += 360.0;
    c[5] = Norm360(ic + upperQuadrant / 3.0);
    c[6] = Norm360(ic + 2.0 * upperQuadrant / 3.0);
    c[1] = asc;
    c[2] = Norm360(asc + lowerQuadrant / 3.0);
    c[3] = Norm360(asc + 2.0 * lowerQuadrant / 3.0);
    c[4] = Norm360(asc + lowerQuadrant);
    OppositeHouses(c);
    return c;
}

// The 10th cusp is Ascendant + 270, not the Midheaven.
HouseCusps EqualHouses(const HouseInputs& in) {
    HouseCusps c{};
    c[1] = in.ascendantDeg;
    for (int h = 2; h <= 12; ++h) c[h] = Norm360(c[h - 1] + 30.0);
    return c;
}

double PlacidusCusp(double startRaRad, double divisor, bool lowerHalf, const HouseInputs& in) {
    return PlacidusCusps<1>({{{startRaRad, divisor, lowerHalf}}}, in)[0];
}

CuspArray HouseCuspsOf(char system, const HouseInputs& in) {
    const HouseCusps byHouse = HouseSystemRowOf(system).cusps(in);
    CuspArray cusps{};
    // Cusp index order starts at the Midheaven: index 1 = 10th, 4 = 1st, 12 = 9th.
    for (int h = 1; h <= 12; ++h) {
        const int index = (h <= 9) ? h + 3 : h - 9;
        cusps[static_cast<std::size_t>(index)] = Norm360(byHouse[static_cast<std::size_t>(h)]);
    }
    return cusps;
}

void ComputeHouseCusps(ChartState& chart) {
    const HouseInputs in{chart.RamcRad, chart.ObliquityRad, chart.LatitudeRad,
                         chart.AscendantLongitude, chart.MidheavenLongitude};
    const CuspArray cusps = HouseCuspsOf(chart.HouseSystemCode, in);
    for (int i = 1; i <= 12; ++i) chart.CuspLongitude[i] = cusps[i];
}

}  // namespace talvorin
