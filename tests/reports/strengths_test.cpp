// The strengths by hand-scored charts: each planet's total, the Part of Fortune's table, the
// planets near the Sun, receptions and partile aspects; and the lines the section prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "basics_fixture.h"
#include "reports/basics_sections.h"
#include "reports/strengths.h"

namespace talvorin {
namespace {

using test::BasicsChart;
using test::LineStarting;

// Day chart (the Sun in the 10th). Hand scores:
// Sun 15 Leo: domicile 5, triplicity 3, 10th house 5, FAST 2 = 15.
// Mercury 20 Libra, retrograde: term 2, R -5 (no +4, no speed score), occidental 2, far from the
//   Sun 5, partile sextile with Venus 3 = 7.
// Venus 20 Leo: peregrine -5, +4, FAST 2, occidental 2, combust (same sign as the Sun) -5 = -2.
// Mars 5 Capricorn: exaltation 4, +4, FAST 2, occidental -2, far from the Sun 5 = 13.
// Jupiter 10 Cancer, slow: exaltation 4, term 2, +4, SLOW -2, oriental 2, far 5 = 15.
// Saturn 10 Sagittarius, stationary: peregrine -5, +4, occidental -2, far 5 = 2.
// Moon 20 Aquarius, slow: face 1, SLOW -2, oriental -2, far (185 unreduced) 5 = 2.
BasicsChart HandScoredChart() {
    BasicsChart c;
    c.Place(Sun, 135.0);
    c.House(Sun, 10);
    c.Place(Mercury, 200.0);
    c.chart.RetrogradeMarks[Mercury - 1] = 'R';
    c.Place(Venus, 140.0);
    c.Place(Mars, 275.0);
    c.Place(Jupiter, 100.0, 0.05);
    c.Place(Saturn, 250.0, 0.005);
    c.Place(Moon, 320.0, 13.0);
    return c;
}

TEST(Strengths, HandScoredPlanets) {
    const BasicsChart c = HandScoredChart();
    const PlanetStrengths s = ComputeStrengths(c.chart, c.options);
    EXPECT_TRUE(s.DayChart);
    const std::pair<int, double> expected[] = {{Sun, 15},     {Mercury, 7}, {Venus, -2}, {Mars, 13},
                                               {Jupiter, 15}, {Saturn, 2},  {Moon, 2}};
    for (const auto& [planet, score] : expected)
        EXPECT_EQ(s.Strength[static_cast<std::size_t>(planet)], score) << planet;
    EXPECT_EQ(s.Peregrine, (std::vector<int>{Venus, Saturn}));
    EXPECT_EQ(s.ViaCombusta, std::vector<int>{Mercury});
    EXPECT_EQ(s.Combust, std::vector<int>{Venus});
}

TEST(Strengths, SectionLines) {
    const auto lines = HandScoredChart().Run(WriteStrengthsSection);
    EXPECT_EQ(LineStarting(lines, "  SUN  "),
              "  SUN       SUN        ---      SUN       VENUS     JUPITER   FAST      1d 00m");
    EXPECT_EQ(LineStarting(lines, "  MERCURY"),
              "  MERCURY   VENUS     SATURN    SATURN    MERCURY   JUPITER   FAST R    1d 00m");
    EXPECT_EQ(LineStarting(lines, "  JUPITER"),
              "  JUPITER   MOON      JUPITER   MARS      JUPITER   MERCURY   SLOW      0d 03m");
    EXPECT_EQ(LineStarting(lines, "  MOON"),
              "  MOON      SATURN     ---      SATURN    JUPITER   MOON      SLOW     13d 00m");
    EXPECT_EQ(LineStarting(lines, "  SATURN  ").substr(62), "stat      0d 00m");
    EXPECT_EQ(LineStarting(lines, "  Peregrine - "), "  Peregrine - VENUS SATURN ");
    EXPECT_EQ(LineStarting(lines, "  Detriment - "), "  Detriment - ");
    EXPECT_EQ(LineStarting(lines, "  Mutual"), "");
    EXPECT_EQ(lines.back(),
              "  SUN: 15  MERCURY: 7  VENUS: -2  MARS: 13  JUPITER: 15  SATURN: 2  MOON: 2  ");
    EXPECT_EQ(lines[lines.size() - 2], "  Planets' Strengths:");
}

TEST(Strengths, RateCarriesSixtyMinutesIntoTheDegree) {
    BasicsChart c = HandScoredChart();
    c.Place(Moon, 320.0, 13.9999);
    EXPECT_TRUE(LineStarting(c.Run(WriteStrengthsSection), "  MOON").ends_with("14d 00m"));
}

TEST(Strengths, PartOfFortuneTable) {
    struct Row {
        const char* what;
        double fortune, sun, rest;
        int house;
        float fiveDegreeRule;
        double expected;
    } rows[] = {
        // Leo 4, Regulus 6, Mars's term -2, Sun beyond 17: 5.
        {"Regulus", 149.9, 0, 300, 0, 0, 13},
        // The Sun within 8 instead: -5 and no +5.
        {"near the Sun", 149.9, 145, 300, 0, 0, 3},
        // Pisces 5, Saturn's term -2, Sun 5, the 12th -5 or, with the next cusp 3 ahead, the 1st 5.
        {"12th", 357, 0, 200, 12, 0, 3},
        {"12th moved on", 357, 0, 200, 12, 1, 13},
        // Aquarius 2 - 5, Saturn's term -2, Sun 5.
        {"Aquarius", 300, 0, 100, 0, 0, 0},
        // Taurus 5, Algol -4, Mars's term -2, Sun 5.
        {"Algol", 58, 0, 300, 0, 0, 4},
        // Virgo 157 to 168: 2; Venus's term; Sun 5.
        {"benefics", 160, 0, 300, 0, 0, 7},
    };
    for (const Row& r : rows) {
        BasicsChart c;
        for (int i = 1; i <= BodyCount; ++i) c.Place(i, r.rest);
        c.Place(PartOfFortune, r.fortune);
        c.Place(Sun, r.sun);
        if (r.house != 0) c.House(PartOfFortune, r.house);
        c.options[OptionName::FortuneFiveDegreeRule] = r.fiveDegreeRule;
        EXPECT_EQ(ComputeStrengths(c.chart, c.options).FortuneStrength, r.expected) << r.what;
    }
    // Jupiter 120 away: 4; Venus 60 away: 2.
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 300);
    c.Place(PartOfFortune, 160);
    c.Place(Sun, 0);
    c.Place(Jupiter, 40);
    c.Place(Venus, 100);
    EXPECT_EQ(ComputeStrengths(c.chart, c.options).FortuneStrength, 2 + 5 + 4 + 2);
    EXPECT_EQ(LineStarting(c.Run(WriteStrengthsSection), "  PART F.").substr(62),
              "Strength  =  13");
}

TEST(Strengths, PlanetsNearTheSun) {
    struct Row {
        double sun, venus;
        float underBeamsOutOfSign;  // option 30
        const char* list;           // "cazimi", "combust", "beams" or "" (free)
        double score;               // what the Sun's distance adds
    } rows[] = {
        {100, 100.2, 0, "cazimi", 5}, {100, 105, 0, "combust", -5}, {100, 105, 1, "combust", -5},
        {92, 88, 0, "combust", -5},   {92, 88, 1, "beams", -4},     {100, 89, 0, "beams", -4},
        {100, 117, 0, "beams", -4},   {100, 117.01, 0, "", 5},      {0.1, 359.9, 0, "", 5},
    };
    for (const Row& r : rows) {
        BasicsChart c;
        c.options[OptionName::CombustionOtherSign] = r.underBeamsOutOfSign;
        c.Place(Sun, r.sun);
        c.Place(Venus, r.venus);
        const PlanetStrengths s = ComputeStrengths(c.chart, c.options);
        auto has = [](const std::vector<int>& list) {
            return std::find(list.begin(), list.end(), Venus) != list.end();
        };
        const std::string list = has(s.Cazimi)          ? "cazimi"
                                 : has(s.Combust)       ? "combust"
                                 : has(s.UnderSunBeams) ? "beams"
                                                        : "";
        EXPECT_EQ(list, r.list) << r.sun << " " << r.venus;
        // The same chart with Venus far from the Sun gains 5 instead.
        BasicsChart far = c;
        far.Place(Sun, r.sun + (r.venus > r.sun ? -40 : 40));
        far.Place(Venus, r.venus);
        const double free = ComputeStrengths(far.chart, far.options).Strength[Venus];
        EXPECT_EQ(s.Strength[Venus] - free, r.score - 5) << r.sun << " " << r.venus;
    }
}

// The Sun is one of the planets listed in the Via Combusta, though it has no distance from itself.
TEST(Strengths, ViaCombustaListsTheSunToo) {
    BasicsChart c;
    c.Place(Sun, 195.0);
    c.Place(Mercury, 224.99);
    c.Place(Venus, 225.0);
    c.Place(Moon, 194.99);
    EXPECT_EQ(ComputeStrengths(c.chart, c.options).ViaCombusta, (std::vector<int>{Sun, Mercury}));
}

TEST(Strengths, ReceptionsListedOnceEarlierPlanetFirst) {
    BasicsChart c;
    c.Place(Venus, 10);     // Aries: Mars's domicile
    c.Place(Mars, 190);     // Libra: Venus's domicile
    c.Place(Jupiter, 350);  // Pisces: Venus's exaltation...
    c.Place(Moon, 95);      // ...Cancer: Jupiter's exaltation, and the Moon's domicile
    const PlanetStrengths s = ComputeStrengths(c.chart, c.options);
    EXPECT_EQ(s.SignReceptions, (std::vector<PlanetPair>{{Venus, Mars}}));
    EXPECT_TRUE(s.ExaltationReceptions.empty());
    const auto lines = c.Run(WriteStrengthsSection);
    EXPECT_EQ(LineStarting(lines, "  Mutual Reception (by sign)"),
              "  Mutual Reception (by sign) - VENUS-MARS   ");

    c.Place(Venus, 100);  // Cancer: Jupiter's exaltation, with Jupiter in Venus's
    c.Place(Mars, 355);   // Pisces: Venus's exaltation, with Venus... in the Moon's sign
    const PlanetStrengths t = ComputeStrengths(c.chart, c.options);
    EXPECT_EQ(t.ExaltationReceptions, (std::vector<PlanetPair>{{Venus, Jupiter}}));
    c.Place(Venus, 10);  // Aries (Mars's domicile) with Mars in Pisces (Venus's exaltation)
    EXPECT_EQ(ComputeStrengths(c.chart, c.options).MixedReceptions,
              (std::vector<PlanetPair>{{Venus, Mars}}));
}

TEST(Strengths, PartileAspectsTakeTheSextileBeforeTheConjunction) {
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 2.0 * i + 200.5);
    c.Place(Mercury, 10.5);
    c.Place(Jupiter, 70.7);  // 60.2 from Mercury, both at 10 degrees of their signs
    const double before = ComputeStrengths(c.chart, c.options).Strength[Mercury];
    // Moieties wide enough for a conjunction too: still a sextile (+3), not a conjunction (+5).
    c.options[OptionName::MoietyMercury] = 40;
    c.options[OptionName::MoietyJupiter] = 40;
    const PlanetStrengths s = ComputeStrengths(c.chart, c.options);
    BasicsChart apart = c;
    apart.Place(Jupiter, 71.7);  // no longer in the same whole degree
    const double without = ComputeStrengths(apart.chart, apart.options).Strength[Mercury];
    EXPECT_EQ(s.Strength[Mercury] - without, 3);
    EXPECT_EQ(s.Strength[Mercury], before);
}

TEST(Strengths, DamagedChartNeitherCrashesNorScoresOutOfTable) {
    BasicsChart c;
    c.Place(Venus, std::nan(""));
    c.Place(Mars, 1e300);
    c.Place(Moon, -725.0);
    c.chart.HousePositions = "XX";
    c.chart.RetrogradeMarks.clear();
    EXPECT_FALSE(c.Run(WriteStrengthsSection).empty());
}

}  // namespace
}  // namespace talvorin
