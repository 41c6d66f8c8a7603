// The qualities of the degrees, decanates and dwads: the tables' ranges at their whole-degree
// ends, the signs counted past Pisces, and the report's rows.
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "almuten_fixture.h"
#include "reports/almuten_sections.h"
#include "reports/degree_qualities.h"

namespace talvorin {
namespace {

// A band end of 0 marks the unused slots after a sign's last band; before it, ends must rise
// strictly and the last one must be 30, so no sign is left short.
TEST(DegreeQualityTables, EachSignIsCoveredOnceFromZeroToThirty) {
    for (const ZodiacBands* table : {&MasculineFeminine, &LightDarkSmokyVoid}) {
        const std::string_view letters = table == &MasculineFeminine ? "MF" : "LDSV";
        for (int sign = 1; sign <= 12; ++sign) {
            int previousEnd = 0;
            for (const DegreeBand& band : (*table)[sign]) {
                if (band.end == 0) break;
                EXPECT_GT(band.end, previousEnd) << "sign " << sign;
                EXPECT_NE(letters.find(band.letter), std::string_view::npos) << "sign " << sign;
                previousEnd = band.end;
            }
            EXPECT_EQ(previousEnd, 30) << "sign " << sign << " of " << letters;
        }
    }
    for (const SignDegrees* marked : {&PittedDegrees, &LameDegrees, &FortuneDegrees})
        for (DegreeSet set : *marked) EXPECT_EQ(set >> 30, 0u);
}

TEST(DecanateAndDwad, CountOnFromTheSignAndWrapPastPisces) {
    struct Row {
        double lon;
        int decanate, dwad;
    } rows[] = {
        {0.0, 1, 1},
        {9.99, 1, 4},
        {10.0, 5, 5},
        {20.0, 9, 9},
        {29.99, 9, 12},
        {265.0, 5, 7},
        {359.0 + 59.0 / 60, 8, 11},  // 29 Pisces 59
        {100.5, 8, 8},
        {330.0, 12, 12},
        {332.5, 12, 1},
    };
    // Worked example: 265 is 25 Sagittarius, sign 9; the decanate adds 4 signs per ten degrees, 9
    // + 8 = 17, wrapping to 5, and the dwad adds 1 per 2.5 degrees, 9 + 10 = 19, wrapping to 7; at
    // 332.5 the dwad 12 + 1 wraps to 1.
    for (const Row& r : rows) {
        EXPECT_EQ(DecanateSign(r.lon), r.decanate) << r.lon;
        EXPECT_EQ(DwadSign(r.lon), r.dwad) << r.lon;
    }
}

// The letter columns of a row (the blanks between them are checked once, on a whole row).
std::string Letters(const std::string& row) {
    std::string letters;
    // Picks the five letter columns at 0, 9, 18, 27 and 36, then the three-letter decanate at 45
    // and the dwad from 54 to the end; at throws on a row too short for these.
    for (std::size_t at : {0, 9, 18, 27, 36}) letters += row.at(at);
    return letters + " " + row.substr(45, 3) + " " + row.substr(54);
}

TEST(DegreeQualities, RangesHoldFromTheirFirstWholeDegreeUpToTheirEnd) {
    EXPECT_EQ(DegreeQualities(8.0), "F        D        -        -        -        ARI      CAN");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // What Letters gives for a longitude outside the zodiac: blank M/F and L/D/S/V columns, dashes
    // in the three marked-degree columns, and no decanate or dwad.
    const char* noQualities = "  ---        ";
    struct Row {
        double lon;
        const char* letters;
    } rows[] = {
        {7.99, "ML--- ARI CAN"},  // one hair below 8 Aries
        {0.0, "MD--- ARI ARI"},
        {28.0, "MLP-- SAG PIS"},
        {29.5, "MV--- SAG PIS"},
        {100.5, "FL-L- SCO SCO"},  // 10 Cancer 30: lame
        {93.99, "FL--I CAN LEO"},
        {94.0, "FL--- CAN LEO"},  // Cancer's fortune ends at 4
        {180.0, "MLP-- LIB LIB"},
        {265.0, "ML--- LEO LIB"},
        {295.0, "MD-L- VIR SCO"},
        {299.0, "MD--- VIR SAG"},  // Capricorn's lame degrees end at 29
        {359.0 + 59.0 / 60, "MD--- SCO AQU"},
        {360.0, noQualities},  // no longer in the zodiac
        {-0.5, noQualities},
        {nan, noQualities},
    };
    for (const Row& r : rows) EXPECT_EQ(Letters(DegreeQualities(r.lon)), r.letters) << r.lon;
}

TEST(WriteOtherDegrees, TenBodiesThenTwelveCuspsUnderTheHeadings) {
    SectionFixture f;
    f.chart.ZodiacLongitude[Moon] = 100.5;
    // The Ascendant is moved to 0 but still gets no row: the line count allows ten bodies.
    f.chart.ZodiacLongitude[Ascendant] = 0.0;  // only the first ten bodies are rows
    f.chart.ComputedCusps[4] = 265.0;
    const std::vector<std::string> lines = f.Run(WriteOtherDegrees);
    // Three heading lines, ten body rows, twelve cusp rows and three legend lines, the first of
    // them blank.
    ASSERT_EQ(lines.size(), 3u + 10u + 12u + 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(53, ' ') + "Increasing");
    EXPECT_EQ(lines[2],
              "  Object            M/F    L/D/S/V   Pitted   Lame    Fortune   Decanate   Dwad");
    EXPECT_EQ(lines[4],
              "  MERCURY            M        L        -        -        -        ARI      TAU");
    EXPECT_EQ(lines[12],
              "  MOON               F        L        -        L        -        SCO      SCO");
    EXPECT_EQ(lines[16],
              "   1ST house cusp    M        L        -        -        -        LEO      LIB");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26], "  M/F = masculine/feminine");
    EXPECT_EQ(lines[27], "  L/D/S/V = light/dark/smoky/void");
}

}  // namespace
}  // namespace talvorin
