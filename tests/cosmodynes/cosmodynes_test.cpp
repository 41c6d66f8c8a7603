// Power and harmony of bodies, pairs, signs and houses on hand-made charts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cosmodynes/cosmodynes.h"
#include "engine/house_positions.h"

namespace talvorin {
namespace {

enum { Aries = 1, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn };

// A chart with the given cusps (by house number, 1 = Ascendant) and every body gathered a little
// apart around one spot, from where the bodies under test are moved. Declinations differ by 3
// degrees from body to body, so no pair is parallel unless a test says so.
struct TestChart {
    ChartState chart;

    explicit TestChart(double gatherAt, std::array<double, 13> houseCusp = EqualHouses()) {
        for (int h = 1; h <= 12; ++h) chart.ComputedCusps[h <= 9 ? h + 3 : h - 9] = houseCusp[h];
        for (int b = 1; b <= BodyCount; ++b) Place(b, gatherAt + 0.05 * b, 3.0 * b);
    }
    static std::array<double, 13> EqualHouses() {
        std::array<double, 13> cusp{};
        for (int h = 1; h <= 12; ++h) cusp[h] = 30.0 * (h - 1);
        return cusp;
    }
    TestChart& Place(int body, double longitude, double declination) {
        chart.ZodiacLongitude[body] = longitude;
        chart.BodyDeclination[body] = declination;
        return *this;
    }
    Cosmodynes Compute() {
        chart.BodyLongitude = chart.ZodiacLongitude;
        chart.CuspLongitude = chart.ComputedCusps;
        AssignHouses(chart);
        return ComputeCosmodynes(chart);
    }
};

double PairPower(const Cosmodynes& c, int a, int b) {
    return c.AspectGrid[std::min(a, b)][std::max(a, b)];
}
double PairHarmony(const Cosmodynes& c, int a, int b) {
    return c.AspectGrid[std::max(a, b)][std::min(a, b)];
}

// Bodies that form an aspect with `body`, other than `except`.
std::vector<int> AspectedBy(const Cosmodynes& c, int body, int except) {
    std::vector<int> found;
    for (int b : CosmodyneBodies)
        if (b != body && b != except && PairPower(c, body, b) != 0) found.push_back(b);
    return found;
}

TEST(Cosmodynes, HousePowerFallsFromTheCuspAcrossTheHouse) {
    const double hair = CuspNudgeDeg / 2;  // the house text puts this into the next house
    struct Row {
        double longitude;
        double power;
    } rows[] = {
        {120, 7.5},           // on the 5th cusp: the base power
        {120 - hair, 7.5},    // a hair before it: on the cusp all the same
        {120 + hair, 7.5},    //
        {135, 7.25},          // half way: half the decline
        {150 - 1e-3, 7.0},    // just before the 6th cusp: the base less the decline
        {90 - hair, 14},      // a hair before the 4th cusp
        {285, 15 - 2 * 0.5},  // the middle of the 10th house
    };
    for (const Row& r : rows) {
        const Cosmodynes c = TestChart(200).Place(Mars, r.longitude, 0).Compute();
        EXPECT_NEAR(c.HousePower[Mars], r.power, 1e-4) << r.longitude;
        EXPECT_LT(c.HouseDistance[Mars], 30) << r.longitude;
    }
    const Cosmodynes c = TestChart(200).Compute();
    EXPECT_EQ(c.HousePower[Ascendant], 0);
    EXPECT_EQ(c.HousePower[Midheaven], 0);
}

TEST(Cosmodynes, PairStrengthByOrbClassAspectAndParallel) {
    // Equal houses from 0 Aries: 64-73 lie in the cadent 3rd house, 10 in the angular 1st.
    struct Row {
        const char* what;
        int a;
        double longitudeA, declinationA;
        int b;
        double longitudeB, declinationB;
        double power, harmony;
    } rows[] = {
        {"planets 4 apart", Uranus, 64, 3, Neptune, 68, 9, 4, 0},
        {"Mercury takes the luminaries' reference", Mercury, 64, 3, Uranus, 68, 9, 7, 0},
        {"the Sun", Sun, 64, 3, Uranus, 68, 9, 7, 0},
        {"the Moon", Moon, 64, 3, Neptune, 68, 9, 7, 0},
        {"the Sun's orb of 11", Sun, 64, 3, Pluto, 73, 9, 2, 0},
        {"but Mercury's orb stays 8", Mercury, 64, 3, Pluto, 73, 9, 0, 0},
        {"130 apart is a trine", Sun, 10, 3, Uranus, 140, 9, 2, 2},
        {"131 apart a sesquiquadrate", Sun, 10, 3, Uranus, 141, 9, 2, -2},
        {"parallel within a conjunction", Uranus, 64, 10, Neptune, 68, -10.25, 4 + 0.75 * 8, 0},
        {"parallel with Mercury", Mercury, 64, 10, Uranus, 68, 10.5, 7 + 0.5 * 11, 0},
        {"parallel without an aspect adds nothing", Mercury, 27, 5, Sun, 64, 5, 0, 0},
        {"Jupiter and Venus share harmony", Jupiter, 64, 3, Venus, 68, 9, 4, 4 * 0.75},
        {"Mars and Saturn share discord", Mars, 64, 3, Saturn, 68, 9, 4, -4 * 0.75},
    };
    for (const Row& r : rows) {
        const Cosmodynes c = TestChart(200)
                                 .Place(r.a, r.longitudeA, r.declinationA)
                                 .Place(r.b, r.longitudeB, r.declinationB)
                                 .Compute();
        EXPECT_NEAR(PairPower(c, r.a, r.b), r.power, 1e-5) << r.what;
        EXPECT_NEAR(PairHarmony(c, r.a, r.b), r.harmony, 1e-5) << r.what;
    }
}

TEST(Cosmodynes, JupiterSaturnTrineGivesEachHarmonyAndDiscord) {
    // Jupiter in the angular 1st house, Saturn trine in Sagittarius; both in signs that give
    // them nothing, and the others gathered in Taurus, out of aspect with both.
    const Cosmodynes c = TestChart(46).Place(Jupiter, 10, 0).Place(Saturn, 250, 20).Compute();
    ASSERT_TRUE(AspectedBy(c, Jupiter, Saturn).empty());
    ASSERT_TRUE(AspectedBy(c, Saturn, Jupiter).empty());
    const double s = 10;  // the reference of an angular planet, exact
    for (int body : {Jupiter, Saturn}) {
        EXPECT_DOUBLE_EQ(c.BodyHarmony[body], s + s / 2) << body;
        EXPECT_DOUBLE_EQ(c.BodyDiscord[body], s / 2) << body;
        EXPECT_DOUBLE_EQ(c.AspectPower[body], s) << body;
    }
    EXPECT_FLOAT_EQ(PairHarmony(c, Jupiter, Saturn), s);
}

TEST(Cosmodynes, SunInGeminiAndMercuryInAriesReceiveEachOther) {
    // 37 degrees apart: no aspect; the others gathered in Scorpio, out of aspect with both.
    const Cosmodynes c = TestChart(225).Place(Sun, 64, 0).Place(Mercury, 27, 20).Compute();
    ASSERT_TRUE(AspectedBy(c, Sun, Mercury).empty());
    ASSERT_TRUE(AspectedBy(c, Mercury, Sun).empty());
    EXPECT_EQ(c.BodyHarmony[Sun], 5);
    EXPECT_EQ(c.BodyDiscord[Sun], 1);  // the Sun in Gemini
    EXPECT_EQ(c.BodyHarmony[Mercury], 5);
    EXPECT_EQ(c.BodyDiscord[Mercury], 0);
}

TEST(Cosmodynes, AnglesStartWithFifteenAspectPower) {
    TestChart t(200);
    t.Place(Ascendant, 15, 1).Place(Midheaven, 285, 22).Place(Sun, 100, 20).Place(Moon, 17, 0);
    const Cosmodynes c = t.Compute();
    for (int angle : {Ascendant, Midheaven}) {
        double pairs = 0;
        for (int b : CosmodyneBodies)
            if (b != angle) pairs += PairPower(c, angle, b);
        EXPECT_NEAR(c.AspectPower[angle], 15 + pairs, 1e-4) << angle;
        EXPECT_EQ(c.TotalPower[angle], c.AspectPower[angle]) << angle;
    }
    EXPECT_GT(PairPower(c, Ascendant, Moon), 0);
}

TEST(Cosmodynes, SignsTakeTheirRulersByTheCuspsTheyHold) {
    // Every body in Aquarius; the displayed cusps: 3 in Aries, 4 in Taurus, 2 in Gemini, 1 in
    // Cancer, 2 in Leo, none from Virgo on.
    TestChart t(305);
    t.Compute();
    const double displayed[] = {1, 2, 3, 31, 32, 33, 34, 61, 62, 91, 121, 122};
    for (int k = 1; k <= 12; ++k) t.chart.CuspLongitude[k] = displayed[k - 1];
    const Cosmodynes c = ComputeCosmodynes(t.chart);

    const auto& power = c.TotalPower;
    struct Row {
        int sign;
        int cusps;
        double value;
    } rows[] = {
        {Aries, 3, 2 * power[Mars]},
        {Taurus, 4, 0},
        {Gemini, 2, power[Mercury]},
        {Cancer, 1, 0.5 * power[Moon]},
        {Leo, 2, power[Sun]},
        {Virgo, 0, 0.25 * power[Mercury]},
        {Scorpio, 0, 0.25 * (power[Mars] + power[Pluto]) / 2},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(c.CuspSignCount[r.sign], r.cusps) << r.sign;
        EXPECT_DOUBLE_EQ(c.SignPower[r.sign], r.value) << r.sign;
    }
    EXPECT_DOUBLE_EQ(c.SignHarmony[Aries], 2 * c.BodyHarmony[Mars]);
    // Aquarius holds every body and no cusp.
    EXPECT_NEAR(c.SignPower[11], 0.25 * (power[Saturn] + power[Uranus]) / 2 + c.PowerSum(), 1e-9);
}

TEST(Cosmodynes, HousesTakeTheRulersOfTheirCuspAndInterceptedSigns) {
    // 1st house from 28 Aries to 3 Cancer (Taurus and Gemini intercepted); 12th from 20 Aquarius
    // to 28 Aries (Pisces intercepted); 2nd within Cancer; 3rd from Cancer into Leo. Every body
    // stands in the 6th house.
    std::array<double, 13> cusp{0, 28, 93};
    for (int h = 3; h <= 12; ++h) cusp[h] = 93 + (h - 2) * 22.7;
    TestChart t(190, cusp);
    const Cosmodynes c = t.Compute();
    const auto& power = c.TotalPower;

    EXPECT_NEAR(c.HouseSize[1], 65, 1e-9);
    EXPECT_NEAR(c.HouseSize[12], 68, 1e-9);  // measured from the 12th cusp to the 1st
    struct Row {
        int house;
        double value;
    } rows[] = {
        {1, power[Mars] / 2 + power[Venus] / 4 + power[Mercury] / 4 + power[Ascendant]},
        {2, power[Moon] / 2},
        {3, power[Moon] / 2},
        {10, power[Saturn] / 2 + power[Midheaven]},  // within Capricorn
        {12, (power[Saturn] + power[Uranus]) / 4 + (power[Jupiter] + power[Neptune]) / 8},
    };
    for (const Row& r : rows) EXPECT_NEAR(c.HousePowerTotal[r.house], r.value, 1e-9) << r.house;
    EXPECT_NEAR(c.HouseHarmony[1],
                c.BodyHarmony[Mars] / 2 + c.BodyHarmony[Venus] / 4 + c.BodyHarmony[Mercury] / 4 +
                    c.BodyHarmony[Ascendant],
                1e-9);
}

TEST(Cosmodynes, DamagedChartGivesFiguresWithoutFailing) {
    TestChart t(100);
    t.Place(Sun, std::nan(""), std::nan("")).Place(Moon, 1e300, 0);
    t.chart.ComputedCusps[4] = std::nan("");
    const Cosmodynes damaged = t.Compute();
    EXPECT_EQ(damaged.AspectPower[Sun], 0);

    // A house number beyond the twelve, and a house text cut short after the Sun's field.
    t.chart.HousePositions = "99TH HOUSE";
    const Cosmodynes c = ComputeCosmodynes(t.chart);
    EXPECT_EQ(c.HousePower[Sun], 0);
    EXPECT_EQ(c.HousePower[Mercury], 0);
}

}  // namespace
}  // namespace talvorin
