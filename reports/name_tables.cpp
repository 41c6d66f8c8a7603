/*
 * Cuts 12-character aspect names out of one packed string by aspect code.
 */
#include "reports/name_tables.h"

namespace talvorin {

namespace {

// Slot 0 is blank; slot i holds the name of code i + 1.
constexpr std::string_view AspectNames =
    "            Conjunct    Sextile     Square      Trine       "
    "Opposite    PARALLEL    S.Sextile   S.Square    Ses.Square  "
    "Quincunx    S.Quintile  Nonagen     Quintile    Trecile     "
    "BiQuintile  ";
constexpr int AspectNameWidth = 12;

}  // namespace

std::string_view AspectName(int code) {
    const int index = code - 1;
    // Code 2 gives index 1, characters 12..23, "Conjunct    "; codes below 2 or past the last slot
    // get blank slot 0.
    if (index < 1 || index * AspectNameWidth >= static_cast<int>(AspectNames.size()))
        return AspectNames.substr(0, AspectNameWidth);
    return AspectNames.substr(static_cast<std::size_t>(index * AspectNameWidth), AspectNameWidth);
}

}  // namespace talvorin
