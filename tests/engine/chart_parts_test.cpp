// The parts of a cast that need no ephemeris: the moment from the running clock, the home-place
// checks, the caption texts, the houses of the bodies and the void-of-course Moon.
#include <gtest/gtest.h>

#include <limits>

#include "engine/chart_moment.h"
#include "engine/chart_text.h"
#include "engine/house_positions.h"

namespace talvorin {
namespace {

// Fills options 18 to 24 as the tests below read them: zone, longitude degrees, longitude minutes,
// longitude sign, latitude degrees, latitude minutes, latitude sign. Both signs are set to 1,
// which reads as west and north; tests set them to -1 for east or south.
ProgramOptions HomeAt(float zone, float lonDeg, float lonMin, float latDeg, float latMin) {
    ProgramOptions o;
    o[18] = zone;
    o[19] = lonDeg;
    o[20] = lonMin;
    o[21] = 1;
    o[22] = latDeg;
    o[23] = latMin;
    o[24] = 1;
    return o;
}

// The hour is folded onto a twelve-hour dial, and A.M. or P.M. follows the 24-hour hour. So 0:15
// reads 12.15 A.M., 12:15 reads 12.15 P.M., and 13:00 reads 1.00 P.M.
TEST(RunningClock, FoldsTheHourOntoTheDialAndTakesPmFromTheHour) {
    struct Row {
        int hour, minute;
        float hhmm;
        const char* amPm;
    } rows[] = {
        {0, 15, 12.15f, "A.M."},  {12, 15, 12.15f, "P.M."}, {23, 59, 11.59f, "P.M."},
        {11, 59, 11.59f, "A.M."}, {13, 0, 1.00f, "P.M."},
    };
    const ProgramOptions home = HomeAt(5, 74, 0, 40, 43);
    // Both values of Clock24 must give the same rows, so the regional 24-hour setting does not
    // change the moment.
    for (int clock24 : {0, 1}) {
        RegionalSettings regional;
        regional.Clock24 = clock24;
        for (const Row& r : rows) {
            const ChartMoment m =
                MomentFromClock({2026, 12, 5, r.hour, r.minute, 0}, home, regional);
            EXPECT_EQ(m.TimeHHMM, r.hhmm) << r.hour << ":" << r.minute;
            EXPECT_EQ(m.AmPm, r.amPm) << r.hour << ":" << r.minute;
        }
    }
}

TEST(RunningClock, HomePlaceComesFromTheOptions) {
    ProgramOptions home = HomeAt(-1, 13, 24, 33, 55);
    home[21] = -1;  // east
    home[24] = -1;  // south
    // East longitude and south latitude come out negative in degrees.minutes form, so 13°24' east
    // gives -13.24. The date text uses the default month/day/year order without padding.
    const ChartMoment m = MomentFromClock({2026, 1, 2, 9, 5, 0}, home, RegionalSettings{});
    EXPECT_EQ(m.Zone, -1.0f);
    EXPECT_EQ(m.LongitudeDM, -13.24f);
    EXPECT_EQ(m.LatitudeDM, -33.55f);
    EXPECT_EQ(m.EastWest, "EAST");
    EXPECT_EQ(m.NorthSouth, "SOUTH");
    EXPECT_EQ(m.DateText, "1/2/2026");
}

TEST(ChartMoment, DateTextFollowsTheRegionalOrder) {
    RegionalSettings regional;
    // Order 0 is month/day/year, 1 is day/month/year and 2 is year/month/day, with no zero
    // padding.
    const char* expected[] = {"12/5/2026", "5/12/2026", "2026/12/5"};
    for (int order = 0; order < 3; ++order) {
        regional.DateOrder = order;
        EXPECT_EQ(DateTextOf(12, 5, 2026, regional), expected[order]);
    }
}

TEST(ChartMoment, ElectionDataSignsAndDirections) {
    EnteredMoment e;
    e.Hour = 10;
    e.Minute = 30;
    e.PmFlag = true;
    e.LongitudeDegrees = 2;
    e.LongitudeMinutes = 21;
    e.WestFlag = false;
    e.LatitudeDegrees = 48;
    e.LatitudeMinutes = 52;
    e.SouthFlag = false;
    // With WestFlag false the longitude turns negative and reads EAST, the same sign rule as the
    // home place. A north latitude stays positive.
    const ChartMoment m = MomentFromElection(e, RegionalSettings{});
    EXPECT_EQ(m.TimeHHMM, 10.30f);
    EXPECT_EQ(m.AmPm, "P.M.");
    EXPECT_EQ(m.LongitudeDM, -2.21f);
    EXPECT_EQ(m.EastWest, "EAST");
    EXPECT_EQ(m.LatitudeDM, 48.52f);
    EXPECT_EQ(m.NorthSouth, "NORTH");
}

TEST(HomePlace, RefusalsAndTheirMessages) {
    const Message latitude{LatitudeTooHighText, "Warning!", MessageIcon::Information};
    const Message natal{NatalInputErrorText, "Warning!", MessageIcon::Information};
    // Each row pairs a home place and a house-system letter with the exact list of boxes expected.
    // Placidus and Koch already fail at 66°1', while Meridian and Morinus take 70° and fail only
    // past 90°0'. A zone of -13 passes while -14 and 12.5 fail, 180°59' of longitude passes, and
    // 60 minutes fails.
    struct Row {
        ProgramOptions options;
        char system;
        MessageList expected;
    } rows[] = {
        {HomeAt(5, 74, 0, 66, 0), 'P', {}},
        {HomeAt(5, 74, 0, 66, 1), 'P', {latitude}},
        {HomeAt(5, 74, 0, 70, 0), 'K', {latitude}},
        {HomeAt(5, 74, 0, 70, 0), 'M', {}},
        {HomeAt(5, 74, 0, 70, 0), 'I', {}},
        {HomeAt(-14, 74, 0, 40, 43), 'P', {natal}},
        {HomeAt(12.5f, 74, 0, 40, 43), 'P', {natal}},
        {HomeAt(-13, 180, 59, 40, 59), 'P', {}},
        {HomeAt(5, 181, 0, 40, 43), 'P', {natal}},
        {HomeAt(5, 74, 60, 40, 43), 'P', {natal}},
        {HomeAt(5, 74, 0, 40, 60), 'P', {natal}},
        // Values that are no place: an infinity (a double beyond single precision), not a
        // number, negative degrees or minutes, a latitude beyond the pole under Meridian.
        {HomeAt(5, -std::numeric_limits<float>::infinity(), 0, 40, 43), 'P', {natal}},
        {HomeAt(std::numeric_limits<float>::quiet_NaN(), 74, 0, 40, 43), 'P', {natal}},
        {HomeAt(5, 74, 0, 40, std::numeric_limits<float>::infinity()), 'M', {natal}},
        {HomeAt(5, -1, 0, 40, 43), 'P', {natal}},
        {HomeAt(5, 74, -1, 40, 43), 'P', {natal}},
        {HomeAt(5, 74, 0, -500, 0), 'M', {natal}},
        {HomeAt(5, 74, 0, 90, 0), 'M', {}},
        {HomeAt(5, 74, 0, 90, 1), 'I', {natal}},
        // Every group fails: one latitude box and three natal-data boxes.
        {HomeAt(13, 190, 0, 67, 60), 'P', {latitude, natal, natal, natal}},
    };
    for (const Row& r : rows) {
        // The whole list is compared, so both the number and the order of the boxes matter. The
        // streamed fields name the failing row.
        EXPECT_EQ(CheckHomePlace(r.options, r.system), r.expected)
            << "zone " << r.options[18] << " lon " << r.options[19] << "." << r.options[20]
            << " lat " << r.options[22] << "." << r.options[23] << " " << r.system;
    }
}

TEST(ChartText, CoordinatesAndTimeCaption) {
    // A coordinate drops its sign and uses the lower-case first letter of its direction as the
    // separator, keeping two minute digits. So -0.50 with EAST gives 0e50.
    EXPECT_EQ(FormatCoordinate(74.00, "WEST"), "74w00");
    EXPECT_EQ(FormatCoordinate(40.43f, "NORTH"), "40n43");
    EXPECT_EQ(FormatCoordinate(-33.55f, "SOUTH"), "33s55");
    EXPECT_EQ(FormatCoordinate(-0.50f, "EAST"), "0e50");
    EXPECT_EQ(FormatCoordinate(151.12f, "EAST"), "151e12");

    // The time caption writes the hour unpadded, then the regional decimal separator, the minutes,
    // A.M. or P.M., and the zone in parentheses padded to two places: 5 gives ( 5).
    ChartMoment m;
    m.TimeHHMM = 10.30f;
    m.AmPm = "A.M.";
    m.Zone = 5;
    RegionalSettings regional;
    EXPECT_EQ(TimeCaptionOf(m, regional), "10.30 A.M. ( 5)");
    m.TimeHHMM = 9.05f;
    m.AmPm = "P.M.";
    m.Zone = -5.5f;
    regional.DecimalSeparator = ',';
    // Only the separator between hour and minutes follows the region; the zone -5.5 keeps its
    // point.
    EXPECT_EQ(TimeCaptionOf(m, regional), "9,05 P.M. (-5.5)");
    EXPECT_EQ(FormatCoordinate(40.43f, "NORTH"), "40n43");  // the separator is replaced anyway
}

TEST(ChartText, CaptionLinesOfAnElectionChart) {
    ChartState chart;
    chart.ChartCaption = "Launch - election chart";
    chart.Moment.Month = 12;
    chart.Moment.Day = 5;
    chart.Moment.Year = 2026;
    chart.Moment.TimeHHMM = 10.30f;
    chart.Moment.Zone = 5;
    chart.Moment.LongitudeDM = 74.00f;
    chart.Moment.LatitudeDM = 40.43f;
    chart.SiderealTimeText = "05H  23M  07S ";
    chart.HouseSystemCode = 'K';
    BuildCaptionLines(chart, RegionalSettings{});
    const std::string expected[] = {
        "",      "Launch - election chart", "05 Dec 2026", "10.30 A.M. ( 5)", "74w00",
        "40n43", "05H  23M  07S ",          "Koch"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(chart.CaptionLines[i], expected[i]) << "line " << i;
    // Codes and names run in parallel, and the loop stops at eight, so the string's terminating
    // null is never looked up.
    const char codes[] = "PRKCOEMI";
    const char* names[] = {"Placidus", "Regiomontanus", "Koch",     "Campanus",
                           "Porphyry", "Equal",         "Meridian", "Morinus"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(HouseSystemName(codes[i]), names[i]);
}

// HousePositions holds ten characters per body, with bodies counted from 1, so body 3 is the slice
// starting at offset 20.
std::string HouseOf(const ChartState& chart, int body) {
    return chart.HousePositions.substr(static_cast<std::size_t>(10 * (body - 1)), 10);
}

TEST(HousePositions, BodyOnACuspAndHousesAcrossAries) {
    ChartState chart;
    // Cusp index order: 10th first. The 1st house spans 0 Aries (355 to 25).
    const double cusps[] = {0, 265, 295, 325, 355, 25, 55, 85, 115, 145, 175, 205, 235};
    // Cusps are indexed with the 10th first, so index 4 is the 1st cusp at 355 and index 5 is the
    // 2nd cusp at 25. The Sun at 358 falls in the 1st house, which wraps past 0 Aries.
    for (int i = 1; i <= 12; ++i) chart.CuspLongitude[i] = cusps[i];
    chart.BodyLongitude[Sun] = 358;
    chart.BodyLongitude[Moon] = 10;
    chart.BodyLongitude[Mercury] = 25;           // exactly on the 2nd cusp
    chart.BodyLongitude[Venus] = 25 - 0.001;     // a few arc-seconds before it
    chart.BodyLongitude[Mars] = 265;             // exactly on the Midheaven
    chart.BodyLongitude[Jupiter] = 264.9999999;  // within a tenth of an arc-second: 10th
    // A body exactly on a cusp goes to the house that cusp opens. Venus, 3.6 arc-seconds short of
    // a cusp, stays in the house before it. Jupiter, 0.00036 arc-seconds short, counts as on the
    // cusp.
    AssignHouses(chart);
    EXPECT_EQ(HouseOf(chart, Sun), " 1ST HOUSE");
    EXPECT_EQ(HouseOf(chart, Moon), " 1ST HOUSE");
    EXPECT_EQ(HouseOf(chart, Mercury), " 2ND HOUSE");
    EXPECT_EQ(HouseOf(chart, Venus), " 1ST HOUSE");
    EXPECT_EQ(HouseOf(chart, Mars), "10TH HOUSE");
    EXPECT_EQ(HouseOf(chart, Jupiter), "10TH HOUSE");
    EXPECT_EQ(SunHouseNumber(chart), 1);
    // Sixteen ten-character slots make 160 characters.
    EXPECT_EQ(chart.HousePositions.size(), 160u);
}

// Every body at 5 degrees of Aries except those set; the Moon at 20 Aries.
ChartState MoonChart(std::initializer_list<std::pair<int, double>> others) {
    // Every body from 1 to BodyCount starts at 5, the Moon is moved to 20, and each listed pair
    // then overrides its body. So 148 is 28 Leo and 291 is 21 Capricorn.
    ChartState chart;
    for (int i = 1; i <= BodyCount; ++i) chart.ZodiacLongitude[i] = 5;
    chart.ZodiacLongitude[Moon] = 20;
    for (auto [body, lon] : others) chart.ZodiacLongitude[body] = lon;
    return chart;
}

// Takes the chart by value and clears ChironKnown, so the Chiron longitude set in the row is still
// present but must be ignored.
ChartState UnknownChiron(ChartState chart) {
    chart.ChironKnown = false;
    return chart;
}

TEST(MoonVoid, OnlyLaterBodiesInAspectingSignsCount) {
    // fortuneIgnored keeps option 8 at its default value, while fortuneCounts sets it to 1 so that
    // the Part of Fortune joins the tested bodies.
    ProgramOptions fortuneCounts, fortuneIgnored;
    fortuneCounts[8] = 1;
    struct Row {
        const char* what;
        ChartState chart;
        // Each row binds to one of the two option sets above, and both live for the whole test.
        const ProgramOptions& options;
        bool voidOfCourse;
    } rows[] = {
        {"all earlier in their signs", MoonChart({}), fortuneIgnored, true},
        {"Mars later, Leo trine", MoonChart({{Mars, 120 + 28}}), fortuneIgnored, false},
        {"Mars later, Aries conjunct", MoonChart({{Mars, 25}}), fortuneIgnored, false},
        {"Mars later, Capricorn square", MoonChart({{Mars, 270 + 21}}), fortuneIgnored, false},
        {"Mars later, Taurus no aspect", MoonChart({{Mars, 30 + 28}}), fortuneIgnored, true},
        {"Mars later, Scorpio no aspect", MoonChart({{Mars, 210 + 28}}), fortuneIgnored, true},
        {"Chiron later, Libra opposite", MoonChart({{Chiron, 180 + 29}}), fortuneIgnored, false},
        {"Chiron without a position", UnknownChiron(MoonChart({{Chiron, 180 + 29}})),
         fortuneIgnored, true},
        {"node later in Leo", MoonChart({{NorthNode, 148}}), fortuneIgnored, true},
        {"Ascendant later in Leo", MoonChart({{Ascendant, 148}}), fortuneIgnored, true},
        {"Fortune later, option 8 = 0", MoonChart({{PartOfFortune, 148}}), fortuneIgnored, true},
        {"Fortune later, option 8 = 1", MoonChart({{PartOfFortune, 148}}), fortuneCounts, false},
        {"Mars earlier in Leo", MoonChart({{Mars, 120 + 10}}), fortuneIgnored, true},
    };
    // The Moon at 20 Aries is void unless a counted body lies later than 20 degrees in its own
    // sign, in a sign conjunct, square, trine or opposite Aries. Mars at 28 Leo trines; Mars at 10
    // Leo is earlier; 28 Taurus and 28 Scorpio form no aspect. The node and the Ascendant never
    // count.
    for (Row& r : rows) {
        // TestMoonVoid writes MoonVoid into the chart it is given, which is why the rows are not
        // iterated as const.
        TestMoonVoid(r.chart, r.options);
        EXPECT_EQ(r.chart.MoonVoid, r.voidOfCourse) << r.what;
    }
}

}  // namespace
}  // namespace talvorin
