/*
 * Exercises the chart data checks and the text conversions around them, with no widgets involved.
 * Each refusal row starts from one valid set of field texts, overwrites a few fields through
 * member pointers, and compares the ordered message list that CheckChartData returns. The store
 * tests show that StoreChartData fills an EnteredMoment only when that list is empty, and that
 * TextsOfEnteredMoment turns a stored moment back into texts that pass the same checks. The rest
 * are table tests of hour folding, the zone sign, the key filter, and the angle and clock text
 * formats.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/chart_data_check.h"

namespace talvorin {

// Lets gtest print a Message in a failed EXPECT_EQ as its quoted text rather than as raw bytes.
void PrintTo(const Message& m, std::ostream* os) {
    *os << '"' << m.text << '"';
}

namespace {

// New York, Christmas night 2026.
ChartDataTexts Christmas() {
    // Event, month, day, year, hour, minute, zone, longitude and latitude; P.M., West, North.
    return {"Launch", "12", "25", "2026", "9", "15", "5", "74", "0", "40", "43", true, true, false};
}

// Short aliases keep the expected-message column of the row table readable; a row stores pointers
// and the loop copies the messages out.
constexpr auto E = &ElectionDataError;
constexpr auto L = &LatitudeTooHigh;

using Field = std::string ChartDataTexts::*;
// Member pointers let a row name the field it overwrites, so one table covers every text box of
// ChartDataTexts.
constexpr Field Month = &ChartDataTexts::Month, Day = &ChartDataTexts::Day,
                Year = &ChartDataTexts::Year, Hour = &ChartDataTexts::Hour,
                Minute = &ChartDataTexts::Minute, Zone = &ChartDataTexts::Zone,
                LongDeg = &ChartDataTexts::LongDeg, LongMin = &ChartDataTexts::LongMin,
                LatDeg = &ChartDataTexts::LatDeg, LatMin = &ChartDataTexts::LatMin;

// A row changes only the fields in `typed`; the other fields keep the Christmas values, West stays
// true and the house system stays 'P' unless the row sets them.
struct CheckRow {
    const char* what;
    std::vector<std::pair<Field, std::string>> typed;
    std::vector<const Message*> expected;
    bool west = true;
    char houseSystem = 'P';
};

// The table pins both sides of each range: the first value refused and the last value still
// accepted, for example year 2099 passes and 2100 fails.
TEST(CheckChartData, RefusesWhatTheRangesRefuseAndNothingElse) {
    // The zone rows show that the sign rule depends on West: -5 is refused west but passes east,
    // and east passes -13 but refuses -13.5. The latitude rows show that 'M' and 'I' lift
    // LatitudeTooHigh above 66 00 but still get ElectionDataError past 90 00, and that Placidus at
    // 95 gets both messages, L first.
    const CheckRow rows[] = {
        {"as typed", {}, {}},
        {"month 0", {{Month, "0"}}, {E}},
        {"month 13", {{Month, "13"}}, {E}},
        {"day 32", {{Day, "32"}}, {E}},
        {"year 2100", {{Year, "2100"}}, {E}},
        {"year 2099", {{Year, "2099"}}, {}},
        {"year 1", {{Year, "1"}}, {}},
        {"date fields empty: value 0, then empty", {{Month, ""}, {Day, ""}, {Year, ""}}, {E, E}},
        {"hour empty", {{Hour, ""}}, {E}},
        {"zone empty", {{Zone, ""}}, {E}},
        {"longitude minutes empty", {{LongMin, ""}}, {E}},
        {"latitude degrees empty", {{LatDeg, ""}}, {E}},
        {"hour 13", {{Hour, "13"}}, {E}},
        {"minute 60", {{Minute, "60"}}, {E}},
        {"zone -5 west", {{Zone, "-5"}}, {E}},
        {"zone -2 west", {{Zone, "-2"}}, {}},
        {"zone -5 east", {{Zone, "-5"}}, {}, false},
        {"zone -13 east", {{Zone, "-13"}}, {}, false},
        {"zone -13.5 east", {{Zone, "-13.5"}}, {E}, false},
        {"zone 12.5", {{Zone, "12.5"}}, {E}},
        {"zone not a number", {{Zone, "5-3"}}, {E}},
        {"longitude 181", {{LongDeg, "181"}}, {E}},
        {"longitude minutes 60", {{LongMin, "60"}}, {E}},
        {"latitude minutes 60", {{LatMin, "60"}}, {E}},
        {"latitude 66 00", {{LatDeg, "66"}, {LatMin, "0"}}, {}},
        {"latitude 66 01", {{LatDeg, "66"}, {LatMin, "1"}}, {L}},
        {"latitude 70 00", {{LatDeg, "70"}, {LatMin, "0"}}, {L}},
        {"latitude 70 00, Meridian", {{LatDeg, "70"}, {LatMin, "0"}}, {}, true, 'M'},
        {"latitude 66 01, Morinus", {{LatDeg, "66"}, {LatMin, "1"}}, {}, true, 'I'},
        {"latitude 70 and month 13, in check order", {{LatDeg, "70"}, {Month, "13"}}, {L, E}},
        {"latitude 90 00, Meridian", {{LatDeg, "90"}, {LatMin, "0"}}, {}, true, 'M'},
        {"latitude 90 01, Meridian", {{LatDeg, "90"}, {LatMin, "1"}}, {E}, true, 'M'},
        {"latitude 95, Morinus", {{LatDeg, "95"}}, {E}, true, 'I'},
        {"latitude 95, Placidus", {{LatDeg, "95"}}, {L, E}},
        // Days beyond the month's length would be cast in the next month.
        {"31 February", {{Month, "2"}, {Day, "31"}}, {E}},
        {"31 April", {{Month, "4"}, {Day, "31"}}, {E}},
        {"30 April", {{Month, "4"}, {Day, "30"}}, {}},
        {"29 February 2027", {{Month, "2"}, {Day, "29"}, {Year, "2027"}}, {E}},
        {"29 February 2028", {{Month, "2"}, {Day, "29"}, {Year, "2028"}}, {}},
        {"29 February 1900", {{Month, "2"}, {Day, "29"}, {Year, "1900"}}, {E}},
        {"29 February 2000", {{Month, "2"}, {Day, "29"}, {Year, "2000"}}, {}},
        {"29 February 1500 (Julian)", {{Month, "2"}, {Day, "29"}, {Year, "1500"}}, {}},
    };
    // Each row gets a fresh copy of the valid texts, so a row's fields never carry over into the
    // next row.
    for (const CheckRow& row : rows) {
        ChartDataTexts t = Christmas();
        // Assigns through the member pointer, for example Month followed by "13" sets t.Month to
        // "13".
        for (const auto& [field, text] : row.typed) t.*field = text;
        // Set for every row because the zone checks read West, and the Christmas texts are West.
        t.West = row.west;
        MessageList expected;
        // Order matters in the comparison: the "latitude 70 and month 13" row expects L before E,
        // because that is the order the checks run.
        for (const Message* m : row.expected) expected.push_back(*m);
        // The row description goes into the failure output so that a failing row can be found in
        // the table.
        EXPECT_EQ(CheckChartData(t, row.houseSystem), expected) << row.what;
    }
}

// A passing store copies every field into the moment, turning the texts into numbers and the
// booleans into flags.
TEST(StoreChartData, StoresEveryFieldWhenTheChecksPass) {
    EnteredMoment e;
    ChartDataTexts t = Christmas();
    // An east zone typed as "-5.5" is kept as -5.5; because the value is exactly representable as
    // a float, the exact EXPECT_EQ on e.Zone holds.
    t.Zone = "-5.5", t.West = false, t.South = true;
    EXPECT_TRUE(StoreChartData(t, 'P', e).empty());
    EXPECT_EQ(e.EventText, "Launch");
    EXPECT_EQ(e.Month, 12);
    EXPECT_EQ(e.Day, 25);
    EXPECT_EQ(e.Year, 2026);
    EXPECT_EQ(e.Hour, 9);
    EXPECT_EQ(e.Minute, 15);
    EXPECT_TRUE(e.PmFlag);
    EXPECT_EQ(e.Zone, -5.5f);
    EXPECT_EQ(e.LongitudeDegrees, 74);
    EXPECT_EQ(e.LongitudeMinutes, 0);
    EXPECT_FALSE(e.WestFlag);
    EXPECT_EQ(e.LatitudeDegrees, 40);
    EXPECT_EQ(e.LatitudeMinutes, 43);
    EXPECT_TRUE(e.SouthFlag);
    // The dialog opens with what was stored.
    EnteredMoment again;
    // Round trip: the texts rebuilt from the stored moment pass the checks again, and storing them
    // gives the same zone.
    EXPECT_TRUE(StoreChartData(TextsOfEnteredMoment(e), 'P', again).empty());
    EXPECT_EQ(again.Zone, e.Zone);
    // The zone comes back with its sign and decimal, "-5.5", and the month comes back as "12" with
    // no padding.
    EXPECT_EQ(TextsOfEnteredMoment(again).Zone, "-5.5");
    EXPECT_EQ(TextsOfEnteredMoment(again).Month, "12");
}

// The zone texts the dialog writes itself pass its own check: plain decimals, no exponent.
TEST(StoreChartData, SmallZonesReopenAsPlainDecimals) {
    // A zone this small could be printed with an exponent, and the zone key filter refuses the
    // letter that an exponent would need.
    EnteredMoment e;
    ChartDataTexts t = Christmas();
    t.Zone = "0.0001";
    ASSERT_TRUE(StoreChartData(t, 'P', e).empty());
    const ChartDataTexts reopened = TextsOfEnteredMoment(e);
    // The reopened text is exactly the decimal that was typed.
    EXPECT_EQ(reopened.Zone, "0.0001");
    EXPECT_TRUE(CheckChartData(reopened, 'P').empty());
    // East negates even a five-decimal zone without switching to exponent form: "0.00001" becomes
    // "-0.00001".
    EXPECT_EQ(ZoneTextFor("0.00001", false), "-0.00001");
}

// A failed check must leave the moment as it was, so a refused OK cannot partly overwrite the
// election data.
TEST(StoreChartData, StoresNothingWhenACheckFails) {
    EnteredMoment e;
    e.EventText = "before";
    ChartDataTexts t = Christmas();
    // 31 February fails only the day-in-month check, so exactly one ElectionDataError is expected.
    t.Day = "31", t.Month = "2";
    EXPECT_EQ(StoreChartData(t, 'P', e), MessageList{ElectionDataError});
    EXPECT_EQ(e.EventText, "before");
    // These are the values a default EnteredMoment holds, and they survive the refused store
    // unchanged.
    EXPECT_EQ(e.Month, 1);
    EXPECT_EQ(e.Year, 2000);
}

// ReviseHourText reads the hour as typed. Empty gives EmptyField. "0" or "00" is replaced by "12".
// "12" is kept as it is. Hours above 12 fold by twelve and set P.M., for example "15" gives "3"
// and "25" gives "1".
TEST(HourField, ReadsZeroAsTwelveAndFoldsTheAfternoon) {
    using Kind = HourFieldRevision::Kind;
    struct Row {
        const char* in;
        Kind kind;
        const char* out;
        bool pm;
    } rows[] = {
        {"", Kind::EmptyField, "", false},   {"0", Kind::Replace, "12", false},
        {"00", Kind::Replace, "12", false},  {"12", Kind::Keep, "", false},
        {"15", Kind::Replace, "3", true},    {"24", Kind::Replace, "12", true},
        {"25", Kind::Replace, "1", true},    {"32767", Kind::Replace, "7", true},
        {"32768", Kind::TooFast, "", false}, {"1x", Kind::TooFast, "", false},
    };
    // Each row checks all three result fields, so a Keep or TooFast result must also carry empty
    // text and no P.M.
    for (const Row& r : rows) {
        const HourFieldRevision got = ReviseHourText(r.in);
        EXPECT_EQ(got.kind, r.kind) << r.in;
        EXPECT_EQ(got.text, r.out) << r.in;
        EXPECT_EQ(got.setPm, r.pm) << r.in;
    }
}

// ZoneTextFor gives east zones a minus sign and west zones none. Zero and empty text stay as they
// are, "-.5" west becomes "0.5", and "--5", which does not parse, comes back unchanged.
TEST(ZoneSign, EastIsNegativeWestPositive) {
    struct Row {
        const char* in;
        bool west;
        const char* out;
    } rows[] = {
        {"5", false, "-5"},   {"-5", true, "5"},      {"-5", false, "-5"},
        {"5", true, "5"},     {"5.5", false, "-5.5"}, {"0", false, "0"},
        {"-.5", true, "0.5"}, {"--5", true, "--5"},   {"", false, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(ZoneTextFor(r.in, r.west), r.out) << r.in;
}

// Backspace has to be accepted by the digit filter, or a box could not be cleared. The zone filter
// adds only '-' and '.', so '+' and ',' are refused there.
TEST(KeyFilter, NumericBoxesTakeDigitsAndTheZoneItsSignAndPoint) {
    EXPECT_TRUE(AcceptsText(FieldKeys::Digits, "0123456789\b"));
    EXPECT_FALSE(AcceptsText(FieldKeys::Digits, "-5"));
    EXPECT_FALSE(AcceptsText(FieldKeys::Digits, "1.5"));
    EXPECT_FALSE(AcceptsText(FieldKeys::Digits, " 5"));
    EXPECT_TRUE(AcceptsText(FieldKeys::Zone, "-5.5"));
    EXPECT_FALSE(AcceptsText(FieldKeys::Zone, "5,5"));
    EXPECT_FALSE(AcceptsText(FieldKeys::Zone, "+5"));
    EXPECT_TRUE(AcceptsText(FieldKeys::Any, "Anything, at all!"));
}

// The longitude is wrapped into 0–360 and shown as degrees within the sign, the sign abbreviation,
// and minutes. The minutes never carry into the next degree or sign: 359.9999 shows 29 PIS 59 and
// 300 + 59.6/60 shows 00 AQU 59. A tiny negative value shows 00 ARI 00, while -0.5 wraps to 29 PIS
// 30.
TEST(AngleText, DegreeSignAndRoundedMinutesWithoutCarry) {
    struct Row {
        double lon;
        const char* text;
    } rows[] = {
        {5 + 7 / 60.0, "05 ARI 07"},    {30.0, "00 TAU 00"},   {359.9999, "29 PIS 59"},
        {185.5, "05 LIB 30"},           {29.999, "29 ARI 59"}, {-0.5, "29 PIS 30"},
        {300 + 59.6 / 60, "00 AQU 59"}, {-1e-15, "00 ARI 00"},
    };
    for (const Row& r : rows) EXPECT_EQ(AngleText(r.lon), r.text) << r.lon;
}

// With Clock24 at its default the dial runs 12 to 11 with a designator, so hour 0 reads 12:05 AM
// and hour 12 reads 12:00 PM. With Clock24 set to 1 the text is plain 24-hour time.
TEST(MediumTimeText, TwelveHourDialWithDesignatorOrTheTwentyFourHourClock) {
    RegionalSettings twelve, twentyFour;
    twentyFour.Clock24 = 1;
    EXPECT_EQ(MediumTimeText({21, 15, 0}, twelve), "09:15 PM");
    EXPECT_EQ(MediumTimeText({0, 5, 0}, twelve), "12:05 AM");
    EXPECT_EQ(MediumTimeText({12, 0, 0}, twelve), "12:00 PM");
    EXPECT_EQ(MediumTimeText({21, 15, 0}, twentyFour), "21:15");
}

}  // namespace
}  // namespace talvorin
