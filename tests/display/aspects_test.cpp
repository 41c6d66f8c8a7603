// Aspects: separations, the window's test with its orb ranges and order, the wheel's five line
// aspects and the aspect window's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/aspects.h"
#include "display/glyphs.h"

namespace talvorin {
namespace {

// Pairs give an orb index and its orb; indices not listed keep the default value of a new
// OrbTable.
OrbTable Orbs(std::initializer_list<std::pair<int, float>> set) {
    OrbTable orbs;
    for (auto [k, v] : set) orbs[k] = v;
    return orbs;
}

// 10 and 350 lie 340 degrees apart one way and 20 the other, so the result is 20 in either order;
// 180 is the largest possible value.
TEST(Separation, IsTheShorterArc) {
    EXPECT_DOUBLE_EQ(Separation(10, 350), 20);
    EXPECT_DOUBLE_EQ(Separation(350, 10), 20);
    EXPECT_DOUBLE_EQ(Separation(0, 180), 180);
    EXPECT_DOUBLE_EQ(Separation(90, 90), 0);
}

TEST(ClassifyAspect, OrbRangesIncludeBothEnds) {
    // Orb index 2 holds the sextile's orb: 60 plus or minus 6 accepts 54 and 66, and 53.999 and
    // 66.001 fall just outside.
    OrbTable orbs = Orbs({{2, 6}});
    EXPECT_EQ(ClassifyAspect(54, orbs), 3);
    EXPECT_EQ(ClassifyAspect(66, orbs), 3);
    EXPECT_EQ(ClassifyAspect(53.999, orbs), NoAspect);
    EXPECT_EQ(ClassifyAspect(66.001, orbs), NoAspect);
}

TEST(ClassifyAspect, EveryCodeAtItsExactAngle) {
    OrbTable orbs;
    // Every orb is 0.5 degrees, so each exact angle hits only its own aspect, and 100 is no
    // aspect's angle.
    for (int k = 1; k <= 16; ++k) orbs[k] = 0.5f;
    const struct {
        double angle;
        int code;
    } exact[] = {{0, 2},    {60, 3},   {90, 4},         {120, 5},       {180, 6}, {30, 8},
                 {45, 9},   {135, 10}, {150, 11},       {36, 12},       {40, 13}, {72, 14},
                 {108, 15}, {144, 16}, {360.0 / 7, 17}, {100, NoAspect}};
    for (const auto& e : exact) EXPECT_EQ(ClassifyAspect(e.angle, orbs), e.code) << e.angle;
    EXPECT_EQ(ClassifyAspect(179.6, orbs), 6);  // the opposition has no upper end
}

TEST(ClassifyAspect, TheLastTestThatHoldsWins) {
    // 65 lies in the sextile's 60 +- 15 and in the quintile's 72 +- 10: the quintile is tested
    // later.
    EXPECT_EQ(ClassifyAspect(65, Orbs({{2, 15}, {13, 10}})), 14);
    // Within the conjunction's orb, the conjunction wins over everything tested before it.
    EXPECT_EQ(ClassifyAspect(25, Orbs({{1, 30}, {7, 10}, {11, 15}})), 2);
    // An orb table of zeros finds only exact aspects.
    EXPECT_EQ(ClassifyAspect(90, OrbTable{}), 4);
    EXPECT_EQ(ClassifyAspect(90.01, OrbTable{}), NoAspect);
}

TEST(ClassifyWheelAspect, FiveAspectsWithTheOptionOrbs) {
    ProgramOptions o;
    o[2] = 6, o[3] = 7, o[4] = 7, o[5] = 8, o[6] = 1, o[10] = 2;
    EXPECT_EQ(ClassifyWheelAspect(0, o, false), NoAspect);  // conjunctions are never drawn
    // 45 is the semisquare's angle in ClassifyAspect's table, but it is not one of the wheel's
    // five aspects.
    EXPECT_EQ(ClassifyWheelAspect(45, o, false), NoAspect);
    // Traced against the options: 54 is 6 from 60, 97 is 7 from 90, 113 is 7 from 120 and 148 is 2
    // from 150, and each one is accepted.
    EXPECT_EQ(ClassifyWheelAspect(54, o, false), 3);
    EXPECT_EQ(ClassifyWheelAspect(97, o, false), 4);
    EXPECT_EQ(ClassifyWheelAspect(113, o, false), 5);
    // 172 lies 8 from 180 and is drawn, while 171 lies 9 away and is not.
    EXPECT_EQ(ClassifyWheelAspect(172, o, false), 6);
    EXPECT_EQ(ClassifyWheelAspect(148, o, false), 11);
    EXPECT_EQ(ClassifyWheelAspect(171, o, false), NoAspect);
    EXPECT_EQ(ClassifyWheelAspect(175, o, true), 6);
    o[3] = -1;  // a negative orb empties its range
    // Option 3 is the square's orb: once it is negative, even the exact 90 is not drawn.
    EXPECT_EQ(ClassifyWheelAspect(90, o, false), NoAspect);
}

TEST(WheelAspectBodies, SunToMoonAndChironWithoutTheMoonInHelio) {
    EXPECT_EQ(WheelAspectBodies(false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16}));
    // The heliocentric list is the same list with body 10 taken out.
    EXPECT_EQ(WheelAspectBodies(true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 16}));
}

// Every body gets a longitude and a declination that form no aspect with each other. Only the
// conjunction (1 degree) and the opposition (0.1 degree) have orbs, so each test places the pairs
// it wants.
struct ListFixture : ::testing::Test {
    BodyArray lon{}, decl{};
    OrbTable orbs;
    void SetUp() override {
        for (int b = 1; b <= BodyCount; ++b) {
            lon[b] = std::fmod(7.0 * b * b + 0.37 * b, 360.0);  // no aspects with these orbs
            decl[b] = 1.3 * b;
        }
        orbs[1] = 1;
        orbs[6] = 0.1f;
    }
    // Looks for a line with exactly this row, code and column; the reverse pairing has to be
    // checked separately.
    bool Listed(const std::vector<AspectListLine>& lines, int r, int code, int c) {
        for (const auto& l : lines) {
            if (l.row == r && l.code == code && l.column == c) return true;
        }
        return false;
    }
};

TEST_F(ListFixture, SunAscendantConjunctionIsListedFromBothEnds) {
    lon[Ascendant] = lon[Sun] + 0.5;
    AspectList list = BuildAspectList(lon, decl, orbs, false);
    EXPECT_TRUE(Listed(list.aspects, Sun, 2, Ascendant));
    EXPECT_TRUE(Listed(list.aspects, Ascendant, 2, Sun));
    // ...and the wheel draws no line for it: the Ascendant takes no part, conjunctions are not
    // drawn.
    std::vector<int> bodies = WheelAspectBodies(false);
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), Ascendant), 0);
    // Even with default options, a 0.5 degree conjunction gives no wheel line.
    EXPECT_EQ(ClassifyWheelAspect(0.5, ProgramOptions{}, false), NoAspect);
}

TEST_F(ListFixture, ChironWithoutAPositionTakesNoPart) {
    // Orb index 3 opens the square by 1 degree, so Chiron at 90 from the Sun becomes a square.
    orbs[3] = 1;
    lon[Chiron] = lon[Sun] + 90;
    decl[Chiron] = decl[Venus];
    // The fifth argument says whether Chiron has a position. With true, Chiron is listed both in
    // aspects and in parallels.
    const AspectList known = BuildAspectList(lon, decl, orbs, false, true);
    EXPECT_TRUE(Listed(known.aspects, Sun, 4, Chiron));
    EXPECT_TRUE(Listed(known.parallels, Venus, ParallelCode, Chiron));
    // With the position unknown, Chiron is left out of both lists in geocentric and heliocentric
    // mode alike.
    for (bool helio : {false, true}) {
        const AspectList list = BuildAspectList(lon, decl, orbs, helio, false);
        for (const auto* lines : {&list.aspects, &list.parallels}) {
            for (const AspectListLine& l : *lines) {
                EXPECT_NE(l.row, Chiron);
                EXPECT_NE(l.column, Chiron);
            }
        }
    }
}

TEST_F(ListFixture, ParallelsCompareAbsoluteDeclinations) {
    decl[Mars] = -decl[Venus];  // a contra-parallel counts as well
    decl[NorthNode] = decl[Venus];
    // Mars has the same declination as Venus but negative, and the North Node matches Venus
    // exactly.
    AspectList list = BuildAspectList(lon, decl, orbs, false);
    EXPECT_TRUE(Listed(list.parallels, Venus, ParallelCode, Mars));
    EXPECT_TRUE(Listed(list.parallels, Mars, ParallelCode, Venus));
    EXPECT_FALSE(Listed(list.parallels, Venus, ParallelCode, NorthNode));
    // The one Venus-Mars parallel appears once from each end, and the North Node adds nothing.
    EXPECT_EQ(list.parallels.size(), 2u);
}

TEST_F(ListFixture, TextLinesInTheWindowOrderWithTheEarthInHelio) {
    lon[Moon] = lon[Sun] + 180;
    // The Moon lies exactly opposite the Sun, and Mercury is 0.2 degrees from it, inside the 1
    // degree conjunction orb.
    lon[Mercury] = lon[Sun] + 0.2;
    AspectList geo = BuildAspectList(lon, decl, orbs, false);
    ASSERT_FALSE(geo.aspects.empty());
    // The Moon comes second in the window's order, before Mercury.
    ASSERT_GE(geo.aspects.size(), 2u);
    EXPECT_EQ(geo.aspects[0].column, Moon);
    EXPECT_EQ(geo.aspects[1].column, Mercury);
    std::string text = AspectListText(geo, false);
    // The first text line is the Sun's row: the Sun glyph, the aspect glyph and the Moon glyph,
    // separated by spaces and ended with CRLF.
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
              "  " + GlyphText(224) + " " + GlyphText(165) + " " + GlyphText(233) + "\r\n");

    AspectList helio = BuildAspectList(lon, decl, orbs, true);
    for (const auto& l : helio.aspects) {
        EXPECT_NE(l.row, Moon);
        EXPECT_NE(l.column, Moon);
    }
    std::string helioText = AspectListText(helio, true);
    // In the heliocentric text the Earth glyph takes the Sun glyph's place, followed by glyph 161,
    // the conjunction, with Mercury.
    EXPECT_NE(helioText.find(GlyphText(EarthGlyph) + " " + GlyphText(161)), std::string::npos);
    EXPECT_EQ(helioText.find(GlyphText(224)), std::string::npos);
}

}  // namespace
}  // namespace talvorin
