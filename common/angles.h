// The angular routines of the chart arithmetic, with pi taken as 3.1415926535 as the formulas of
// the program expect. Angles in degrees unless the name says radians.
#pragma once

namespace talvorin {

inline constexpr double Pi = 3.1415926535;
inline constexpr double AstronomicalUnitKm = 149597870.0;

// x reduced to [0, 360).
double Norm360(double x);
double DegToRad(double deg);
double RadToDeg(double rad);
double SinDeg(double deg);
double CosDeg(double deg);
// Arc sine in radians, as Atn(x / Sqr(1 - x^2)).
double ArcSin(double x);
// Atn(Sqr(1 - x^2) / x) in radians: negative for negative x (callers correct the quadrant).
double ArcCosPrincipal(double x);
// Degrees.minutes (or hours.minutes) written as one decimal into decimal degrees: 40.30 -> 40.5.
double DmToDecimal(double dm);

struct Rect {
    double x = 0, y = 0;
};
struct Polar {
    double angleRad = 0, radius = 0;  // angle in [0, 2 pi)
};
// (radius cos a, radius sin a); an angle of exactly 0 is replaced by 1.74533E-09.
Rect PolarToRect(double angleRad, double radius);
// Quadrant-correct angle in [0, 2 pi) and radius; a y of exactly 0 is replaced by 1.74533E-09.
Polar RectToPolar(double x, double y);

}  // namespace talvorin
