#include "reports/name_tables.h"

#include <cmath>
#include <cstdio>

#include "common/angles.h"
#include "common/numeric.h"

namespace talvorin {

namespace {

constexpr std::string_view AspectNames =
    "            Conjunct    Sextile     Square      Trine       "
    "Opposite    PARALLEL    S.Sextile   S.Square    Ses.Square  "
    "Quincunx    S.Quintile  Nonagen     Quintile    Trecile     "
    "BiQuintile  ";
constexpr int AspectNameWidth = 12;

}  // namespace

std::string_view SignAbbreviation(int sign) {
    if (sign < 1 || sign > 12) return "   ";
    return SignAbbreviations.substr(static_cast<std::size_t>(3 * (sign - 1)), 3);
}

std::string_view AspectName(int code) {
    const int index = code - 1;
    if (index < 1 || index * AspectNameWidth >= static_cast<int>(AspectNames.size()))
        return AspectNames.substr(0, AspectNameWidth);
    return AspectNames.substr(static_cast<std::size_t>(index * AspectNameWidth), AspectNameWidth);
}

SignPosition SplitPosition(double longitude) {
    SignPosition p;
    // A damaged value is read as the longitude it stands for; one that is no number as 0.
    if (!std::isfinite(longitude)) return p;
    if (longitude < 0 || longitude >= 360) longitude = Norm360(longitude);
    const double whole = Int(longitude);
    const int wholeDegrees = static_cast<int>(whole) % 360;
    p.Sign = wholeDegrees / 30 + 1;
    p.Degree = wholeDegrees % 30;
    const int minute = static_cast<int>(Int((longitude - whole) * 60 + 0.5));
    p.Minute = minute >= 60 ? 59 : minute;
    return p;
}

std::string PositionText(double longitude) {
    const SignPosition p = SplitPosition(longitude);
    char text[32];
    std::snprintf(text, sizeof text, "%02d %.3s %02d", p.Degree, SignAbbreviation(p.Sign).data(),
                  p.Minute);
    return text;
}

}  // namespace talvorin
