// Antiscions and contra-antiscions, and the bodies that fall on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "almuten_fixture.h"
#include "reports/almuten_sections.h"
#include "reports/antiscions.h"

namespace talvorin {
namespace {

TEST(Antiscion, MirrorsAcrossTheSolsticeAxis) {
    struct Row {
        double lon, antiscion, contra;
    } rows[] = {
        {70.0, 110.0, 290.0},     // 10 Gemini: 20 Cancer and 20 Capricorn
        {0.0, 180.0, 0.0},        // 0 Aries: 0 Libra
        {180.0, 0.0, 180.0},      // 0 Libra: 0 Aries, not 360
        {90.0, 90.0, 270.0},      // 0 Cancer is its own antiscion
        {270.0, 270.0, 90.0},     // and so is 0 Capricorn
        {29.75, 150.25, 330.25},  // 29 Aries 45: 0 Virgo 15
        {359.5, 180.5, 0.5},      // 29 Pisces 30: 0 Libra 30
        {210.0, 330.0, 150.0},    // 0 Scorpio: 0 Pisces
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Antiscion(r.lon), r.antiscion, 1e-9) << r.lon;
        EXPECT_NEAR(ContraAntiscion(Antiscion(r.lon)), r.contra, 1e-9) << r.lon;
    }
    // Every longitude mirrors to 180 minus itself, within [0, 360).
    for (double lon = 0.0; lon < 360.0; lon += 0.37) {
        const double a = Antiscion(lon);
        ASSERT_GE(a, 0.0) << lon;
        ASSERT_LT(a, 360.0) << lon;
        ASSERT_NEAR(std::fmod(a + lon, 360.0), 180.0, 1e-9) << lon;
    }
}

TEST(FallsOn, WithinOneDegreeEitherWayAndAcrossZeroAries) {
    struct Row {
        double lon, point;
        bool on;
    } rows[] = {
        {10.0, 11.0, true}, {10.0, 9.0, true},   {10.0, 11.01, false},
        {359.5, 0.3, true}, {0.3, 359.0, false}, {0.0, 359.0, true},
    };
    for (const Row& r : rows) EXPECT_EQ(FallsOn(r.lon, r.point), r.on) << r.lon << " " << r.point;
}

TEST(WriteAntiscions, TableWithoutTheSouthNodeThenTheConjunctions) {
    SectionFixture f;
    f.chart.ZodiacLongitude[Venus] = 180.0;      // 0 Libra
    f.chart.ZodiacLongitude[Mars] = 0.5;         // on Venus's antiscion, 0 Aries
    f.chart.ZodiacLongitude[Moon] = 89.6;        // on its own antiscion, 0 Cancer 24
    f.chart.ZodiacLongitude[SouthNode] = 290.0;  // on the contra-antiscion of 10 Gemini
    f.chart.ZodiacLongitude[Pluto] = 70.0;

    const std::vector<std::string> lines = f.Run(WriteAntiscions);
    ASSERT_GE(lines.size(), 3u + 15u + 1u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  Planet name     Degree            Antiscion        Contrantiscion");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[5], "  VENUS          00 LIB 00          00 ARI 00          00 LIB 00");
    EXPECT_EQ(lines[11], "  PLUTO          10 GEM 00          20 CAN 00          20 CPR 00");
    EXPECT_EQ(lines[12], "  MOON           29 GEM 36          00 CAN 24          00 CPR 24");
    EXPECT_EQ(lines[14], "  P. OF F.       21 ARI 00          09 VIR 00          09 PIS 00");
    EXPECT_EQ(lines[17], "  CHIRON         25 ARI 30          04 VIR 30          04 PIS 30");
    EXPECT_EQ(lines[18], "");

    const std::vector<std::string> conjunctions(lines.begin() + 19, lines.end());
    // 0 Libra and 0 Aries mirror each other; 0 Libra is its own contra-antiscion, and 0 Aries 30
    // lies within a degree of its own across 0 Aries.
    const std::vector<std::string> expected = {
        "  VENUS      conjunct antiscion of MARS      ",
        "  MARS       conjunct antiscion of VENUS     ",
        "  MOON       conjunct antiscion of MOON      ",
        "  VENUS      conjunct contrantiscion of VENUS     ",
        "  MARS       conjunct contrantiscion of MARS      ",
        "  PLUTO      conjunct contrantiscion of S. NODE   ",
        "  S. NODE    conjunct contrantiscion of PLUTO     ",
    };
    EXPECT_EQ(conjunctions, expected);
}

TEST(WriteAntiscions, LeavesOutChironOutsideItsTables) {
    SectionFixture f;
    f.chart.ZodiacLongitude[Venus] =
        180.0;  // its antiscion is 0 Aries, where an unknown Chiron sits
    f.chart.ZodiacLongitude[Chiron] = 0.0;
    const auto mentionsChiron = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("CHIRON") != std::string::npos;
        });
    };
    // Its row, both ways round with Venus, and on its own contra-antiscion at 0 Aries.
    EXPECT_EQ(mentionsChiron(f.Run(WriteAntiscions)), 4);

    f.chart.ChironKnown = false;
    const std::vector<std::string> lines = f.Run(WriteAntiscions);
    EXPECT_EQ(mentionsChiron(lines), 0);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "  VENUS      conjunct contrantiscion of VENUS     "),
        lines.end());
}

}  // namespace
}  // namespace talvorin
