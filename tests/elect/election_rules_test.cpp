// The conditions and score terms as the command line and the settings name them, Lilly's void
// Moon on small charts, the search's moments and its output texts.
#include <gtest/gtest.h>

#include <string>

#include "elect/election_output.h"
#include "elect/election_rules.h"
#include "elect/election_time.h"
#include "elect/search_settings.h"

namespace talvorin {
namespace {

TEST(ElectionRules, ConditionListsParseOnceInTableOrder) {
    std::string error;
    const auto all = ParseConditions("strictures, void", &error);
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, DefaultConditions());
    EXPECT_EQ(ConditionsText(*ParseConditions("critical-asc,via-combusta,critical-asc", &error)),
              "moon-via-combusta,critical-asc");
    EXPECT_EQ(*ParseConditions(ConditionsText(DefaultConditions()), &error), DefaultConditions());
    EXPECT_TRUE(ParseConditions("", &error)->empty());
    EXPECT_FALSE(ParseConditions("void,moon-voids", &error));
    EXPECT_EQ(error, "moon-voids");
}

TEST(ElectionRules, ScoreTermsTakeWeightsAndRefuseWhatHasNoMeasure) {
    std::string error;
    const auto terms = ParseScoreTerms("asc-ruler=2,moon,harmony:jupiter=-0.5,harmony:asc", &error);
    ASSERT_TRUE(terms);
    ASSERT_EQ(terms->size(), 4u);
    EXPECT_EQ((*terms)[0], (ScoreTerm{Significator::AscendantRuler, Measure::Strength, 2.0}));
    EXPECT_EQ((*terms)[2], (ScoreTerm{Significator::Jupiter, Measure::Harmony, -0.5}));
    EXPECT_EQ(*ParseScoreTerms(ScoreTermsText(*terms), &error), *terms);
    EXPECT_EQ(*ParseScoreTerms(ScoreTermsText(DefaultScoreTerms()), &error), DefaultScoreTerms());
    // The Part of Fortune has no cosmodynes, the angles no strength.
    for (const char* refused : {"harmony:fortune", "asc", "moon=", "moon=x", "moon=nan", "pluto"}) {
        EXPECT_FALSE(ParseScoreTerms(refused, &error)) << refused;
        EXPECT_EQ(error, refused);
    }
}

// A chart with the Moon and one planet, their daily motions, the rest far off and still.
ChartState TwoBodies(double moon, double planet, int body = Venus) {
    ChartState chart;
    for (int b = Sun; b <= Pluto; ++b) {
        chart.ZodiacLongitude[b] = 0;
        chart.DailyMotion[b] = 13.0;  // as fast as the Moon: never perfects
    }
    chart.ZodiacLongitude[Moon] = moon;
    chart.DailyMotion[Moon] = 13.0;
    chart.ZodiacLongitude[body] = planet;
    chart.DailyMotion[body] = 1.0;
    return chart;
}

TEST(ElectionRules, LillyVoidMoonByPerfectionAndMoieties) {
    ProgramOptions options;
    options[OptionName::MoietyMoon] = 6;
    options[OptionName::MoietyVenus] = 3.5;
    struct Case {
        double moon, venus;
        bool moietiesZero;
        bool voidMoon;
    };
    const Case cases[] = {
        {10, 15, false, false},   // conjunction perfects within the sign
        {10, 195, false, false},  // opposition perfects at 16.x Aries
        {28, 100, false, true},   // nothing ahead: the next square is 62 degrees on
        {29, 91, false, false},   // sextile perfects after the ingress, 1.1 degrees: in moieties
        {29, 91, true, true},     // ... which no longer counts without them
        {28, 100, true, true},    // the sextile 10 degrees after the ingress
        {29.5, 15, false, true},  // conjunction behind (separating)
    };
    for (const Case& c : cases) {
        ProgramOptions o = options;
        if (c.moietiesZero) o[OptionName::MoietyMoon] = o[OptionName::MoietyVenus] = 0;
        EXPECT_EQ(MoonVoidByLilly(TwoBodies(c.moon, c.venus), o), c.voidMoon)
            << c.moon << " " << c.venus;
    }
}

TEST(ElectionTime, MomentsRoundTripThroughTheCalendar) {
    for (const char* iso : {"2027-03-04T09:12:40", "2000-02-29T23:59:59", "1582-10-15T00:00:00",
                            "1582-10-04T23:59:59", "1900-03-01T12:00:00", "2099-12-31T00:00:01"}) {
        const auto moment = ParseIsoMoment(iso);
        ASSERT_TRUE(moment) << iso;
        EXPECT_EQ(IsoText(*moment), iso);
    }
    // The day after 4 October 1582 is 15 October.
    EXPECT_EQ(*ParseIsoMoment("1582-10-15T00:00") - *ParseIsoMoment("1582-10-04T00:00"),
              SecondsPerDay);
    for (const char* refused :
         {"2027-02-29T10:00", "2027-03-04", "2027-03-04T24:00", "2027-03-04T10:60",
          "1582-10-10T10:00", "2027-03-04T10:00Z", "2027-03-04T10:00:60", ""}) {
        EXPECT_FALSE(ParseIsoMoment(refused)) << refused;
    }
    EnteredMoment place;
    place.Zone = 5;
    const EnteredMoment entered = EnteredAt(*ParseIsoMoment("2027-03-04T00:30"), place);
    EXPECT_EQ(entered.Hour, 12);
    EXPECT_EQ(entered.PmFlag, 0);
    EXPECT_EQ(MomentOfEntered(EnteredAt(*ParseIsoMoment("2027-03-04T12:05"), place)),
              *ParseIsoMoment("2027-03-04T12:05"));
    EXPECT_EQ(entered.Zone, 5);
}

TEST(ElectionOutput, JsonAndCsvKeepTheirFieldsWhole) {
    ElectionWindow w;
    w.Start = *ParseIsoMoment("2027-03-04T09:12:40");
    w.End = w.Start + 100;
    w.Best = w.Start + 20;
    w.Score = 17.5;
    w.Why = {"Moon \"free\", fast", "=1+1"};
    EXPECT_EQ(WindowsJson({w}),
              "{\"windows\": [{\"start\": \"2027-03-04T09:12:40\", \"end\": "
              "\"2027-03-04T09:14:20\", \"best\": \"2027-03-04T09:13:00\", \"score\": 17.5, "
              "\"why\": [\"Moon \\\"free\\\", fast\", \"=1+1\"]}]}\n");
    EXPECT_EQ(WindowsCsv({w}),
              "start,end,best,score,why\r\n2027-03-04T09:12:40,2027-03-04T09:14:20,"
              "2027-03-04T09:13:00,17.50,\"Moon \"\"free\"\", fast; =1+1\"\r\n");
    w.Why = {"=HYPERLINK(1)"};
    EXPECT_NE(WindowsCsv({w}).find(",'=HYPERLINK(1)\r\n"), std::string::npos);
}

}  // namespace
}  // namespace talvorin

namespace talvorin {
namespace {

TEST(SearchSettingsFile, RoundTripsAndKeepsDefaultsForDamagedLines) {
    SearchSettings s;
    s.From = "2027-05-01T06:30";
    s.StepMinutes = 7;
    s.HomePlace = true;
    s.Reject = {Condition::MoonVoidLilly, Condition::AscendantCritical};
    s.Score = {{Significator::Venus, Measure::Harmony, 0.25}};
    s.Top = 12;
    EXPECT_EQ(ParseSearchSettings(FormatSearchSettings(s)), s);
    // Each damaged value keeps its default; the others are read.
    const SearchSettings read = ParseSearchSettings(
        "From=yesterday\nTo=2027-06-01T00:00\nStep=0\nPlace=moon\nReject=void,nonsense\n"
        "Score=moon=\nTop=999999\ngarbage\n");
    SearchSettings expected;
    expected.To = "2027-06-01T00:00";
    EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace talvorin
