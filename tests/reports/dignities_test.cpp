// The dignity tables: rulers by sign, terms and faces at their edges, and the special degrees'
// windows (fixed stars, critical degrees, houses of joy, besieged planets).
#include <gtest/gtest.h>

#include <algorithm>

#include "basics_fixture.h"
#include "reports/dignities.h"
#include "reports/special_degrees.h"

namespace talvorin {
namespace {

TEST(Dignities, RulersOfSampleDegrees) {
    struct Row {
        double longitude;
        bool day;
        int domicile, exaltation, triplicity, term, face;
    } rows[] = {
        {135.0, true, Sun, 0, Sun, Venus, Jupiter},          // 15 Leo: face at 135 - 70 = 65
        {275.0, true, Saturn, Mars, Venus, Venus, Jupiter},  // 5 Capricorn
        {275.0, false, Saturn, Mars, Moon, Venus, Jupiter},
        {5.999, true, Mars, Sun, Sun, Jupiter, Mars},  // terms run up to, not into, their end
        {6.0, false, Mars, Sun, Jupiter, Venus, Mars},
        {70.0, true, Mercury, 0, Saturn, Jupiter, Mars},  // the faces start again at 70
        {359.99, true, Jupiter, Venus, Mars, Saturn, Mars},
    };
    for (const Row& r : rows) {
        const int sign = SignOf(r.longitude);
        EXPECT_EQ(DomicileRuler(sign), r.domicile) << r.longitude;
        EXPECT_EQ(ExaltationRuler(sign), r.exaltation) << r.longitude;
        EXPECT_EQ(TriplicityRuler(sign, r.day), r.triplicity) << r.longitude;
        EXPECT_EQ(TermRuler(r.longitude), r.term) << r.longitude;
        EXPECT_EQ(FaceRuler(r.longitude), r.face) << r.longitude;
    }
}

TEST(Dignities, TermsCoverEverySignWithFiveRulersEndingAtThirty) {
    for (int sign = 1; sign <= 12; ++sign) {
        // The last term of every sign is a malefic's or Saturn's; a typo shifting rows shows here.
        const int last = TermRuler(30.0 * sign - 0.001);
        EXPECT_TRUE(last == Mars || last == Saturn) << sign;
    }
    EXPECT_EQ(TermRuler(37.999), Venus);
    EXPECT_EQ(TermRuler(38.0), Mercury);
    EXPECT_EQ(TermRuler(199.0), Mercury);
}

TEST(SpecialDegrees, FixedStarWindowsAreOpenAndAlgolFollowsItsOption) {
    struct Row {
        double longitude;
        float algolOrb;
        const char* star;  // nullptr: no star
    } rows[] = {
        {149.9, 2, "REGULUS"}, {150.8, 2, nullptr},  {150.7, 2, nullptr},
        {0.1, 2, "SCHEAT"},    {359.5, 2, "SCHEAT"}, {0.233, 2, nullptr},
        {54.5, 2, "ALGOL"},    {54.5, 1, nullptr},   {128.0, 2, "N. ASELLI"},
    };
    for (const Row& r : rows) {
        test::BasicsChart c;
        c.options[OptionName::AlgolOrb] = r.algolOrb;
        for (int i = 1; i <= BodyCount; ++i) c.Place(i, 180.0);  // Libra 0: no star
        c.Place(Venus, r.longitude);
        const auto found = StarConjunctions(c.chart, c.options);
        if (r.star == nullptr) {
            EXPECT_TRUE(found.empty()) << r.longitude;
        } else {
            ASSERT_FALSE(found.empty()) << r.longitude;
            EXPECT_EQ(found[0].Body, Venus);
            EXPECT_EQ(found[0].Star->Name, r.star) << r.longitude;
        }
    }
    // Both Aselli share 127.6 to 128.4: a body there is listed with each, in table order.
    test::BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 180.0);
    c.Place(Moon, 128.0);
    ASSERT_EQ(StarConjunctions(c.chart, c.options).size(), 2u);
}

TEST(SpecialDegrees, CriticalDegrees) {
    for (double l : {102.857, 90.3, 179.7, 0.0, 0.5, 359.6, 13.357})
        EXPECT_TRUE(InCriticalDegree(l)) << l;
    for (double l : {103.5, 0.51, 89.49, 12.356}) EXPECT_FALSE(InCriticalDegree(l)) << l;
}

TEST(SpecialDegrees, HouseOfJoyFromTheCuspsAndTheFiveDegreeRule) {
    test::BasicsChart c;
    c.chart.ComputedCusps[12] = 250;  // 9th
    c.chart.ComputedCusps[1] = 280;   // 10th
    struct Row {
        double sun;
        float rule;
        bool inJoy;
    } rows[] = {{250, 0, true}, {280, 0, false}, {279.9, 0, true}, {249, 1, true},
                {245, 1, true}, {276, 1, false}, {274.9, 1, true}};
    for (const Row& r : rows) {
        c.options[OptionName::PlanetFiveDegreeRule] = r.rule;
        c.Place(Sun, r.sun);
        const auto joy = PlanetsInJoy(c.chart, c.options);
        EXPECT_EQ(!joy.empty() && joy[0] == Sun, r.inJoy) << r.sun << " rule " << r.rule;
    }
    // A house across 0 Aries: the 1st from 350 to 20 holds Mercury at 5.
    c.chart.ComputedCusps[4] = 350;
    c.chart.ComputedCusps[5] = 20;
    c.options[OptionName::PlanetFiveDegreeRule] = 0;
    c.Place(Mercury, 5);
    const auto joy = PlanetsInJoy(c.chart, c.options);
    EXPECT_NE(std::find(joy.begin(), joy.end(), Mercury), joy.end());
}

TEST(SpecialDegrees, BesiegedBetweenMarsAndSaturnAsPlainNumbers) {
    test::BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 300);
    c.Place(Mars, 100);
    c.Place(Saturn, 200);
    c.Place(Jupiter, 150);
    c.Place(Uranus, 150);  // not one of the bodies tested
    c.Place(Sun, 200);     // at Saturn: not strictly between
    EXPECT_EQ(BesiegedBodies(c.chart), std::vector<int>{Jupiter});
    c.Place(Mars, 350);
    c.Place(Saturn, 10);
    for (int body : {Sun, Mercury, Venus, PartOfFortune}) c.Place(body, 5);
    c.Place(Jupiter, 0);
    c.Place(Moon, 180);
    EXPECT_EQ(BesiegedBodies(c.chart), std::vector<int>{Moon});
}

}  // namespace
}  // namespace talvorin
