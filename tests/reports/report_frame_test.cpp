/*
 * Tests the report frame: the header's moment line, built from a ChartMoment with default or
 * regional settings, then the header section, the strictures section's warnings at the edges of
 * each condition, and the helpers DegreeInSign and SaturnHouse on damaged values. The ReportLines
 * fixture owns the chart and tables, runs one section through a ReportWriter and returns the lines
 * it wrote. Each strictures row starts from QuietChart, changes one thing and expects the heading,
 * that row's warnings indented two spaces, then a blank line.
 */
#include "reports/report_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "reports/strictures.h"

namespace talvorin {
namespace {

struct Moment {
    float zone;
    float time;
    const char* amPm;
    float longitude;
    const char* eastWest;
    float latitude;
    const char* northSouth;
    const char* line;
};

TEST(ReportHeader, MomentLineColumnsAndSigns) {
    // The rows expect no minus sign on a negative longitude or latitude, the letter coming only
    // from EastWest or NorthSouth (-77.13 with EAST gives 77e13). A zone of -0.04 keeps its sign
    // as -0.0, while a negative zero prints as 0.0.
    const Moment rows[] = {
        {5, 10.30f, "P.M.", 74.00f, "WEST", 40.43f, "NORTH",
         "  05 Dec 2026    TZ = 5.0      10.30 P.M.   74w00    40n43"},
        {-5.5f, 9.05f, "A.M.", -77.13f, "EAST", -28.36f, "SOUTH",
         "  05 Dec 2026    TZ = -5.5      9.05 A.M.   77e13    28s36"},
        // A longitude of 0 is written with the letter the cast gave it.
        {0, 12.00f, "P.M.", 0.0f, "WEST", 0.0f, "NORTH",
         "  05 Dec 2026    TZ = 0.0      12.00 P.M.   0w00    0n00"},
        {-0.04f, 1.00f, "A.M.", 0.0f, "EAST", 0.0f, "NORTH",
         "  05 Dec 2026    TZ = -0.0      1.00 A.M.   0e00    0n00"},
        {-0.0f, 1.00f, "A.M.", 151.12f, "EAST", 0.0f, "NORTH",
         "  05 Dec 2026    TZ = 0.0      1.00 A.M.   151e12    0n00"},
        {-12, 11.59f, "P.M.", 179.59f, "EAST", 89.59f, "NORTH",
         "  05 Dec 2026    TZ = -12.0      11.59 P.M.   179e59    89n59"},
    };
    for (const Moment& r : rows) {
        ChartMoment m;
        // The comma operator sets several fields in one statement; fields left unset keep
        // ChartMoment's defaults.
        m.Day = 5, m.Month = 12, m.Year = 2026;
        m.Zone = r.zone, m.TimeHHMM = r.time, m.AmPm = r.amPm;
        m.LongitudeDM = r.longitude, m.EastWest = r.eastWest;
        m.LatitudeDM = r.latitude, m.NorthSouth = r.northSouth;
        EXPECT_EQ(HeaderMomentLine(m, RegionalSettings{}), r.line) << r.line;
    }
    // The regional decimal separator and month names.
    RegionalSettings german;
    // Only the separator and one month name change; the expected line shows both in place of the
    // defaults.
    german.DecimalSeparator = ',';
    german.MonthNames[3] = "Mär";
    ChartMoment m;
    m.Day = 1, m.Month = 3, m.Year = 1999, m.Zone = -1, m.TimeHHMM = 7.45f;
    m.LongitudeDM = -13.24f, m.EastWest = "EAST", m.LatitudeDM = 52.31f;
    EXPECT_EQ(HeaderMomentLine(m, german),
              "  01 Mär 1999    TZ = -1,0      7,45 A.M.   13e24    52n31");
}

class ReportLines : public testing::Test {
  protected:
    ChartState chart;
    ProgramOptions options;
    OrbTable orbs;
    DataTables tables;
    RegionalSettings regional;
    DataBuffers buffers;

    // Each call starts a new report, and the section receives the chart's own RetrogradeMarks as
    // its saved marks. The returned vector leaves out the final entry of CurrentReport, so each
    // expectation lists only the section's lines.
    std::vector<std::string> Run(ReportSection section) {
        ReportWriter out(buffers);
        out.BeginReport();
        section(ReportInput{chart, options, orbs, tables, regional, chart.RetrogradeMarks}, out);
        return {buffers.CurrentReport.begin(), buffers.CurrentReport.end() - 1};
    }
};

TEST_F(ReportLines, HeaderIsABlankLineTheCaptionAndTheMoment) {
    chart.ChartCaption = "Wedding - election chart";
    chart.Moment.Day = 5, chart.Moment.Month = 12, chart.Moment.Year = 2026;
    chart.Moment.Zone = 5, chart.Moment.TimeHHMM = 10.30f, chart.Moment.AmPm = "P.M.";
    chart.Moment.LongitudeDM = 74, chart.Moment.LatitudeDM = 40.43f;
    EXPECT_EQ(
        Run(WriteReportHeader),
        (std::vector<std::string>{"", "  Wedding - election chart",
                                  "  05 Dec 2026    TZ = 5.0      10.30 P.M.   74w00    40n43"}));
}

// A chart that meets none of the conditions: Ascendant 10 Aries, Moon 10 Taurus, Saturn in the
// 3rd house, 7th cusp 10 Libra.
ChartState QuietChart() {
    // ComputedCusps[4] is read as the Ascendant cusp and ComputedCusps[10] as the 7th cusp (190 is
    // 10 Libra).
    ChartState c;
    c.ComputedCusps[4] = 10;
    c.ComputedCusps[10] = 190;
    c.ZodiacLongitude[Ascendant] = 10;
    c.ZodiacLongitude[Moon] = 40;
    // Saturn's house text occupies HousePositions from column 50; the rows overwrite its first
    // four characters.
    c.HousePositions.replace(50, 10, " 3RD HOUSE");
    return c;
}

TEST_F(ReportLines, StricturesAtTheirBounds) {
    struct Row {
        const char* what;
        void (*set)(ChartState&);
        std::vector<std::string> warnings;
    };
    // The pairs pin each edge: the Ascendant is early below 3 degrees of its sign (92.99 yes, 93
    // no) and late from 27 (117 yes, 116.99 no). A 7th cusp from 270 up to 330 makes Saturn its
    // ruler. The Moon is in Via Combusta from 195 up to 225 (224.5 yes, 225 no).
    const Row rows[] = {
        {"none", [](ChartState&) {}, {}},
        {"Ascendant 0 Aries",
         [](ChartState& c) { c.ComputedCusps[4] = 0; },
         {"ASCENDANT is early."}},
        {"Ascendant 2.99 Cancer",
         [](ChartState& c) { c.ComputedCusps[4] = 92.99; },
         {"ASCENDANT is early."}},
        {"Ascendant 3.00", [](ChartState& c) { c.ComputedCusps[4] = 93; }, {}},
        {"Ascendant 27.00",
         [](ChartState& c) { c.ComputedCusps[4] = 117; },
         {"ASCENDANT is late."}},
        {"Ascendant 26.99", [](ChartState& c) { c.ComputedCusps[4] = 116.99; }, {}},
        {"Saturn 1st",
         [](ChartState& c) { c.HousePositions.replace(50, 4, " 1ST"); },
         {"SATURN is in the 1st house."}},
        {"Saturn 7th",
         [](ChartState& c) { c.HousePositions.replace(50, 4, " 7TH"); },
         {"SATURN is in the 7th house."}},
        {"Saturn 10th", [](ChartState& c) { c.HousePositions.replace(50, 4, "10TH"); }, {}},
        {"Saturn 11th", [](ChartState& c) { c.HousePositions.replace(50, 4, "11TH"); }, {}},
        {"7th cusp 270",
         [](ChartState& c) { c.ComputedCusps[10] = 270; },
         {"SATURN is the ruler of the 7th house."}},
        {"7th cusp 329.99",
         [](ChartState& c) { c.ComputedCusps[10] = 329.99; },
         {"SATURN is the ruler of the 7th house."}},
        {"7th cusp 330", [](ChartState& c) { c.ComputedCusps[10] = 330; }, {}},
        {"Moon 27 Aries",
         [](ChartState& c) { c.ZodiacLongitude[Moon] = 27; },
         {"MOON is in later degree."}},
        {"Moon 195",
         [](ChartState& c) { c.ZodiacLongitude[Moon] = 195; },
         {"MOON is in Via Combusta."}},
        {"Moon 225", [](ChartState& c) { c.ZodiacLongitude[Moon] = 225; }, {}},
        {"Moon 224.5",
         [](ChartState& c) { c.ZodiacLongitude[Moon] = 224.5; },
         {"MOON is in Via Combusta."}},
        {"Moon 237 (27 Scorpio)",
         [](ChartState& c) { c.ZodiacLongitude[Moon] = 237; },
         {"MOON is in later degree."}},
        {"Ascendant body 195",
         [](ChartState& c) { c.ZodiacLongitude[Ascendant] = 195; },
         {"ASCENDANT is in Via Combusta."}},
        {"all in order",
         [](ChartState& c) {
             // 208 is 28 Libra, so the Ascendant is late and both it and the Moon at 208.5 fall in
             // Via Combusta. The 7th cusp at 28 is Aries, so no ruler warning appears, and the
             // expected list fixes the order the warnings are written in.
             c.ComputedCusps[4] = 208;  // 28 Libra: late
             c.ZodiacLongitude[Ascendant] = 208;
             c.ComputedCusps[10] = 28;
             c.HousePositions.replace(50, 4, " 7TH");
             c.ZodiacLongitude[Moon] = 208.5;
         },
         {"ASCENDANT is late.", "SATURN is in the 7th house.", "MOON is in later degree.",
          "MOON is in Via Combusta.", "ASCENDANT is in Via Combusta."}},
    };
    for (const Row& row : rows) {
        // The chart is rebuilt for every row so that one row's change cannot carry into the next.
        chart = QuietChart();
        row.set(chart);
        std::vector<std::string> expected{"  STRICTURES and WARNINGS - "};
        for (const std::string& w : row.warnings) expected.push_back("  " + w);
        expected.push_back("");
        EXPECT_EQ(Run(WriteStrictures), expected) << row.what;
    }
}

// DegreeInSign behaves as fmod by 30: a huge value returns at once, NaN stays NaN, -5 stays
// negative and 359.5 gives 29.5. A HousePositions string too short to reach Saturn's column gives
// house 0.
TEST(Strictures, DamagedValuesNeitherHangNorMatch) {
    EXPECT_EQ(DegreeInSign(1e300), std::fmod(1e300, 30.0));
    EXPECT_TRUE(std::isnan(DegreeInSign(NAN)));
    EXPECT_EQ(DegreeInSign(-5), -5);
    EXPECT_EQ(DegreeInSign(359.5), 29.5);
    ChartState c;
    c.HousePositions = "short";
    EXPECT_EQ(SaturnHouse(c), 0);
}

}  // namespace
}  // namespace talvorin
