// A longitude as the chart prints it: sign, whole degree within the sign and minute, and the
// position text of the reports ("05 LEO 07").
#pragma once

#include <string>
#include <string_view>

namespace talvorin {

// Three letters per sign, Aries first.
inline constexpr std::string_view SignAbbreviations = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS";

// Sign, degree in the sign and minute of a longitude; the minute is never carried into the degree.
struct SplitLongitudeResult {
    int SignNumber = 1;      // 1..12
    int DegreeInSign = 0;    // 0..29
    int MinuteOfDegree = 0;  // 0..59
};
// A longitude outside [0, 360) is read as the longitude it stands for; one that is no number as 0.
SplitLongitudeResult SplitLongitude(double longitudeDeg);

// "ARI" for 1 ... "PIS" for 12; three blanks for any other number.
std::string_view SignAbbreviation(int sign);

// The degree formatted "00", a blank, the sign's three letters, a blank and the minute formatted
// "00": 127.12 gives "07 LEO 07".
std::string PositionText(double longitudeDeg);

}  // namespace talvorin
