// The qualities of the whole degrees of each sign, as the traditional tables list them. Bands
// are written by their end: {8, 'M'}, {9, 'F'} reads 0-8 masculine, 8-9 feminine.
#include "reports/degree_qualities.h"

#include <initializer_list>

namespace talvorin {

namespace {

constexpr DegreeSet Degrees(std::initializer_list<int> degrees) {
    DegreeSet set = 0;
    for (int d : degrees) set |= DegreeSet{1} << d;
    return set;
}

// The whole degrees from .. to - 1.
constexpr DegreeSet Span(int from, int to) {
    DegreeSet set = 0;
    for (int d = from; d < to; ++d) set |= DegreeSet{1} << d;
    return set;
}

constexpr DegreeSet None = 0;

}  // namespace

// clang-format off
const ZodiacBands MasculineFeminine = {{
    {},
    {{{8, 'M'}, {9, 'F'}, {15, 'M'}, {22, 'F'}, {30, 'M'}}},                          // Aries
    {{{5, 'F'}, {11, 'M'}, {17, 'F'}, {21, 'M'}, {24, 'F'}, {30, 'M'}}},              // Taurus
    {{{5, 'F'}, {16, 'M'}, {22, 'F'}, {26, 'M'}, {30, 'F'}}},                         // Gemini
    {{{2, 'M'}, {8, 'F'}, {10, 'M'}, {12, 'F'}, {23, 'M'}, {27, 'F'}, {30, 'M'}}},    // Cancer
    {{{5, 'M'}, {8, 'F'}, {15, 'M'}, {23, 'F'}, {30, 'M'}}},                          // Leo
    {{{8, 'F'}, {12, 'M'}, {20, 'F'}, {30, 'M'}}},                                    // Virgo
    {{{5, 'M'}, {15, 'F'}, {20, 'M'}, {27, 'F'}, {30, 'M'}}},                         // Libra
    {{{4, 'M'}, {14, 'F'}, {17, 'M'}, {25, 'F'}, {30, 'M'}}},                         // Scorpio
    {{{2, 'M'}, {5, 'F'}, {12, 'M'}, {24, 'F'}, {30, 'M'}}},                          // Sagittarius
    {{{11, 'M'}, {19, 'F'}, {30, 'M'}}},                                              // Capricorn
    {{{5, 'M'}, {15, 'F'}, {21, 'M'}, {25, 'F'}, {27, 'M'}, {30, 'F'}}},              // Aquarius
    {{{10, 'M'}, {20, 'F'}, {23, 'M'}, {28, 'F'}, {30, 'M'}}},                        // Pisces
}};

const ZodiacBands LightDarkSmokyVoid = {{
    {},
    {{{3, 'D'}, {8, 'L'}, {16, 'D'}, {20, 'L'}, {24, 'V'}, {29, 'L'}, {30, 'V'}}},    // Aries
    {{{3, 'D'}, {7, 'L'}, {12, 'V'}, {15, 'L'}, {20, 'V'}, {28, 'L'}, {30, 'D'}}},    // Taurus
    {{{4, 'L'}, {7, 'D'}, {12, 'L'}, {16, 'V'}, {22, 'L'}, {27, 'D'}, {30, 'V'}}},    // Gemini
    {{{12, 'L'}, {14, 'D'}, {18, 'V'}, {20, 'S'}, {28, 'L'}, {30, 'V'}}},             // Cancer
    {{{10, 'D'}, {20, 'S'}, {25, 'V'}, {30, 'L'}}},                                   // Leo
    {{{5, 'D'}, {8, 'L'}, {10, 'V'}, {16, 'L'}, {22, 'S'}, {30, 'V'}}},               // Virgo
    {{{5, 'L'}, {10, 'D'}, {18, 'L'}, {21, 'D'}, {27, 'L'}, {30, 'V'}}},              // Libra
    {{{3, 'D'}, {8, 'L'}, {14, 'V'}, {22, 'L'}, {24, 'S'}, {29, 'V'}, {30, 'D'}}},    // Scorpio
    {{{9, 'L'}, {12, 'D'}, {19, 'L'}, {23, 'S'}, {30, 'L'}}},                         // Sagittarius
    {{{7, 'D'}, {10, 'L'}, {15, 'S'}, {22, 'D'}, {25, 'V'}, {30, 'D'}}},              // Capricorn
    {{{4, 'S'}, {9, 'L'}, {13, 'D'}, {21, 'L'}, {25, 'V'}, {30, 'L'}}},               // Aquarius
    {{{6, 'D'}, {12, 'L'}, {22, 'D'}, {25, 'V'}, {28, 'L'}, {30, 'D'}}},              // Pisces
}};

const SignDegrees PittedDegrees = {
    None,
    Degrees({5, 10, 15, 22, 28}),      // Aries
    Degrees({4, 11, 23, 24}),          // Taurus
    Degrees({1, 11, 16, 25, 29}),      // Gemini
    Degrees({11, 16, 22, 25, 29}),     // Cancer
    Degrees({5, 12, 14, 21, 22, 27}),  // Leo
    Degrees({7, 12, 15, 20, 21}),      // Virgo
    Degrees({0, 6, 19, 29}),           // Libra
    Degrees({8, 9, 21, 22, 26}),       // Scorpio
    Degrees({6, 11, 14, 23, 26, 29}),  // Sagittarius
    Degrees({6, 16, 21, 23, 28}),      // Capricorn
    Degrees({0, 11, 16, 21, 23, 28}),  // Aquarius
    Degrees({3, 8, 23, 26, 27}),       // Pisces
};

const SignDegrees LameDegrees = {
    None,
    None,                        // Aries
    Span(5, 10),                 // Taurus
    None,                        // Gemini
    Span(8, 15),                 // Cancer
    Degrees({17, 26, 27}),       // Leo
    None,                        // Virgo
    None,                        // Libra
    Degrees({18, 27}),           // Scorpio
    Degrees({0, 6, 7, 17, 18}),  // Sagittarius
    Span(25, 29),                // Capricorn
    Degrees({17, 18}),           // Aquarius
    None,                        // Pisces
};

const SignDegrees FortuneDegrees = {
    None,
    Degrees({18}),                 // Aries
    Degrees({2, 14, 26}),          // Taurus
    Degrees({10}),                 // Gemini
    Span(0, 4) | Degrees({14}),    // Cancer
    Degrees({1, 4, 6, 18}),        // Leo
    Degrees({2, 13, 19}),          // Virgo
    Degrees({2, 14, 20}),          // Libra
    Degrees({6, 17, 19}),          // Scorpio
    Degrees({11, 19}),             // Sagittarius
    Span(11, 14) | Degrees({19}),  // Capricorn
    Degrees({6, 15, 16, 19}),      // Aquarius
    Degrees({12, 19}),             // Pisces
};

// clang-format on

}  // namespace talvorin
