// The wheel's layout: positions split into signs, house sizes, spokes, slots and intercepted signs.
#include <gtest/gtest.h>

#include <cmath>

#include "display/wheel_layout.h"

namespace talvorin {
namespace {

TEST(SplitLongitude, SignDegreeAndMinuteWithoutCarry) {
    struct Case {
        double longitude;
        int sign, degree, minute;
    } cases[] = {
        {0.0, 1, 0, 0},     {29.9999, 1, 29, 59},  // 59.994 minutes round to 60: kept at 59
        {30.0, 2, 0, 0},    {45.25, 2, 15, 15},   {359.5, 12, 29, 30},
        {89.99, 3, 29, 59}, {120.0083, 5, 0, 0},  {299.999, 10, 29, 59},
    };
    for (const Case& c : cases) {
        SplitLongitudeResult r = SplitLongitude(c.longitude);
        EXPECT_EQ(r.SignNumber, c.sign) << c.longitude;
        EXPECT_EQ(r.DegreeInSign, c.degree) << c.longitude;
        EXPECT_EQ(r.MinuteOfDegree, c.minute) << c.longitude;
    }
}

TEST(ComputeHouseSizes, WrapsAndReplacesTheBrokenSize) {
    CuspArray cusps{};
    for (int i = 1; i <= 12; ++i) cusps[i] = std::fmod(270.0 + 30.0 * (i - 1), 360.0);
    HouseSizes sizes = ComputeHouseSizes(cusps);
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(sizes[i], 30.0) << i;

    cusps[5] = cusps[4] + 277.5;  // only broken cusps give a house this wide
    sizes = ComputeHouseSizes(cusps);
    EXPECT_DOUBLE_EQ(sizes[4], 7.5);
    cusps[12] = 10;
    cusps[1] = 350;  // a 340-degree twelfth entry, not replaced
    EXPECT_DOUBLE_EQ(ComputeHouseSizes(cusps)[12], 340.0);
}

TEST(SpokeAngle, AmericanSectorsAndEuropeanTrueDistances) {
    CuspArray cusps{};
    for (int i = 1; i <= 12; ++i) cusps[i] = std::fmod(285.0 + 30.0 * (i - 1), 360.0);
    cusps[4] = 15;  // the Ascendant at 15 Aries
    cusps[5] = 40;  // the second cusp at 10 Taurus
    EXPECT_DOUBLE_EQ(SpokeAngle(ChartKind::European, cusps, 1), 180.0);
    EXPECT_DOUBLE_EQ(SpokeAngle(ChartKind::European, cusps, 2), 205.0);
    EXPECT_DOUBLE_EQ(SpokeAngle(ChartKind::European, cusps, 10), 180.0 + 270.0 - 360.0);
    for (int h = 1; h <= 12; ++h) {
        EXPECT_DOUBLE_EQ(SpokeAngle(ChartKind::American, cusps, h),
                         std::fmod(180.0 + 30.0 * (h - 1), 360.0));
    }
}

TEST(EuropeanLabels, AngleFromTheDescendantAndShiftByHalf) {
    CuspArray cusps{};
    cusps[10] = 100;
    cusps[1] = 10;
    EXPECT_DOUBLE_EQ(EuropeanLabelAngle(cusps, 1), 270.0);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(80), 0);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(85), -23);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(100), -49);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(260), -49);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(275), -23);
    EXPECT_DOUBLE_EQ(EuropeanLabelShift(280), 0);
}

TEST(InterceptedSigns, ASignWhollyInsideAHouse) {
    CuspArray cusps{};
    // The 1st house runs from 5 Aries to 10 Gemini: Taurus lies wholly inside it.
    const double houseCusps[13] = {0, 5, 70, 95, 125, 155, 185, 215, 245, 275, 305, 335, 350};
    for (int h = 1; h <= 12; ++h) {
        int i = h <= 9 ? h + 3 : h - 9;
        cusps[i] = houseCusps[h];
    }
    auto found = FindInterceptedSigns(ChartKind::American, cusps, ComputeHouseSizes(cusps));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].house, 1);
    EXPECT_EQ(found[0].sign, 2);
    EXPECT_DOUBLE_EQ(found[0].angle, 30.0 * 6 + 15);
    found = FindInterceptedSigns(ChartKind::European, cusps, ComputeHouseSizes(cusps));
    ASSERT_EQ(found.size(), 1u);
    // The 1st cusp lies 150 degrees past the 7th; half of the house's 65 degrees is added.
    EXPECT_DOUBLE_EQ(found[0].angle, 150.0 + 32.5);
}

TEST(AmericanSlot, FollowsThePlaceInTheHouse) {
    EXPECT_EQ(AmericanSlot(15, 30), 3);
    EXPECT_EQ(AmericanSlot(0, 30), 0);
    EXPECT_EQ(AmericanSlot(29.99, 30), 6);
    EXPECT_EQ(AmericanSlot(10, 20), 3);
    EXPECT_EQ(HouseStartAngle(1, false), 180);
    EXPECT_EQ(HouseStartAngle(7, false), 4);
    EXPECT_EQ(HouseStartAngle(1, true), 182);
}

TEST(BodyHouse, FromTheHouseTextOrTheCusps) {
    CuspArray cusps{};
    for (int i = 1; i <= 12; ++i) cusps[i] = std::fmod(270.0 + 30.0 * (i - 1), 360.0);
    std::string text(160, ' ');
    text.replace(0, 10, " 7TH HOUSE");
    EXPECT_EQ(BodyHouse(text, 1, cusps, 10.0), 7);
    EXPECT_EQ(BodyHouse(text, 2, cusps, 10.0), 1);  // blank: from the cusps
    EXPECT_EQ(BodyHouse(text, 2, cusps, 359.9), 12);
    EXPECT_EQ(BodyHouse(text, 2, cusps, 0.0), 1);
}

TEST(InkBoxes, OverlapIsStrictAndPadded) {
    Box a{0, 10, 10, 0}, b{10, 10, 20, 0};
    EXPECT_FALSE(Overlap(a, b));
    EXPECT_TRUE(Overlap(a, b, 0.5));
    EXPECT_TRUE(Overlap(a, Box{5, 5, 6, 4}));
}

TEST(PlaceAspectGlyph, TheMiddleUnlessAnotherGlyphIsThere) {
    std::vector<Box> taken;
    Cell cell{8, 10};
    EXPECT_DOUBLE_EQ(PlaceAspectGlyph(-100, 0, 100, 0, cell, taken), 0.5);
    // A line through the same middle: its glyph moves along it, clear of the first one.
    double t = PlaceAspectGlyph(0, -100, 0, 100, cell, taken);
    EXPECT_NE(t, 0.5);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_FALSE(Overlap(taken[0], taken[1]));
}

TEST(BoxInSector, AnglesAndRadiiInTheWheelFrame) {
    Sector s{0, 30};
    EXPECT_TRUE(BoxInSector(Box{150, 40, 160, 30}, s, 120, 217));
    EXPECT_FALSE(BoxInSector(Box{150, 5, 160, -5}, s, 120, 217));   // crosses the 0 spoke
    EXPECT_FALSE(BoxInSector(Box{100, 20, 110, 10}, s, 120, 217));  // inside the inner ring
    Sector wrap{350, 20};
    EXPECT_TRUE(BoxInSector(Box{150, 5, 160, -5}, wrap, 120, 217));
}

}  // namespace
}  // namespace talvorin
