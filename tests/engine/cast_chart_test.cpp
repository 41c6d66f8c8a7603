// The calculation driver: what a cast leaves in the chart for each chart kind, zodiac and
// option, and that a refused home place leaves the previous chart as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/angles.h"
#include "engine/cast_chart.h"
#include "engine/chart_moment.h"
#include "engine/chart_text.h"
#include "engine/house_positions.h"

namespace talvorin {
namespace {

// Options 18 to 24 hold the home place that a running-clock cast uses. The entered moment, 5
// December 2026 at 10:30 A.M., is what the other casts use. Each test builds a fresh Fixture, so
// option changes do not leak between cases.
struct Fixture {
    ProgramOptions options;
    RegionalSettings regional;
    DataTables tables;  // Chiron's tables left at 0: the driver only passes them on
    EnteredMoment entered;

    Fixture() {
        // Home place: New York, 40 deg 43' N, 74 deg 00' W, zone 5.
        options[18] = 5, options[19] = 74, options[20] = 0, options[21] = 1;
        options[22] = 40, options[23] = 43, options[24] = 1;
        entered.Month = 12, entered.Day = 5, entered.Year = 2026;
        entered.Hour = 10, entered.Minute = 30, entered.PmFlag = false;
        entered.LongitudeDegrees = 74, entered.LatitudeDegrees = 40, entered.LatitudeMinutes = 43;
        entered.Zone = 5;
        entered.EventText = "Launch";
    }

    // The default `now` is 5 December 2026, 00:15. The folder string shows up in the chart's orb
    // file path. Any message from the cast fails the test.
    ChartState Cast(ChartChoices choices = {}, LocalDateTime now = {2026, 12, 5, 0, 15, 0}) {
        ChartState chart;
        const CastContext context{options, regional, tables, now, "/opt/talvorin"};
        EXPECT_TRUE(CastChart(choices, entered, context, chart).empty());
        return chart;
    }
};

TEST(CastChart, ElectionChartCaptionsAndRecord) {
    Fixture f;
    const ChartState c = f.Cast();
    EXPECT_EQ(c.ChartCaption, "Launch - election chart");
    const std::string lines[] = {
        "", "Launch - election chart", "05 Dec 2026", "10.30 A.M. ( 5)", "74w00", "40n43"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.CaptionLines[i], lines[i]);
    EXPECT_EQ(c.CaptionLines[6], c.SiderealTimeText);
    EXPECT_EQ(c.CaptionLines[7], "Placidus");
    EXPECT_EQ(c.BodyNames[Sun], "SUN      ");
    EXPECT_EQ(c.BodyNames[Ascendant], "ASCENDANT");
    EXPECT_EQ(c.CurrentOrbFile, "/opt/talvorin/NATAL.ORB");
    EXPECT_EQ(c.BodyLongitude[Ascendant], c.CuspLongitude[4]);
    EXPECT_EQ(c.BodyLongitude[Midheaven], c.MidheavenLongitude);
    EXPECT_EQ(c.CuspLongitude, c.ComputedCusps);
    EXPECT_EQ(c.BodyLongitude, c.ZodiacLongitude);
    EXPECT_EQ(c.NodeLongitude, c.MeanNode);  // the reports print it as the mean node
    EXPECT_EQ(c.NightChart, std::stoi(c.HousePositions.substr(0, 2)) < 7);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16}) {
        EXPECT_LE(std::fabs(c.DailyMotion[i]), 180) << i;
    }
}

// The clock reads 00:15, so the caption shows 12.15 A.M. UT is 0.25 hour plus zone 5, which is
// 5.25 / 24 = 0.21875 of a day.
TEST(CastChart, RunningClockCastsThePresentAtTheHomePlace) {
    Fixture f;
    const ChartState c = f.Cast({.ClockRunning = true}, {2026, 12, 5, 0, 15, 0});
    EXPECT_EQ(c.ChartCaption, "Now");
    EXPECT_EQ(c.Moment.TimeHHMM, 12.15f);
    EXPECT_EQ(c.Moment.AmPm, "A.M.");
    EXPECT_EQ(c.CaptionLines[3], "12.15 A.M. ( 5)");
    EXPECT_NEAR(c.UtFraction, (0.25 + 5) / 24, 1e-6);
}

// For each row, a chart is cast, copied, and then recast under a running clock with damaged
// home-place options. The messages must match in count and in order, and the copy must come back
// unchanged. The last row breaks two rules and gets both messages, latitude first.
TEST(CastChart, RefusedHomePlaceLeavesThePreviousChart) {
    const Message latitude{LatitudeTooHighText, "Warning!", MessageIcon::Information};
    const Message natal{NatalInputErrorText, "Warning!", MessageIcon::Information};
    struct Row {
        const char* what;
        std::vector<std::pair<int, float>> options;
        MessageList expected;
    } rows[] = {
        {"latitude 66 deg 01'", {{22, 66}, {23, 1}}, {latitude}},
        {"zone -14", {{18, -14}}, {natal}},
        {"zone 13", {{18, 13}}, {natal}},
        {"longitude minutes 60", {{20, 60}}, {natal}},
        {"latitude 70 deg and minutes 60", {{22, 70}, {23, 60}}, {latitude, natal}},
    };
    for (const Row& r : rows) {
        Fixture f;
        const ChartState previous = f.Cast();
        ChartState chart = previous;
        for (auto [n, value] : r.options) f.options[n] = value;
        const CastContext context{f.options, f.regional, f.tables, {2026, 12, 5, 12, 0, 0}, ""};
        EXPECT_EQ(CastChart({.ClockRunning = true}, f.entered, context, chart), r.expected)
            << r.what;
        EXPECT_TRUE(chart == previous) << r.what;
    }
}

// The latitude is entered directly, not through the home place. Only Meridian ('M') and 'I' accept
// 70 N. Every refusal gives exactly one message and leaves a default chart.
TEST(CastChart, ElectionLatitudeAbove66IsRefusedUnlessMeridianOrMorinus) {
    Fixture f;
    f.entered.LatitudeDegrees = 70;  // entered under Meridian, then the system changed
    const CastContext context{f.options, f.regional, f.tables, {}, ""};
    for (char system : {'P', 'K', 'R', 'C', 'O', 'E', 'M', 'I'}) {
        ChartState chart;
        const MessageList refused =
            CastChart({.HouseSystemCode = system}, f.entered, context, chart);
        const bool accepted = system == 'M' || system == 'I';
        EXPECT_EQ(refused.empty(), accepted) << system;
        if (!accepted) {
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_EQ(refused[0].text, LatitudeTooHighText);
            EXPECT_TRUE(chart == ChartState{}) << system;
        }
    }
}

TEST(CastChart, PartOfFortuneByOption31) {
    // 3 A.M. gives a night chart and noon (PmFlag set) a day chart. Rule 0 always takes Asc + Moon
    // - Sun; rule 1 always takes Asc + Sun - Moon; rule 2 takes the second only at night. For
    // example, Asc 100, Sun 250, Moon 40 by day gives 100 + 40 - 250 = -110, normalised to 250.
    for (int hour : {3, 12}) {  // a night and a day chart
        for (float rule : {0.0f, 1.0f, 2.0f}) {
            Fixture f;
            f.options[31] = rule;
            f.entered.Hour = hour;
            f.entered.PmFlag = hour == 12;
            const ChartState c = f.Cast();
            const double asc = c.AscendantLongitude, sun = c.BodyLongitude[Sun];
            const double moon = c.BodyLongitude[Moon];
            const bool sunMinusMoon = rule == 1 || (rule == 2 && c.NightChart);
            const double expected = Norm360(sunMinusMoon ? asc + sun - moon : asc + moon - sun);
            EXPECT_NEAR(c.BodyLongitude[PartOfFortune], expected, 1e-9)
                << "option 31 = " << rule << " at " << hour;
        }
    }
    // This checks that the 3 A.M. case really reaches rule 2's night branch.
    Fixture night;
    night.entered.Hour = 3;
    EXPECT_TRUE(night.Cast().NightChart);
}

// Option 29 shows the true node and the point opposite it. NodeLongitude, which the reports print,
// stays the mean node.
TEST(CastChart, Option29DisplaysTheTrueNodeAndItsOpposite) {
    Fixture f;
    f.options[29] = 1;
    const ChartState c = f.Cast();
    ASSERT_TRUE(c.TrueNode.has_value());
    EXPECT_EQ(c.BodyLongitude[NorthNode], *c.TrueNode);
    EXPECT_EQ(c.BodyLongitude[SouthNode], Norm360(*c.TrueNode + 180));
    EXPECT_NE(*c.TrueNode, c.MeanNode);
    EXPECT_EQ(c.NodeLongitude, c.MeanNode);
}

// Zodiac 1 adds the SVP offset and zodiac 2 subtracts the ayanamsa, but only to the zodiac
// longitudes, cusps and nodes. The raw Ascendant, heliocentric longitudes and declinations stay
// tropical.
TEST(CastChart, SiderealZodiacsShiftWhatTheReportsRead) {
    Fixture f;
    const ChartState tropical = f.Cast();
    for (float zodiac : {1.0f, 2.0f}) {
        f.options[123] = zodiac;
        const ChartState c = f.Cast();
        const double shift = zodiac == 1 ? c.SvpOffset : -c.AyanamsaOffset;
        for (int i = 1; i <= BodyCount; ++i) {
            EXPECT_NEAR(c.ZodiacLongitude[i], Norm360(tropical.ZodiacLongitude[i] + shift), 1e-9);
        }
        EXPECT_NEAR(c.ComputedCusps[1], Norm360(tropical.ComputedCusps[1] + shift), 1e-9);
        EXPECT_NEAR(c.NodeLongitude, Norm360(tropical.NodeLongitude + shift), 1e-9);
        EXPECT_NEAR(c.TrueNode.value_or(-1), Norm360(tropical.TrueNode.value_or(-1) + shift), 1e-9);
        EXPECT_EQ(c.AscendantLongitude, tropical.AscendantLongitude);
        EXPECT_EQ(c.HelioLongitude, tropical.HelioLongitude);
        EXPECT_EQ(c.BodyDeclination, tropical.BodyDeclination);
    }
}

// The sidereal option is set, yet the displayed bodies must equal the tropical heliocentric
// longitudes. The cusps are fixed, with cusp 1 at 270 and cusp 4 at 0. The computed cusps and the
// void-Moon flag are carried over from the chart that was already there.
TEST(CastChart, HeliocentricChartStaysTropicalOnFixedCusps) {
    Fixture f;
    f.options[123] = 1;
    ChartState previous = f.Cast();
    previous.MoonVoid = true;
    const CastContext context{f.options, f.regional, f.tables, {}, ""};
    ChartState c = previous;
    ASSERT_TRUE(CastChart({.HelioChart = true}, f.entered, context, c).empty());
    EXPECT_EQ(c.CaptionLines[1], "Launch - election chart - heliocentric");
    EXPECT_EQ(c.BodyLongitude, c.HelioLongitude);
    EXPECT_NE(c.ZodiacLongitude[Mars], c.HelioLongitude[Mars]);
    EXPECT_EQ(c.CuspLongitude[1], 270);
    EXPECT_EQ(c.CuspLongitude[4], 0);
    EXPECT_EQ(c.ComputedCusps, previous.ComputedCusps);
    EXPECT_TRUE(c.MoonVoid);  // not tested again in a heliocentric chart
}

TEST(CastChart, DeclinationChartMapsDeclinationsOntoTheWheel) {
    // The wheel is not symmetric about 180: -10 maps to 60, while +10 maps to 240.
    EXPECT_EQ(DeclinationWheelLongitude(-10), 60);
    EXPECT_EQ(DeclinationWheelLongitude(10), 240);
    EXPECT_EQ(DeclinationWheelLongitude(0), 180);
    Fixture f;
    const ChartState c = f.Cast({.HelioChart = true, .DeclinationChart = true});
    EXPECT_EQ(c.CaptionLines[1], "Launch - election chart - declinations");
    EXPECT_TRUE(c.DeclinationChart);
    // Retrograde marks are blanked for display, and the geocentric marks are kept aside in
    // SavedRetrogradeMarks.
    EXPECT_EQ(c.RetrogradeMarks, std::string(BodyCount, ' '));
    EXPECT_EQ(c.SavedRetrogradeMarks, f.Cast({}).RetrogradeMarks);
    EXPECT_NE(c.SavedRetrogradeMarks.find('R'), std::string::npos);
    const double cusps[] = {0, 270, 300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(c.CuspLongitude[i], cusps[i]);
    for (int i = 1; i <= BodyCount; ++i) {
        EXPECT_EQ(c.BodyLongitude[i], DeclinationWheelLongitude(c.BodyDeclination[i])) << i;
    }
    // Houses follow the displayed positions: the Sun's declination in December is about -22.
    EXPECT_EQ(c.HousePositions.substr(0, 10), " 5TH HOUSE");
}

// The Sun's altitude in degrees, from the chart's RAMC, obliquity and latitude.
double SunAltitude(const ChartState& c) {
    // The Sun is treated as having zero ecliptic latitude to get its right ascension and
    // declination. The hour angle is RAMC minus the right ascension. The altitude is asin(sin lat
    // sin dec + cos lat cos dec cos H).
    const double lon = DegToRad(c.BodyLongitude[Sun]), eps = c.ObliquityRad;
    const double ra = std::atan2(std::sin(lon) * std::cos(eps), std::cos(lon));
    const double dec = std::asin(std::sin(eps) * std::sin(lon));
    const double lat = c.LatitudeRad;
    return RadToDeg(std::asin(std::sin(lat) * std::sin(dec) +
                              std::cos(lat) * std::cos(dec) * std::cos(c.RamcRad - ra)));
}

// This is the night formula under option 31 = 2, and always under rule 1.
double SunMinusMoonFortune(const ChartState& c) {
    return Norm360(c.AscendantLongitude + c.BodyLongitude[Sun] - c.BodyLongitude[Moon]);
}

// Night is the Sun below the horizon in every house system; in the six quadrant systems that is
// the Sun in houses 1 to 6, as it always was. Option 31 = 2 takes the formula of night or day.
TEST(CastChart, NightChartWhenTheSunIsBelowTheHorizonInEverySystem) {
    // The fixed seed makes the 300 random charts the same on every run.
    std::mt19937 random(2038);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int meridianNights = 0;
    for (int n = 0; n < 300; ++n) {
        Fixture f;
        f.options[31] = 2;
        EnteredMoment& e = f.entered;
        e.Year = pick(1900, 2060), e.Month = pick(1, 12), e.Day = pick(1, 28);
        e.Hour = pick(1, 12), e.Minute = pick(0, 59), e.PmFlag = pick(0, 1) == 1;
        e.LongitudeDegrees = pick(0, 179), e.LongitudeMinutes = pick(0, 59),
        e.WestFlag = pick(0, 1) == 1;
        // Odd cases stay below 66 degrees, so every system is cast. Even cases reach 88 degrees,
        // where the quadrant systems are skipped because they refuse such latitudes.
        e.LatitudeDegrees = pick(0, n % 2 ? 65 : 88), e.LatitudeMinutes = pick(0, 59);
        e.SouthFlag = pick(0, 1) == 1;
        e.Zone = 0;
        for (char system : {'P', 'R', 'K', 'C', 'O', 'E', 'M', 'I'}) {
            const bool quadrant = system != 'M' && system != 'I';
            if (quadrant && e.LatitudeDegrees >= 66) continue;
            const ChartState c = f.Cast({.HouseSystemCode = system});
            const double altitude = SunAltitude(c);
            SCOPED_TRACE(testing::Message() << system << " " << e.Year << "-" << e.Month << "-"
                                            << e.Day << " altitude " << altitude);
            // A Sun within a millionth of a degree of the horizon is skipped, since rounding could
            // put it on either side.
            if (std::fabs(altitude) > 1e-6) {
                EXPECT_EQ(c.NightChart, altitude < 0);
            }
            if (quadrant) {
                EXPECT_EQ(c.NightChart, SunHouseNumber(c) < 7);
            }
            // This counts charts where Meridian's 7th-to-12th house rule and the horizon disagree.
            // The check at the end needs at least one such chart among the random cases.
            if (system == 'M' && c.NightChart != (SunHouseNumber(c) < 7)) ++meridianNights;
            const double fortune =
                c.NightChart
                    ? SunMinusMoonFortune(c)
                    : Norm360(c.AscendantLongitude + c.BodyLongitude[Moon] - c.BodyLongitude[Sun]);
            EXPECT_NEAR(c.BodyLongitude[PartOfFortune], fortune, 1e-9);
        }
    }
    // The Meridian houses disagree with the horizon in a few per cent of charts.
    EXPECT_GT(meridianNights, 0);
}

// Two charts beyond the quadrant systems: the Ascendant at 70 N is the rising point and the Part
// of Fortune follows it; the Sun 18.8 degrees below the horizon makes a night chart under
// Meridian although it stands in the Meridian 7th house.
TEST(CastChart, PolarAscendantAndMeridianNight) {
    // With 'I' at 70 N, the Ascendant is near 59.31. The expected Part of Fortune uses that value
    // directly, by the day formula.
    Fixture polar;
    polar.entered = {12, 21, 2031, 9, 52, 0, 0, 0, 70, 0, 0, 0, 0, "polar", ""};
    const ChartState p = polar.Cast({.HouseSystemCode = 'I'});
    EXPECT_NEAR(p.AscendantLongitude, 59.31, 0.01);
    EXPECT_NEAR(p.BodyLongitude[PartOfFortune],
                Norm360(59.31 + p.BodyLongitude[Moon] - p.BodyLongitude[Sun]), 0.01);

    Fixture meridian;
    meridian.options[31] = 2;
    meridian.entered = {12, 17, 2038, 5, 25, 1, 171, 1, 56, 54, 1, 0, 0, "dusk", ""};
    // In this chart the Sun is about 18.8 degrees below the horizon, so the night formula applies
    // under option 31 = 2.
    const ChartState m = meridian.Cast({.HouseSystemCode = 'M'});
    EXPECT_NEAR(SunAltitude(m), -18.8, 0.1);
    EXPECT_TRUE(m.NightChart);
    EXPECT_NEAR(m.BodyLongitude[PartOfFortune], SunMinusMoonFortune(m), 1e-9);
}

// Years outside the accurate span are cast and marked; Chiron outside its tables (here none at
// all) has no position. Both say so in the chart's notes.
TEST(CastChart, NotesForChironAndTheAccurateSpan) {
    // The accurate span runs from 1800 up to 2100 in UT. The last row is local 11 P.M. on 31
    // December 2099, which is already 2100 in UT.
    struct Row {
        int year, month, day, hour, pm;
        bool outside;
    } rows[] = {
        {1, 3, 1, 10, 0, true},      {1799, 12, 31, 10, 0, true}, {1800, 1, 1, 10, 0, false},
        {2099, 12, 31, 6, 1, false}, {2099, 12, 31, 11, 1, true},  // 04:30 UT on 1 January 2100 in
                                                                   // zone 5
    };
    for (const Row& r : rows) {
        Fixture f;
        f.entered.Year = r.year, f.entered.Month = r.month, f.entered.Day = r.day;
        f.entered.Hour = r.hour, f.entered.PmFlag = r.pm;
        const ChartState c = f.Cast();
        EXPECT_EQ(c.OutsideAccurateSpan, r.outside) << r.year;
        // The fixture's tables hold no Chiron data, so every row reports Chiron as unknown. The
        // span note follows the Chiron note, two spaces apart.
        EXPECT_FALSE(c.ChironKnown);
        EXPECT_EQ(ChartNotes(c), std::string(ChironUnknownNote) +
                                     (r.outside ? "  " + std::string(OutsideSpanNote) : ""))
            << r.year;
    }
    // A default chart gives no notes.
    EXPECT_EQ(ChartNotes(ChartState{}), "");
}

}  // namespace
}  // namespace talvorin
