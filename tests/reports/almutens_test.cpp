// Almutens of the cusps and bodies: the day or night tables, the second almuten of a tie and the
// third one at 19 Libra by night.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "almuten_fixture.h"
#include "reports/almuten_sections.h"
#include "reports/almutens.h"

namespace talvorin {
namespace {

TEST(AlmutenNames, ChoosesTheTablesOfTheChartAndAddsSaturnAtNightOnDegree199) {
    SectionFixture f;
    DataTables& t = f.tables;
    t.AlmutenDay1[199] = 6;
    t.AlmutenNight1[199] = 2;
    t.AlmutenNight2[199] = 3;
    t.AlmutenDay1[0] = 4;
    t.AlmutenNight1[0] = 5;
    t.AlmutenDay1[29] = 4;
    t.AlmutenDay2[29] = 1;
    t.AlmutenDay1[200] = 3;
    t.AlmutenNight1[200] = 3;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double lon;
        bool day;
        const char* names;
    } rows[] = {
        {199.0, false, "MERCURY  VENUS    SATURN"},
        {199.99, false, "MERCURY  VENUS    SATURN"},  // the whole degree, not the nearest
        {199.5, true, "SATURN   "},                   // by day the tie is not there
        {200.0, false, "VENUS    "},                  // a second table's 0 adds nothing
        {198.99, false, ""},                          // an empty entry names nobody
        {0.0, true, "MARS     "},
        {0.0, false, "JUPITER  "},
        {29.99, true, "MARS     SUN      "},
        {361.0, true, ""},  // past the tables
        {-1.0, true, ""},
        {nan, false, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AlmutenNames(r.lon, r.day, t, f.chart), r.names) << r.lon << " day " << r.day;

    t.AlmutenDay1[10] = 17;  // a damaged entry is no body
    t.AlmutenDay2[10] = -3;
    EXPECT_EQ(AlmutenNames(10.0, true, t, f.chart), "");
}

TEST(WriteAlmutensAndDispositors, CuspsThenBodiesWithTheirAlmutens) {
    SectionFixture f;
    f.tables.AlmutenNight1[199] = 2;
    f.tables.AlmutenNight2[199] = 3;
    f.tables.AlmutenDay1[199] = 6;
    f.chart.ComputedCusps[4] = 199.5;       // the Ascendant
    f.chart.ZodiacLongitude[Moon] = 199.0;  // 19 LIB 00 exactly
    f.chart.ZodiacLongitude[Chiron] = 29.99;

    const std::vector<std::string> night = f.Run(WriteAlmutensAndDispositors);
    ASSERT_EQ(night.size(), 3u + 12u + 3u + 16u);
    EXPECT_EQ(night[0], "");
    EXPECT_EQ(night[1], "                ALMUTENS");
    EXPECT_EQ(night[2], "");
    EXPECT_EQ(night[3], "  10TH HOUSE =  05 ARI 00             ");
    EXPECT_EQ(night[6], "   1ST HOUSE =  19 LIB 30   MERCURY  VENUS    SATURN          ");
    EXPECT_EQ(night[14], "   9TH HOUSE =  05 PIS 00             ");
    EXPECT_EQ(night[16], "        MAIN DISPOSITORS");
    EXPECT_EQ(night[18], "  SUN        03 ARI 00             ");
    EXPECT_EQ(night[27], "  MOON       19 LIB 00   MERCURY  VENUS    SATURN          ");
    EXPECT_EQ(night[33], "  CHIRON     29 ARI 59             ");

    f.chart.NightChart = false;
    const std::vector<std::string> day = f.Run(WriteAlmutensAndDispositors);
    EXPECT_EQ(day[6], "   1ST HOUSE =  19 LIB 30   SATURN             ");
    EXPECT_EQ(day[27], "  MOON       19 LIB 00   SATURN             ");

    f.chart.ChironKnown = false;  // outside its tables Chiron has no row
    const std::vector<std::string> withoutChiron = f.Run(WriteAlmutensAndDispositors);
    ASSERT_EQ(withoutChiron.size(), night.size() - 1);
    EXPECT_EQ(withoutChiron.back(), day[32]);
}

}  // namespace
}  // namespace talvorin
