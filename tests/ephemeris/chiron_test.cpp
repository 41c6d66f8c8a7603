// Chiron from its daily tables: the committed tables against the reference ephemeris, and the
// interpolation at the table's edges and across 0 degrees.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chiron_tables.h"
#include "engine/bodies.h"
#include "engine/chiron.h"

namespace talvorin {
namespace {

// Committed tables: five decimals of text held in single precision.
constexpr double TableRoundingDeg = 0.00004;

TEST(ChironTables, CommittedRecordsMatchTheReferenceEphemeris) {
    // Holds the tables as the program does, in single precision, so each comparison below allows
    // TableRoundingDeg.
    const DataTables tables = testing::CommittedChironTables();
    std::ifstream in(std::string(TALVORIN_SOURCE_DIR) + "/tests/ephemeris/chiron_records.txt");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped. If the file cannot be opened, nothing
        // is read and the count check below fails.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::size_t record = 0;
        double longitude = 0, declination = 0, helio = 0;
        fields >> record >> longitude >> declination >> helio;
        SCOPED_TRACE(record);
        // Stops this test before a record number beyond the tables is used as an index.
        ASSERT_LT(record, tables.ChironGeoLongitude.size());
        EXPECT_NEAR(tables.ChironGeoLongitude[record], longitude, TableRoundingDeg);
        EXPECT_NEAR(tables.ChironDeclination[record], declination, TableRoundingDeg);
        EXPECT_NEAR(tables.ChironHelioLongitude[record], helio, TableRoundingDeg);
        ++checked;
    }
    // At least nine records must have been compared, so an empty reference file fails.
    EXPECT_GE(checked, 9);
    // Every record is filled: the ephemeris covered the whole of 1900-2064.
    EXPECT_EQ(testing::NumbersOfFile(testing::CommittedDataFile("CHIRON.DAT")).size(), 120000u);
    EXPECT_EQ(testing::NumbersOfFile(testing::CommittedDataFile("CHIRON_HELIO.DAT")).size(),
              60000u);
}

// Tables that are empty except for the records a case sets.
DataTables TablesWith(std::size_t record, std::initializer_list<float> geo, float declination0 = 0,
                      float declination1 = 0) {
    DataTables tables;
    // Geocentric longitudes are written from `record` onwards, one per entry, while declinations
    // are set only at record and record + 1. Every other entry keeps its default.
    std::size_t d = record;
    for (float g : geo) tables.ChironGeoLongitude[d++] = g;
    tables.ChironDeclination[record] = declination0;
    tables.ChironDeclination[record + 1] = declination1;
    return tables;
}

TEST(ChironInterpolation, FirstDayOfTheTablesInterpolatesEntriesZeroAndOne) {
    DataTables tables = TablesWith(0, {100.0f, 101.0f, 102.5f}, 10.0f, 12.0f);
    tables.ChironHelioLongitude[0] = 50.0f;
    tables.ChironHelioLongitude[1] = 50.5f;
    // Record d starts at Julian day 2415000.0 + d, so 2415000.5 is halfway through record 0.
    // Longitude 100.5 lies between 100 and 101, declination 11 between 10 and 12, and helio 50.25
    // between 50 and 50.5. The next day, 101.75, falls between entries 1 and 2.
    const ChironPosition p = InterpolateChiron(tables, 2415000.5);
    ASSERT_TRUE(p.inTables);
    EXPECT_DOUBLE_EQ(p.longitudeDeg, 100.5);
    EXPECT_DOUBLE_EQ(p.declinationDeg, 11.0);
    EXPECT_DOUBLE_EQ(p.helioLongitudeDeg, 50.25);
    EXPECT_DOUBLE_EQ(p.nextDayLongitudeDeg, 101.75);
    EXPECT_FALSE(p.retrograde);
}

TEST(ChironInterpolation, StepsAcrossZeroGoTheShortWay) {
    struct Case {
        float g0, g1, g2;
        double fraction, longitude, nextDay;
        bool retrograde;
    };
    // Each step between entries goes the short way across 0. In the first case 359.8 to 0.3 is
    // +0.5, so fraction 0.5 gives 0.05, and the next day, from 0.3 towards 0.8, gives 0.55. The
    // mark is set when the next day lies behind the moment.
    const Case cases[] = {
        {359.8f, 0.3f, 0.8f, 0.5, 0.05, 0.55, false},     // forwards through 0
        {0.2f, 359.9f, 359.6f, 0.5, 0.05, 359.75, true},  // backwards through 0
        {359.9f, 0.2f, 0.5f, 0.0, 359.9, 0.2, false},     // forwards, at the day's start
        {10.0f, 9.5f, 9.0f, 0.25, 9.875, 9.375, true},    // backwards inside a sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g0);
        const ChironPosition p =
            InterpolateChiron(TablesWith(1000, {c.g0, c.g1, c.g2}), 2415000.0 + 1000 + c.fraction);
        // The tolerance covers the float entries.
        EXPECT_NEAR(p.longitudeDeg, c.longitude, 1e-5);
        EXPECT_NEAR(p.nextDayLongitudeDeg, c.nextDay, 1e-5);
        EXPECT_EQ(p.retrograde, c.retrograde);
    }
}

TEST(ChironInterpolation, DaysOutsideTheTablesGiveZeroAndNoMark) {
    DataTables tables;
    std::fill(tables.ChironGeoLongitude.begin(), tables.ChironGeoLongitude.end(), 10.0f);
    // The first day lies before record 0. From 2474998.0 on, a day falls outside the tables
    // because its next-day entry is no longer there.
    for (double jd : {2414999.9, 2474998.0, 2474999.5, 2480000.0}) {
        SCOPED_TRACE(jd);
        ChartState chart;
        chart.JulianDay = jd;
        // Marks are indexed by body minus one, so the vector is sized to cover Chiron's slot.
        chart.RetrogradeMarks.assign(BodyCount, ' ');
        ComputeChiron(chart, tables);
        EXPECT_EQ(chart.BodyLongitude[Chiron], 0.0);
        EXPECT_EQ(chart.BodyDeclination[Chiron], 0.0);
        EXPECT_EQ(chart.HelioLongitude[Chiron], 0.0);
        EXPECT_EQ(chart.RetrogradeMarks[Chiron - 1], ' ');
        EXPECT_FALSE(chart.ChironKnown);
    }
    // The last day whose next-day entry is still in the tables.
    EXPECT_TRUE(InterpolateChiron(tables, 2474997.5).inTables);
}

TEST(ChironInterpolation, ChartGetsTheRetrogradeMark) {
    ChartState chart;
    chart.JulianDay = 2415000.0 + 2000.5;
    chart.RetrogradeMarks.assign(BodyCount, ' ');
    // Record 2000 at fraction 0.5 steps backwards from 0.2 to 359.9 (-0.3) and gives 0.05. The
    // next day, from 359.9 to 359.6, gives 359.75, which lies behind the moment, so the chart gets
    // the mark.
    ComputeChiron(chart, TablesWith(2000, {0.2f, 359.9f, 359.6f}));
    EXPECT_EQ(chart.RetrogradeMarks[Chiron - 1], 'R');
    EXPECT_NEAR(chart.NextDayLongitude[Chiron], 359.75, 1e-5);
    EXPECT_TRUE(chart.ChironKnown);
}

}  // namespace
}  // namespace talvorin
