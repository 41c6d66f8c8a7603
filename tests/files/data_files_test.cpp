// The .DAT files: the number lists, their bounds and the messages that stop start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_numbers.h"
#include "app/program_files.h"
#include "temp_folder.h"

namespace talvorin {
namespace {

using testing::TempFolder;

// This validator accepts every finite value, so the parser tests exercise only tokenizing and
// counting and never a range check.
bool AnyValue(double v) {
    return std::isfinite(v);
}

TEST(DataNumbers, ReadsNumbersSeparatedByCommasAndLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"one per line", "1\r\n2\r\n3", {1, 2, 3}},
        {"a trailing line break adds nothing", "1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"blank lines add nothing", "1\r\n\r\n  \r\n2\n", {1, 2}},
        {"commas on one line", "1, 2 ,3", {1, 2, 3}},
        {"a comma at a line end only separates", "1,\r\n2,\r\n", {1, 2}},
        {"an empty field before a comma is 0", "1,,2", {1, 0, 2}},
        {"signs, points and exponents", "-1.5\t,+2, .25,1E3", {-1.5, 2, 0.25, 1000}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        // With at most 10 records of one number each, every case stays under the limits, so only
        // the separator rules decide the values.
        DataNumbers n = ParseDataNumbers(c.text, 10, 1, AnyValue);
        EXPECT_EQ(n.error, "") << c.name;
        EXPECT_EQ(n.values, c.values) << c.name;
    }
}

TEST(DataNumbers, RefusesWhatIsNotANumberNamingTheLine) {
    struct Case {
        std::string text;
        std::size_t maxRecords, perRecord;
        std::string error;
    };
    const Case cases[] = {
        {"1\r\n2\r\nSUN\r\n", 10, 1, "line 3: \"SUN\" is not a number"},
        {"1\r\n2 3\r\n", 10, 1, "line 2: \"2 3\" is not a number"},
        {"inf\r\n", 10, 1, "line 1: \"inf\" is not a number"},
        {"+-1\r\n", 10, 1, "line 1: \"+-1\" is not a number"},
        {"1e999\r\n", 10, 1, "line 1: 1e999 is out of range"},
        {"1,2,3\r\n4\r\n", 3, 1, "line 2: more than 3 numbers"},
        {"1,2\r\n3,4\r\n5,6\r\n", 2, 2, "line 3: more than 2 records"},
        {"1,2\r\n3\r\n", 5, 2, "line 2: the last record is incomplete"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDataNumbers(c.text, c.maxRecords, c.perRecord, AnyValue).error, c.error)
            << c.text;
    }
}

// A program folder whose eight data files are small but complete.
void WriteDataFiles(const TempFolder& folder) {
    // Each of these six files holds one value, enough to load; the rest of each table stays zero.
    for (const char* name : {"HCDATA.DAT", "ALMUTD1.DAT", "ALMUTD2.DAT", "ALMUTN1.DAT",
                             "ALMUTN2.DAT", "CHIRON_HELIO.DAT"}) {
        folder.Write(name, "1\r\n");
    }
    std::string radius;
    // This writes 361 numbers, 0 to 360, on one line; pop_back removes the trailing comma.
    for (int i = 0; i <= 360; ++i) radius += std::to_string(i) + ",";
    radius.pop_back();
    folder.Write("RADIUS.DAT", radius + "\r\n");
    std::string chiron;
    // There are 100 records of two numbers each, such as 5.25 and -5, so the record index can be
    // read back from both the longitude and the declination.
    for (int d = 0; d < 100; ++d)
        chiron += std::to_string(d) + ".25," + std::to_string(-d) + "\r\n";
    folder.Write("CHIRON.DAT", chiron);
}

TEST(DataFiles, FillTheTablesAndLeaveEntriesNotReachedAtZero) {
    TempFolder folder;
    WriteDataFiles(folder);
    DataTables tables;
    ASSERT_EQ(LoadDataFiles(folder.Path(), tables), "");
    EXPECT_EQ(tables.RADIUS[360], 360);
    EXPECT_EQ(tables.HCDATA[0], 1);
    EXPECT_EQ(tables.HCDATA[1], 0);
    EXPECT_EQ(tables.ChironGeoLongitude[99], 99.25f);
    EXPECT_EQ(tables.ChironDeclination[99], -99.0f);
    // Index 100 is the first entry that no record reaches, and index 59999 shows the declination
    // table is far larger than the file, and still zero.
    EXPECT_EQ(tables.ChironGeoLongitude[100], 0.0f);
    EXPECT_EQ(tables.ChironDeclination[59999], 0.0f);

    // RADIUS.DAT one number per line fills the table alike; halves round to even.
    std::string perLine;
    for (int i = 0; i <= 360; ++i) perLine += std::to_string(i) + "\r\n";
    folder.Write("RADIUS.DAT", perLine);
    folder.Write("HCDATA.DAT", "2.5\r\n3.5\r\n-2.5\r\n");
    DataTables again;
    ASSERT_EQ(LoadDataFiles(folder.Path(), again), "");
    // Comparing the whole table shows that the one-per-line layout and the comma layout load
    // identically.
    EXPECT_EQ(again.RADIUS, tables.RADIUS);
    // 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, so rounding goes to the even integer in both
    // directions.
    EXPECT_EQ(again.HCDATA[0], 2);
    EXPECT_EQ(again.HCDATA[1], 4);
    EXPECT_EQ(again.HCDATA[2], -2);
}

TEST(DataFiles, AFaultyFileStopsTheLoadWithAMessageNamingIt) {
    struct Case {
        const char* file;
        std::string content;  // empty: the file is removed
        const char* says;
    };
    std::string radius400;
    for (int i = 0; i < 400; ++i) radius400 += "200\r\n";
    // 488 commas, with the first three of every four replaced by "100", give 122 numbers on one
    // line ending in a comma, one more than the 121 allowed.
    std::string hcdata122(122 * 4, ',');
    for (std::size_t i = 0; i < hcdata122.size(); i += 4) hcdata122.replace(i, 3, "100");
    const Case cases[] = {
        {"CHIRON.DAT", "", "is missing"},
        {"RADIUS.DAT", radius400, "line 362: more than 361 numbers"},
        {"HCDATA.DAT", hcdata122, "line 1: more than 121 numbers"},
        {"ALMUTD1.DAT", "1\r\n5\r\nMARS\r\n", "line 3: \"MARS\" is not a number"},
        {"ALMUTN2.DAT", "40000\r\n", "line 1: 40000 is out of range"},
        {"CHIRON.DAT", "1,2\r\n3\r\n", "line 2: the last record is incomplete"},
        {"CHIRON_HELIO.DAT", "1E39\r\n", "1E39 is out of range"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder, so the one faulty file is the only fault present.
        TempFolder folder;
        WriteDataFiles(folder);
        if (c.content.empty()) {
            std::filesystem::remove(folder.File(c.file));
        } else {
            folder.Write(c.file, c.content);
        }
        DataTables tables;
        std::string error = LoadDataFiles(folder.Path(), tables);
        // The message must contain the file's full path, not only its name.
        EXPECT_NE(error.find(folder.File(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace talvorin
