// The number columns and the layout of the cosmodynes report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cosmodynes/cosmodynes_report.h"
#include "cosmodynes/report_numbers.h"
#include "engine/house_positions.h"

namespace talvorin {
namespace {

// Each row gives one value and separator and the text expected from all three padders. The padding
// follows the text after rounding, not the raw value: 9.996 prints as 10.00 and so gets one
// leading space fewer than 9.994. A value too wide for the column, like 1234.5, makes the text
// longer instead of losing digits. Minus zero prints as zero, but -0.001 keeps its minus sign. The
// rows with ',' show the separator swapped for the point.
TEST(CosmodynesNumbers, PaddedByTheNumberTheTextShows) {
    struct Row {
        double value;
        char separator;
        const char* power;
        const char* percent;
        const char* grid;
    } rows[] = {
        {0, '.', "   0.00", " 0.0", "  0.00"},
        {9.994, '.', "   9.99", "10.0", "  9.99"},
        {9.996, '.', "  10.00", "10.0", " 10.00"},  // rounds up: padded as 10
        {10, '.', "  10.00", "10.0", " 10.00"},
        {99.5, '.', "  99.50", "99.5", " 99.50"},
        {100, '.', " 100.00", "100.0", " 100.00"},
        {1234.5, '.', " 1234.50", "1234.5", " 1234.50"},  // wider, not clipped
        {-0.5, '.', "  -0.50", " -0.5", " -0.50"},
        {-0.001, '.', "  -0.00", " -0.0", " -0.00"},  // a small loss is still a loss
        {-0.0, '.', "   0.00", " 0.0", "  0.00"},     // IEEE minus zero is no loss
        {-9.99, '.', "  -9.99", " -10.0", " -9.99"},
        {-10, '.', " -10.00", " -10.0", "-10.00"},
        {-99.99, '.', " -99.99", " -100.0", "-99.99"},
        {-100, '.', "-100.00", " -100.0", "-100.00"},
        {-0.5, ',', "  -0,50", " -0,5", " -0,50"},
        {12.346, ',', "  12,35", "12,3", " 12,35"},
        {5.25, ',', "   5,25", " 5,3", "  5,25"},
    };
    // The value is streamed into each failure message so a failing row can be told apart from the
    // others.
    for (const Row& r : rows) {
        EXPECT_EQ(PadPower(r.value, r.separator), r.power) << r.value;
        EXPECT_EQ(PadPercent(r.value, r.separator), r.percent) << r.value;
        EXPECT_EQ(PadGrid(r.value, r.separator), r.grid) << r.value;
    }
    // Text that already holds "a / b" figures gets two leading spaces in both examples, whichever
    // separator it uses.
    EXPECT_EQ(PadPowerText("12.50 / 3.00"), "  12.50 / 3.00");
    EXPECT_EQ(PadPowerText("-0,25 / 130,00"), "  -0,25 / 130,00");
}

// Bodies 23 degrees apart from 0 Aries in equal houses; Neptune and Pluto 37 apart, in no aspect.
ChartState SpreadChart() {
    ChartState chart;
    // ComputedCusps[4] gets 0 and each later index gets 30 more, wrapping: k=1 gives 270, k=12
    // gives 240.
    for (int k = 1; k <= 12; ++k) chart.ComputedCusps[k] = 30.0 * ((k + 8) % 12);
    for (int b = 1; b <= BodyCount; ++b) {
        // fmod keeps the longitudes within 0 to 360: body 16 would land at 368, which becomes 8.
        chart.ZodiacLongitude[b] = std::fmod(23.0 * b, 360.0);
        chart.BodyDeclination[b] = 2.5 * b;
    }
    // This overrides Pluto's 23-degree spacing so that it stands 37 past Neptune.
    chart.ZodiacLongitude[Pluto] = chart.ZodiacLongitude[Neptune] + 37;
    // The body and cusp longitudes are copied from the zodiac ones before AssignHouses, in the
    // same order TestChart::Compute uses.
    chart.BodyLongitude = chart.ZodiacLongitude;
    chart.CuspLongitude = chart.ComputedCusps;
    AssignHouses(chart);
    return chart;
}

std::vector<std::string> ReportLines(const ChartState& chart, char separator) {
    // Options, orbs and tables keep their defaults, so only the decimal separator differs between
    // calls.
    const ProgramOptions options;
    const OrbTable orbs;
    const DataTables tables;
    RegionalSettings regional;
    regional.DecimalSeparator = separator;
    DataBuffers buffers;
    ReportWriter out(buffers);
    ShowCosmodynes({chart, options, orbs, tables, regional, chart.RetrogradeMarks}, out);
    buffers.CurrentReport.pop_back();  // the empty slot after the last line
    return buffers.CurrentReport;
}

TEST(CosmodynesReport, ColumnsLineUpWithEitherDecimalSeparator) {
    const ChartState chart = SpreadChart();
    const std::vector<std::string> point = ReportLines(chart, '.');
    for (char separator : {'.', ','}) {
        const std::vector<std::string> lines = ReportLines(chart, separator);
        ASSERT_EQ(lines.size(), point.size());
        int ranked = 0, gridRows = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            if (line.find("Power    %") != std::string::npos) {
                // The twelve rows by power, the empty line, TOTALS, "%", the twelve by harmony.
                for (std::size_t k = n + 1; k <= n + 27; ++k) {
                    // From the header, rows n+1 to n+12 are ranked by power, n+13 is the empty
                    // line, n+14 is TOTALS, n+15 is the lone "%", and n+16 to n+27 are ranked by
                    // harmony. Every row except the empty line and the "%" line must have the
                    // separator at column 23.
                    if (k == n + 13 || k == n + 15) continue;
                    ASSERT_GT(lines[k].size(), 23u) << lines[k];
                    EXPECT_EQ(lines[k][23], separator) << lines[k];
                }
                EXPECT_EQ(lines[n + 14].substr(0, 8), "  TOTALS");
                // The "%" stands at column 51, after 51 spaces.
                EXPECT_EQ(lines[n + 15], std::string(51, ' ') + "%");
                ++ranked;
            }
            if (n > 0 && lines[n - 1].find("Sun    Mer") != std::string::npos) {
                for (std::size_t k = n; k < n + 12; ++k)
                    EXPECT_EQ(lines[k].size(), 2 + 3 + 2 + 12 * 7u);
                gridRows = 12;
            }
        }
        // The "Power    %" header is expected three times in each report.
        EXPECT_EQ(ranked, 3);
        EXPECT_EQ(gridRows, 12);
    }
    // Neptune's row and column: the cell of Pluto, which it does not aspect, in both triangles.
    const std::size_t header =
        static_cast<std::size_t>(std::find_if(point.begin(), point.end(),
                                              [](const std::string& l) {
                                                  return l.find("Sun    Mer") != std::string::npos;
                                              }) -
                                 point.begin());
    // Grid rows are found by body number, because the row for body 1 sits directly under the
    // header.
    const std::string& neptuneRow = point[header + Neptune];
    const std::string& plutoRow = point[header + Pluto];
    EXPECT_EQ(neptuneRow.substr(2, 3), "NEP");
    // The cell for body j starts at 7 + 7*(j-1), after the row's 7-character lead; "----" marks a
    // pair with no aspect.
    EXPECT_EQ(neptuneRow.substr(7 + 7 * (Pluto - 1), 7), "  ---- ");
    EXPECT_EQ(plutoRow.substr(7 + 7 * (Neptune - 1), 7), "  ---- ");
    // The diagonal cell, where a body meets itself, shows "****".
    EXPECT_EQ(plutoRow.substr(7 + 7 * (Pluto - 1), 7), "  **** ");
}

}  // namespace
}  // namespace talvorin
