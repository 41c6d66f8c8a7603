// Antiscions: a longitude mirrored across the Cancer-Capricorn axis, and its opposite point, the
// contra-antiscion.
#pragma once

namespace talvorin {

// The sign that mirrors a sign across the solstice axis: Aries and Virgo, Taurus and Leo, Gemini
// and Cancer, Libra and Pisces, Scorpio and Aquarius, Sagittarius and Capricorn.
int MirrorSign(int sign);

// The antiscion of a longitude, in [0, 360): 10 Gemini gives 20 Cancer, 0 Aries gives 0 Libra and
// 0 Libra gives 0 Aries. A longitude outside [0, 360) is first brought into it.
double Antiscion(double longitudeDeg);

// The point opposite an antiscion, in [0, 360).
double ContraAntiscion(double antiscionDeg);

// Whether a longitude falls on a point: within one degree either way, across 0 Aries too.
bool FallsOn(double longitudeDeg, double pointDeg);

}  // namespace talvorin
