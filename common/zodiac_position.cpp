#include "common/zodiac_position.h"

#include <cmath>

#include "common/numeric.h"

namespace talvorin {

namespace {

std::string TwoDigits(int n) {
    return FormatNumber(n, "00");
}

}  // namespace

SplitLongitudeResult SplitLongitude(double longitudeDeg) {
    SplitLongitudeResult r;
    if (!std::isfinite(longitudeDeg)) return r;
    if (longitudeDeg < 0 || longitudeDeg >= 360) {
        longitudeDeg = std::fmod(longitudeDeg, 360.0);
        if (longitudeDeg < 0) longitudeDeg += 360.0;
        if (longitudeDeg >= 360.0) longitudeDeg -= 360.0;  // a hair below 0 gains a whole turn
    }
    double d = Int(longitudeDeg);
    r.SignNumber = static_cast<int>(Int(d / 30)) + 1;
    // Rounded to two decimals to remove the error of the division before the whole part is taken.
    double inSign = (d / 30 - Int(d / 30)) * 30;
    r.DegreeInSign = static_cast<int>(Int(Int(inSign * 100 + 0.5) / 100));
    int minute = static_cast<int>(Int((longitudeDeg - d) * 60 + 0.5));
    r.MinuteOfDegree = minute == 60 ? 59 : minute;
    return r;
}

std::string_view SignAbbreviation(int sign) {
    if (sign < 1 || sign > 12) return "   ";
    return SignAbbreviations.substr(static_cast<std::size_t>(3 * (sign - 1)), 3);
}

std::string PositionText(double longitudeDeg) {
    SplitLongitudeResult s = SplitLongitude(longitudeDeg);
    return TwoDigits(s.DegreeInSign) + " " + std::string(SignAbbreviation(s.SignNumber)) + " " +
           TwoDigits(s.MinuteOfDegree);
}

}  // namespace talvorin
