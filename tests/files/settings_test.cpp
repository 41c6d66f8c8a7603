// TALVORIN.INI: the value tests of each key, the prefix matching, and the fixed order of the ten
// lines written back.
#include <gtest/gtest.h>

#include "app/program_files.h"
#include "app/settings_text.h"
#include "temp_folder.h"

namespace talvorin {
namespace {

using testing::TempFolder;

TEST(Settings, EachKeyTakesOnlyValuesThatPassItsTest) {
    struct Case {
        const char* text;
        double fontSize;
        int dataTop, dataLeft, dataHeight, typeChart;
    };
    const Case cases[] = {
        {"", 10, 660, 0, 6540, 0},
        {"FontSize= 7.5", 10, 660, 0, 6540, 0},
        {"FontSize= 7.75", 7.75, 660, 0, 6540, 0},
        {"FontSizeX=12", 12, 660, 0, 6540, 0},
        {"fontsize=12", 10, 660, 0, 6540, 0},  // keys are case-sensitive
        {"DataTop= 0", 10, 660, 0, 6540, 0},
        {"DataTop= 2.5", 10, 2, 0, 6540, 0},  // rounded half to even
        {"DataLeft=-120", 10, 660, -120, 6540, 0},
        {"DataHeight=-5", 10, 660, 0, 6540, 0},
        {"DataHeight= .3", 10, 660, 0, 6540, 0},  // tested as rounded: 0 is not taken
        {"TypeChart=-1", 10, 660, 0, 6540, -1},
        {"TypeChart", 10, 660, 0, 6540, 0},  // no "=": the whole line is the value text
        // Keys in another order, later lines winning, the header skipped.
        {"TypeChart= 1\r\n[Talvorin]\r\nDataLeft= 5\nFontSize= 12\r\nDataLeft= 7\r\n", 12, 660, 7,
         6540, 1},
        // A value beyond 16 bits ends the reading; what came before is kept.
        {"DataLeft= 5\r\nDataTop= 99999\r\nTypeChart= 1\r\n", 10, 660, 5, 6540, 0},
    };
    for (const auto& c : cases) {
        IniSettings s = ParseSettingsText(c.text);
        EXPECT_EQ(s.FontSize, c.fontSize) << c.text;
        EXPECT_EQ(s.DataTop, c.dataTop) << c.text;
        EXPECT_EQ(s.DataLeft, c.dataLeft) << c.text;
        EXPECT_EQ(s.DataHeight, c.dataHeight) << c.text;
        EXPECT_EQ(s.TypeChart, c.typeChart) << c.text;
    }
}

TEST(Settings, WritesTenCrLfLinesInTheFixedOrder) {
    TempFolder folder;
    IniSettings s;
    s.FontItalic = 0.5;
    s.DataLeft = -120;
    s.TypeChart = -1;
    ASSERT_EQ(SaveSettings(folder.Path(), s), "");
    EXPECT_EQ(folder.Read("TALVORIN.INI"),
              "[Talvorin] - Do NOT change the order of these variables.\r\n"
              "FontSize= 10\r\n"
              "FontBold= 0\r\n"
              "FontItalic= .5\r\n"
              "DataTop= 660\r\n"
              "DataLeft=-120\r\n"
              "DataHeight= 6540\r\n"
              "DataWidth= 9600\r\n"
              "StartScale= 287\r\n"
              "TypeChart=-1\r\n");
    IniSettings back = LoadSettings(folder.Path());
    EXPECT_EQ(back.FontItalic, 0.5);
    EXPECT_EQ(back.DataLeft, -120);
    EXPECT_EQ(back.TypeChart, -1);
}

TEST(Settings, HomeZoneLineFollowsTheTenLinesOnlyWhenSet) {
    TempFolder folder;
    IniSettings s;
    s.HomeZone = "America/New_York";
    ASSERT_EQ(SaveSettings(folder.Path(), s), "");
    const std::string text = folder.Read("TALVORIN.INI");
    EXPECT_TRUE(text.ends_with("TypeChart= 0\r\nHomeZone=America/New_York\r\n")) << text;
    EXPECT_EQ(LoadSettings(folder.Path()).HomeZone, "America/New_York");
    // The other lines read as before: a copy that knows no home zone skips the line.
    EXPECT_EQ(LoadSettings(folder.Path()).TypeChart, 0);
    EXPECT_EQ(FormatSettingsText(IniSettings{}).find("HomeZone"), std::string::npos);

    struct Case {
        const char* text;
        const char* zone;
    } cases[] = {
        {"HomeZone=Europe/London\r\nHomeZone=Australia/Sydney", "Australia/Sydney"},
        {"HomeZone=Etc/GMT+5", "Etc/GMT+5"},
        {"HomeZone=", ""},
        {"HomeZone=../../etc/passwd", ""},
        {"HomeZone=New York", ""},
        {"homezone=Europe/London", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSettingsText(c.text).HomeZone, c.zone) << c.text;
}

TEST(Settings, MissingOrOversizedFileGivesTheDefaults) {
    TempFolder folder;
    EXPECT_EQ(LoadSettings(folder.Path()).DataTop, 660);
    folder.Write("TALVORIN.INI", "DataTop= 5\r\n" + std::string(2u << 20, 'x'));
    EXPECT_EQ(LoadSettings(folder.Path()).DataTop, 660);
}

}  // namespace
}  // namespace talvorin
