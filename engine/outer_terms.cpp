// Perturbations of Jupiter, Saturn, Uranus and Neptune on their mean elements of the date.
// Source: J. Meeus, Astronomical Formulae for Calculators (Willmann-Bell), chapter on the planets,
// p. 110 ff. of the 3rd edition; compared harmonic by harmonic in two independent transcriptions
// (one following P. Duffett-Smith, Astronomy with your Personal Computer, Cambridge 1985). Where
// they differ (Saturn: +0.016714 nu^2 on sin V in A, cos 2zeta sin 2Q in B, 572 nu sin V in the
// semi-major axis) the reading of the majority of transcriptions is taken.
// Each row is (c0 + c1 nu + c2 nu^2) x factor x factor. Units: A, B and the heliocentric
// longitude in degrees, the eccentricity in 1e-7, the semi-major axis in 1e-6 AU.
#include "engine/planets.h"

namespace talvorin {

namespace {

using A = PerturbationAngle;

// One fills the second factor slot of a row that has a single trigonometric factor, so every row
// keeps the same two-factor shape that Sum multiplies through.
constexpr PerturbationFactor One{};
// Sin(angle, k) names sin(k × angle). PerturbationArguments fills its value by raising the angle's
// phasor to the k-th power, so Sin(Zeta, 3) reads the sine part of (q·p̄)³, that is sin 3(Q − P).
constexpr PerturbationFactor Sin(A angle, int k = 1) {
    return PerturbationFactor(Trig::Sin, angle, k);
}
// Cos(angle, k) names cos(k × angle), read from the same power of the phasor as the matching Sin.
// The table is filled only for k from 0 to PerturbationMaxMultiple, so every multiple used below
// must stay in that range.
constexpr PerturbationFactor Cos(A angle, int k = 1) {
    return PerturbationFactor(Trig::Cos, angle, k);
}

// These short aliases let the rows read like the printed formulas. PerturbationArguments builds V
// as q³q²p̄p̄, which is 5Q − 2P; W as 2P − 6Q + 3S; and H as 2G − S.
constexpr A V = A::V, W = A::W, Q = A::Q, S = A::S, G = A::G, H = A::H;

// clang-format off

// Jupiter and Saturn: zeta = Q - P; Saturn's psi = S - Q.
constexpr A Zeta = A::QMinusP, Psi = A::SMinusQ;

// Jupiter's A is the correction to the mean longitude, in degrees, and OuterElements adds it to
// the mean anomaly. At t = 0, nu = 0.1, so the first row's amplitude is 0.331364 − 0.0010281 −
// 0.00004692 = 0.330289° on sin V.
constexpr PerturbationTerm JupiterA[] = {
    {0.331364, -0.010281, -0.004692, Sin(V), One},
    {0.003228, -0.064436, 0.002075, Cos(V), One},
    {-0.003083, -0.000275, 0.000489, Sin(V, 2), One},
    {0.002472, 0, 0, Sin(W), One},
    {0.013619, 0, 0, Sin(Zeta), One},
    {0.018472, 0, 0, Sin(Zeta, 2), One},
    {0.006717, 0, 0, Sin(Zeta, 3), One},
    {0.002775, 0, 0, Sin(Zeta, 4), One},
    {0.007275, -0.001253, 0, Sin(Zeta), Sin(Q)},
    {0.006417, 0, 0, Sin(Zeta, 2), Sin(Q)},
    {0.002439, 0, 0, Sin(Zeta, 3), Sin(Q)},
    {-0.033839, -0.001125, 0, Cos(Zeta), Sin(Q)},
    {-0.003767, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {-0.035681, -0.001208, 0, Sin(Zeta), Cos(Q)},
    {-0.004261, 0, 0, Sin(Zeta, 2), Cos(Q)},
    {0.002178, 0, 0, Cos(Q), One},
    {-0.006333, 0.001161, 0, Cos(Zeta), Cos(Q)},
    {-0.006675, 0, 0, Cos(Zeta, 2), Cos(Q)},
    {-0.002664, 0, 0, Cos(Zeta, 3), Cos(Q)},
    {-0.002572, 0, 0, Sin(Zeta), Sin(Q, 2)},
    {-0.003567, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {0.002094, 0, 0, Cos(Zeta), Cos(Q, 2)},
    {0.003342, 0, 0, Cos(Zeta, 2), Cos(Q, 2)},
};

// B is summed in degrees and then divided by the eccentricity of the date, giving the shift of the
// perihelion. At t = 0, Jupiter's e is 0.04833475, so a B of 0.034036 moves the perihelion by
// about 0.7042°. The same amount is taken off the mean anomaly.
constexpr PerturbationTerm JupiterB[] = {
    {0.007192, -0.003147, 0, Sin(V), One},
    {-0.020428, -0.000675, 0.000197, Cos(V), One},
    {0.007269, 0.000672, 0, Sin(Zeta), Sin(Q)},
    {-0.004344, 0, 0, Sin(Q), One},
    {0.034036, 0, 0, Cos(Zeta), Sin(Q)},
    {0.005614, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {0.002964, 0, 0, Cos(Zeta, 3), Sin(Q)},
    {0.037761, 0, 0, Sin(Zeta), Cos(Q)},
    {0.006158, 0, 0, Sin(Zeta, 2), Cos(Q)},
    {-0.006603, 0, 0, Cos(Zeta), Cos(Q)},
    {-0.005356, 0, 0, Sin(Zeta), Sin(Q, 2)},
    {0.002722, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {0.004483, 0, 0, Cos(Zeta), Sin(Q, 2)},
    {-0.002642, 0, 0, Cos(Zeta, 2), Sin(Q, 2)},
    {0.004403, 0, 0, Sin(Zeta), Cos(Q, 2)},
    {-0.002536, 0, 0, Sin(Zeta, 2), Cos(Q, 2)},
    {0.005547, 0, 0, Cos(Zeta), Cos(Q, 2)},
    {-0.002689, 0, 0, Cos(Zeta, 2), Cos(Q, 2)},
};

// Each sum is in units of 1e-7 and is scaled by EccentricityUnit before it is added to e. For
// example, the 6074 row contributes at most 0.0006074.
constexpr PerturbationTerm JupiterE[] = {
    {3606, 130, -43, Sin(V), One},
    {1289, -580, 0, Cos(V), One},
    {-6764, 0, 0, Sin(Zeta), Sin(Q)},
    {-1110, 0, 0, Sin(Zeta, 2), Sin(Q)},
    {-224, 0, 0, Sin(Zeta, 3), Sin(Q)},
    {-204, 0, 0, Sin(Q), One},
    {1284, 116, 0, Cos(Zeta), Sin(Q)},
    {188, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {1460, 130, 0, Sin(Zeta), Cos(Q)},
    {224, 0, 0, Sin(Zeta, 2), Cos(Q)},
    {-817, 0, 0, Cos(Q), One},
    {6074, 0, 0, Cos(Zeta), Cos(Q)},
    {992, 0, 0, Cos(Zeta, 2), Cos(Q)},
    {508, 0, 0, Cos(Zeta, 3), Cos(Q)},
    {230, 0, 0, Cos(Zeta, 4), Cos(Q)},
    {108, 0, 0, Cos(Zeta, 5), Cos(Q)},
    {-956, -73, 0, Sin(Zeta), Sin(Q, 2)},
    {448, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {137, 0, 0, Sin(Zeta, 3), Sin(Q, 2)},
    {-997, 108, 0, Cos(Zeta), Sin(Q, 2)},
    {480, 0, 0, Cos(Zeta, 2), Sin(Q, 2)},
    {148, 0, 0, Cos(Zeta, 3), Sin(Q, 2)},
    {-956, 99, 0, Sin(Zeta), Cos(Q, 2)},
    {490, 0, 0, Sin(Zeta, 2), Cos(Q, 2)},
    {158, 0, 0, Sin(Zeta, 3), Cos(Q, 2)},
    {179, 0, 0, Cos(Q, 2), One},
    {1024, 75, 0, Cos(Zeta), Cos(Q, 2)},
    {-437, 0, 0, Cos(Zeta, 2), Cos(Q, 2)},
    {-132, 0, 0, Cos(Zeta, 3), Cos(Q, 2)},
};

// Saturn's A has the largest single amplitude of these series, −0.814181° on sin V. Its Psi rows
// use S − Q, which is built as s·q̄.
constexpr PerturbationTerm SaturnA[] = {
    {-0.814181, 0.018150, 0.016714, Sin(V), One},
    {-0.010497, 0.160906, -0.004100, Cos(V), One},
    {0.007581, 0, 0, Sin(V, 2), One},
    {-0.007986, 0, 0, Sin(W), One},
    {-0.148811, 0, 0, Sin(Zeta), One},
    {-0.040786, 0, 0, Sin(Zeta, 2), One},
    {-0.015208, 0, 0, Sin(Zeta, 3), One},
    {-0.006339, 0, 0, Sin(Zeta, 4), One},
    {-0.006244, 0, 0, Sin(Q), One},
    {0.008931, 0.002728, 0, Sin(Zeta), Sin(Q)},
    {-0.016500, 0, 0, Sin(Zeta, 2), Sin(Q)},
    {-0.005775, 0, 0, Sin(Zeta, 3), Sin(Q)},
    {0.081344, 0.003206, 0, Cos(Zeta), Sin(Q)},
    {0.015019, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {0.085581, 0.002494, 0, Sin(Zeta), Cos(Q)},
    {0.025328, -0.003117, 0, Cos(Zeta), Cos(Q)},
    {0.014394, 0, 0, Cos(Zeta, 2), Cos(Q)},
    {0.006319, 0, 0, Cos(Zeta, 3), Cos(Q)},
    {0.006369, 0, 0, Sin(Zeta), Sin(Q, 2)},
    {0.009156, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {0.007525, 0, 0, Sin(Psi, 3), Sin(Q, 2)},
    {-0.005236, 0, 0, Cos(Zeta), Cos(Q, 2)},
    {-0.007736, 0, 0, Cos(Zeta, 2), Cos(Q, 2)},
    {-0.007528, 0, 0, Cos(Psi, 3), Cos(Q, 2)},
};

// Saturn's B is divided by Saturn's own eccentricity in OuterPerturbations, just as Jupiter's is.
constexpr PerturbationTerm SaturnB[] = {
    {0.077108, 0.007186, -0.001533, Sin(V), One},
    {0.045803, -0.014766, -0.000536, Cos(V), One},
    {-0.007075, 0, 0, Sin(Zeta), One},
    {-0.075825, 0, 0, Sin(Zeta), Sin(Q)},
    {-0.024839, 0, 0, Sin(Zeta, 2), Sin(Q)},
    {-0.008631, 0, 0, Sin(Zeta, 3), Sin(Q)},
    {-0.072586, 0, 0, Cos(Q), One},
    {-0.150383, 0, 0, Cos(Zeta), Cos(Q)},
    {0.026897, 0, 0, Cos(Zeta, 2), Cos(Q)},
    {0.010053, 0, 0, Cos(Zeta, 3), Cos(Q)},
    {-0.013597, -0.001719, 0, Sin(Zeta), Sin(Q, 2)},
    {-0.007742, 0.001517, 0, Cos(Zeta), Sin(Q, 2)},
    {0.013586, -0.001375, 0, Cos(Zeta, 2), Sin(Q, 2)},
    {-0.013667, 0.001239, 0, Sin(Zeta), Cos(Q, 2)},
    {0.011981, 0, 0, Sin(Zeta, 2), Cos(Q, 2)},
    {0.014861, 0.001136, 0, Cos(Zeta), Cos(Q, 2)},
    {-0.013064, -0.001628, 0, Cos(Zeta, 2), Cos(Q, 2)},
};

// Saturn's E carries multiples up to 5 of Zeta and up to 4 of Q. Its rows with a Psi argument
// bring in the Uranus longitude S.
constexpr PerturbationTerm SaturnE[] = {
    {-7927, 2548, 91, Sin(V), One},
    {13381, 1226, -253, Cos(V), One},
    {248, -121, 0, Sin(V, 2), One},
    {-305, -91, 0, Cos(V, 2), One},
    {412, 0, 0, Sin(Zeta, 2), One},
    {12415, 0, 0, Sin(Q), One},
    {390, -617, 0, Sin(Zeta), Sin(Q)},
    {165, -204, 0, Sin(Zeta, 2), Sin(Q)},
    {26599, 0, 0, Cos(Zeta), Sin(Q)},
    {-4687, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {-1870, 0, 0, Cos(Zeta, 3), Sin(Q)},
    {-821, 0, 0, Cos(Zeta, 4), Sin(Q)},
    {-377, 0, 0, Cos(Zeta, 5), Sin(Q)},
    {497, 0, 0, Cos(Psi, 2), Sin(Q)},
    {163, -611, 0, Cos(Q), One},
    {-12696, 0, 0, Sin(Zeta), Cos(Q)},
    {-4200, 0, 0, Sin(Zeta, 2), Cos(Q)},
    {-1503, 0, 0, Sin(Zeta, 3), Cos(Q)},
    {-619, 0, 0, Sin(Zeta, 4), Cos(Q)},
    {-268, 0, 0, Sin(Zeta, 5), Cos(Q)},
    {-282, -1306, 0, Cos(Zeta), Cos(Q)},
    {-86, 230, 0, Cos(Zeta, 2), Cos(Q)},
    {461, 0, 0, Sin(Psi, 2), Cos(Q)},
    {-350, 0, 0, Sin(Q, 2), One},
    {2211, -286, 0, Sin(Zeta), Sin(Q, 2)},
    {-2208, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {-568, 0, 0, Sin(Zeta, 3), Sin(Q, 2)},
    {-346, 0, 0, Sin(Zeta, 4), Sin(Q, 2)},
    {-2780, -222, 0, Cos(Zeta), Sin(Q, 2)},
    {2022, 263, 0, Cos(Zeta, 2), Sin(Q, 2)},
    {248, 0, 0, Cos(Zeta, 3), Sin(Q, 2)},
    {242, 0, 0, Sin(Psi, 3), Sin(Q, 2)},
    {467, 0, 0, Cos(Psi, 3), Sin(Q, 2)},
    {-490, 0, 0, Cos(Q, 2), One},
    {-2842, -279, 0, Sin(Zeta), Cos(Q, 2)},
    {128, 226, 0, Sin(Zeta, 2), Cos(Q, 2)},
    {224, 0, 0, Sin(Zeta, 3), Cos(Q, 2)},
    {-1594, 282, 0, Cos(Zeta), Cos(Q, 2)},
    {2162, -207, 0, Cos(Zeta, 2), Cos(Q, 2)},
    {561, 0, 0, Cos(Zeta, 3), Cos(Q, 2)},
    {343, 0, 0, Cos(Zeta, 4), Cos(Q, 2)},
    {469, 0, 0, Sin(Psi, 3), Cos(Q, 2)},
    {-242, 0, 0, Cos(Psi, 3), Cos(Q, 2)},
    {-205, 0, 0, Sin(Zeta), Sin(Q, 3)},
    {262, 0, 0, Sin(Zeta, 3), Sin(Q, 3)},
    {208, 0, 0, Cos(Zeta), Cos(Q, 3)},
    {-271, 0, 0, Cos(Zeta, 3), Cos(Q, 3)},
    {-382, 0, 0, Cos(Zeta, 3), Sin(Q, 4)},
    {-376, 0, 0, Sin(Zeta, 3), Cos(Q, 4)},
};

// Only Saturn's semi-major axis series is non-empty. Its sum, in 1e-6 AU, is added to the
// tabulated a of 9.554747 AU. The 33629 row alone reaches 0.033629 AU. The first row has only a nu
// term, so at t = 0 it is 572 × 0.1 = 57.2e-6 AU on sin V.
constexpr PerturbationTerm SaturnSemiMajorAxis[] = {
    {0, 572, 0, Sin(V), One},
    {2933, 0, 0, Cos(V), One},
    {33629, 0, 0, Cos(Zeta), One},
    {-3081, 0, 0, Cos(Zeta, 2), One},
    {-1423, 0, 0, Cos(Zeta, 3), One},
    {-671, 0, 0, Cos(Zeta, 4), One},
    {-320, 0, 0, Cos(Zeta, 5), One},
    {1098, 0, 0, Sin(Q), One},
    {-2812, 0, 0, Sin(Zeta), Sin(Q)},
    {688, 0, 0, Sin(Zeta, 2), Sin(Q)},
    {-393, 0, 0, Sin(Zeta, 3), Sin(Q)},
    {-228, 0, 0, Sin(Zeta, 4), Sin(Q)},
    {2138, 0, 0, Cos(Zeta), Sin(Q)},
    {-999, 0, 0, Cos(Zeta, 2), Sin(Q)},
    {-642, 0, 0, Cos(Zeta, 3), Sin(Q)},
    {-325, 0, 0, Cos(Zeta, 4), Sin(Q)},
    {-890, 0, 0, Cos(Q), One},
    {2206, 0, 0, Sin(Zeta), Cos(Q)},
    {-1590, 0, 0, Sin(Zeta, 2), Cos(Q)},
    {-647, 0, 0, Sin(Zeta, 3), Cos(Q)},
    {-344, 0, 0, Sin(Zeta, 4), Cos(Q)},
    {2885, 0, 0, Cos(Zeta), Cos(Q)},
    {2172, 102, 0, Cos(Zeta, 2), Cos(Q)},
    {296, 0, 0, Cos(Zeta, 3), Cos(Q)},
    {-267, 0, 0, Sin(Zeta, 2), Sin(Q, 2)},
    {-778, 0, 0, Cos(Zeta), Sin(Q, 2)},
    {495, 0, 0, Cos(Zeta, 2), Sin(Q, 2)},
    {250, 0, 0, Cos(Zeta, 3), Sin(Q, 2)},
    {-856, 0, 0, Sin(Zeta), Cos(Q, 2)},
    {441, 0, 0, Sin(Zeta, 2), Cos(Q, 2)},
    {296, 0, 0, Cos(Zeta, 2), Cos(Q, 2)},
    {211, 0, 0, Cos(Zeta, 3), Cos(Q, 2)},
    {-427, 0, 0, Sin(Zeta), Sin(Q, 3)},
    {398, 0, 0, Sin(Zeta, 3), Sin(Q, 3)},
    {344, 0, 0, Cos(Zeta), Cos(Q, 3)},
    {-427, 0, 0, Cos(Zeta, 3), Cos(Q, 3)},
};

// Uranus: zeta = S - P, eta = S - Q, theta = G - S, H = 2G - S.
constexpr A UranusZeta = A::SMinusP, UranusEta = A::SMinusQ, Theta = A::GMinusS;
// In terms of the mean longitudes, S + eta is 2S − Q (s²·q̄), and 2S + eta is 3S − Q (s³·q̄).
constexpr A SPlusEta = A::SPlusEta, TwoSPlusEta = A::TwoSPlusEta;
// S + 3 theta works out to 3G − 2S, built as g³·s̄·s̄.
constexpr A SPlusThreeTheta = A::SPlusThreeTheta;

// Uranus's A depends mainly on H = 2G − S, with one W term. It is applied to the mean anomaly in
// the same way as Jupiter's.
constexpr PerturbationTerm UranusA[] = {
    {0.864319, -0.001583, 0, Sin(H), One},
    {0.082222, -0.006833, 0, Cos(H), One},
    {0.036017, 0, 0, Sin(H, 2), One},
    {-0.003019, 0, 0, Cos(H, 2), One},
    {0.008122, 0, 0, Sin(W), One},
};

// Uranus's B is divided by Uranus's eccentricity of the date, about 0.0463 at t = 0, before it
// shifts the perihelion.
constexpr PerturbationTerm UranusB[] = {
    {0.120303, 0, 0, Sin(H), One},
    {0.019472, -0.000947, 0, Cos(H), One},
    {0.006197, 0, 0, Sin(H, 2), One},
};

// In Uranus's E, the cos H row of 20981 is the dominant term, worth about 0.0021 in eccentricity.
constexpr PerturbationTerm UranusE[] = {
    {-3349, 163, 0, Sin(H), One},
    {20981, 0, 0, Cos(H), One},
    {1311, 0, 0, Cos(H, 2), One},
};

// This series ends up in helioLongitudeDeg. OuterElements does not apply it to the elements; it
// only reaches the caller through the corrections pointer.
constexpr PerturbationTerm UranusHelioLongitude[] = {
    {0.010122, -0.000988, 0, Sin(SPlusEta), One},
    {-0.038581, 0.002031, -0.001910, Cos(SPlusEta), One},
    {0.034964, -0.001038, 0.000868, Cos(TwoSPlusEta), One},
    {0.005594, 0, 0, Sin(SPlusThreeTheta), One},
    {-0.014808, 0, 0, Sin(UranusZeta), One},
    {-0.005794, 0, 0, Sin(UranusEta), One},
    {0.002347, 0, 0, Cos(UranusEta), One},
    {0.009872, 0, 0, Sin(Theta), One},
    {0.008803, 0, 0, Sin(Theta, 2), One},
    {-0.004308, 0, 0, Sin(Theta, 3), One},
};

// Neptune: zeta = G - P, eta = G - Q, theta = G - S, H = 2G - S.
constexpr A NeptuneZeta = A::GMinusP, NeptuneEta = A::GMinusQ;

// Neptune's A uses the same H as Uranus, but its sin H amplitude has the opposite sign.
constexpr PerturbationTerm NeptuneA[] = {
    {-0.589833, 0.001089, 0, Sin(H), One},
    {-0.056094, 0.004658, 0, Cos(H), One},
    {-0.024286, 0, 0, Sin(H, 2), One},
};

constexpr PerturbationTerm NeptuneB[] = {
    {0.024039, 0, 0, Sin(H), One},
    {-0.025303, 0, 0, Cos(H), One},
    {0.006206, 0, 0, Sin(H, 2), One},
    {-0.005992, 0, 0, Cos(H, 2), One},
};

// Neptune's E is in 1e-7 units, like the other eccentricity series.
constexpr PerturbationTerm NeptuneE[] = {
    {4389, 0, 0, Sin(H), One},
    {4262, 0, 0, Cos(H), One},
    {1129, 0, 0, Sin(H, 2), One},
    {1089, 0, 0, Cos(H, 2), One},
};

// The last two rows multiply a double-theta harmonic by sin G or cos G. Like Uranus's series, this
// one is passed out as helioLongitudeDeg rather than applied to the elements.
constexpr PerturbationTerm NeptuneHelioLongitude[] = {
    {-0.009556, 0, 0, Sin(NeptuneZeta), One},
    {-0.005178, 0, 0, Sin(NeptuneEta), One},
    {0.002572, 0, 0, Sin(Theta, 2), One},
    {-0.002972, 0, 0, Cos(Theta, 2), Sin(G)},
    {-0.002833, 0, 0, Sin(Theta, 2), Cos(G)},
};

// clang-format on

}  // namespace

// The series go in the order A, B, E, semi-major axis, heliocentric longitude, as
// OuterPerturbations reads them. An empty {} span makes Sum return 0, so Jupiter gets no
// correction to a or to the heliocentric longitude.
const OuterSeries JupiterSeries{JupiterA, JupiterB, JupiterE, {}, {}};
// Saturn alone fills the semi-major-axis slot.
const OuterSeries SaturnSeries{SaturnA, SaturnB, SaturnE, SaturnSemiMajorAxis, {}};
// Uranus gets a heliocentric-longitude series but leaves a uncorrected.
const OuterSeries UranusSeries{UranusA, UranusB, UranusE, {}, UranusHelioLongitude};
// SeriesOf returns this series for Neptune and for any row not matched before it.
const OuterSeries NeptuneSeries{NeptuneA, NeptuneB, NeptuneE, {}, NeptuneHelioLongitude};

}  // namespace talvorin
