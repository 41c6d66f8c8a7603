#include "common/angles.h"

#include <cmath>

#include "common/numeric.h"

namespace talvorin {

namespace {
constexpr double TinyAngle = 1.74533E-09;  // keeps the arc tangent defined at exactly 0
}

double Norm360(double x) {
    // Most arguments are within a turn of the circle: skip the division and the floor for them.
    if (x >= 0.0 && x < 360.0) return x;
    if (x >= 360.0 && x < 720.0) return x - 360.0;
    double r = x - 360.0 * std::floor(x / 360.0);
    return (r >= 360.0) ? r - 360.0 : r;  // guards x just below a multiple of 360
}

double DegToRad(double deg) {
    return deg * Pi / 180.0;
}
double RadToDeg(double rad) {
    return rad * 180.0 / Pi;
}
double SinDeg(double deg) {
    return std::sin(DegToRad(deg));
}
double CosDeg(double deg) {
    return std::cos(DegToRad(deg));
}

double ArcSin(double x) {
    if (x >= 1.0) return Pi / 2;
    if (x <= -1.0) return -Pi / 2;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCosPrincipal(double x) {
    if (x == 0.0) return Pi / 2;
    double s = 1.0 - x * x;
    return std::atan(std::sqrt(s > 0 ? s : 0.0) / x);
}

double DmToDecimal(double dm) {
    return Int(dm) + (dm - Int(dm)) * 100.0 / 60.0;
}

Rect PolarToRect(double angleRad, double radius) {
    if (angleRad == 0.0) angleRad = TinyAngle;
    return {radius * std::cos(angleRad), radius * std::sin(angleRad)};
}

Polar RectToPolar(double x, double y) {
    if (y == 0.0) y = TinyAngle;
    double radius = std::sqrt(x * x + y * y);
    double a = (x == 0.0) ? Pi / 2 : std::atan(y / x);
    if (a < 0) a += Pi;
    if (y < 0) a += Pi;
    return {a, radius};
}

}  // namespace talvorin
