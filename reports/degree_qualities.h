// The traditional qualities of the whole degrees of the zodiac (masculine or feminine; light,
// dark, smoky or void; pitted, lame, increasing fortune) and the signs of a degree's decanate and
// dwad.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace talvorin {

// A run of whole degrees within a sign with one quality: from the previous band's end (0 for the
// first) up to, not including, `end`.
struct DegreeBand {
    int end = 0;
    char letter = ' ';
};
// A sign's bands in order, the last ending at 30; unused rows keep end 0.
using SignBands = std::array<DegreeBand, 8>;
// Index: sign 1 (Aries) to 12 (Pisces).
using ZodiacBands = std::array<SignBands, 13>;

// Whole degrees 0 to 29 of a sign as bits: bit d set for degree d.
using DegreeSet = std::uint32_t;
// Index: sign 1 (Aries) to 12 (Pisces).
using SignDegrees = std::array<DegreeSet, 13>;

extern const ZodiacBands MasculineFeminine;   // 'M' or 'F'
extern const ZodiacBands LightDarkSmokyVoid;  // 'L', 'D', 'S' or 'V'
extern const SignDegrees PittedDegrees;
extern const SignDegrees LameDegrees;
extern const SignDegrees FortuneDegrees;  // degrees increasing fortune

// The sign of a longitude's decanate: the sign itself, the fifth or the ninth from it, by the
// third of the sign. A longitude outside [0, 360) is first brought into it; one that is no number
// is read as 0.
int DecanateSign(double longitudeDeg);
// The sign of a longitude's dwad: the sign's twelve parts of 2.5 degrees counted from the sign
// itself. Out-of-range longitudes as for DecanateSign.
int DwadSign(double longitudeDeg);

// The seven columns of a longitude's row: M/F, L/D/S/V, "P", "L" and "I" (or "-"), each followed
// by 8 blanks, then the decanate's sign, 6 blanks and the dwad's sign. A longitude outside
// [0, 360) has no qualities: blanks for the letters and signs, "-" for the marks.
std::string DegreeQualities(double longitudeDeg);

}  // namespace talvorin
