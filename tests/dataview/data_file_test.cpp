#include "dataview/data_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "common/text_file.h"
#include "dataview/data_font.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

TEST(DataFile, FormFeedLineAfterEveryPageAndAtTheEnd) {
    // Three lines and the empty slot; option 50 = 3 gives two lines a page.
    const std::vector<std::string> lines{"line 0", "line 1", "line 2", ""};
    EXPECT_EQ(DataFileText(lines, 3), "line 0\r\nline 1\r\nline 2\r\n\f\r\n\r\n\f\r\n");
    // 2.5 - 1 rounds to 2 (halves to even), 3.5 - 1 to 2 as well.
    EXPECT_EQ(DataFileText(lines, 3.5), DataFileText(lines, 3));
    EXPECT_EQ(DataFilePageLines(61), 60);
    // A page length that leaves no lines a page writes no breaks, only the closing one.
    for (double p : {1.0, 1.5, 0.0, -7.0}) {
        EXPECT_EQ(DataFileText(lines, p), "line 0\r\nline 1\r\nline 2\r\n\r\n\f\r\n") << p;
    }
    EXPECT_EQ(DataFileText({""}, 3), "\r\n\f\r\n");
    EXPECT_EQ(PrintFileText(lines), "line 0\r\nline 1\r\nline 2\r\n\r\n");
}

TEST(DataFile, DefaultNameFromTheCaption) {
    const std::pair<const char*, const char*> rows[] = {
        {"Peter - election chart", "Peter.DOC"},  // first space at position 6
        {"Now", "Now.DOC"},
        {"Sale", "Sale.DOC"},
        {"1234567 x", "1234567.DOC"},    // space at position 8
        {"12345678 x", "12345678.DOC"},  // space at position 9: the first eight
        {"Wednesday - election chart", "Wednesda.DOC"},
        {"Housewarming", "Housewar.DOC"},
        {" - election chart", ".DOC"},
        {"", ".DOC"},
    };
    for (const auto& [caption, name] : rows) {
        EXPECT_EQ(DefaultDataFileName(caption), name) << caption;
    }
}

class Folder : public testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() / ("talvorin_datafile_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Folder, FailedSaveNamesTheFileAndKeepsTheEarlierOne) {
    const std::string path = (dir / "CHART.DOC").string();
    ASSERT_FALSE(WriteDataFile(path, {"old", ""}, 61));
    EXPECT_EQ(ReadWholeFile(path).content, "old\r\n\r\n\f\r\n");

    // A folder in the way of the new name, and a folder that does not exist.
    fs::create_directories(dir / "BUSY.DOC" / "inside");
    for (const fs::path& target : {dir / "BUSY.DOC", dir / "missing" / "X.DOC"}) {
        const std::optional<Message> failure = WriteDataFile(target.string(), {"new", ""}, 61);
        ASSERT_TRUE(failure) << target;
        EXPECT_NE(failure->text.find(target.string()), std::string::npos) << failure->text;
        EXPECT_EQ(failure->title, "Warning!");
    }
    EXPECT_TRUE(fs::is_directory(dir / "BUSY.DOC" / "inside"));
    EXPECT_EQ(ReadWholeFile(path).content, "old\r\n\r\n\f\r\n");
    // Nothing half-written is left beside the files.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2);
}

TEST_F(Folder, PrintFileSaysWhereItIs) {
    const Message written = WritePrintFile(dir.string(), {"a", ""});
    const std::string path = (dir / "PRNTFILE.XXX").string();
    EXPECT_EQ(written.text, "The text to print was written to " + path + ".");
    EXPECT_EQ(ReadWholeFile(path).content, "a\r\n\r\n");
    EXPECT_EQ(WritePrintFile((dir / "none").string(), {"a"}).title, "Warning!");
}

TEST(DataFont, StepsAndTheirBounds) {
    // From 10 by 0.75 down: 9.25, 8.5, 7.75, then Decrease is disabled.
    double size = 10;
    std::vector<double> sizes;
    while (CanDecreaseDataFont(size)) {
        const DataFontChange c = DecreasedDataFont(size, DataFontStep(1.5));
        ASSERT_TRUE(c.TextSize);
        EXPECT_EQ(*c.TextSize, c.FontSize);
        size = c.FontSize;
        sizes.push_back(size);
    }
    EXPECT_EQ(sizes, (std::vector<double>{9.25, 8.5, 7.75}));
    // Past the bound the stored size still moves; the text does not.
    const DataFontChange beyond = DecreasedDataFont(7.75, 0.75);
    EXPECT_FALSE(beyond.TextSize);
    EXPECT_EQ(beyond.FontSize, 7.0);
    // From 11.5 up: 12.25, after which Increase is disabled.
    const DataFontChange up = IncreasedDataFont(11.5, DataFontStep(1.5));
    EXPECT_EQ(up.FontSize, 12.25);
    EXPECT_FALSE(CanIncreaseDataFont(up.FontSize));
    EXPECT_FALSE(CanIncreaseDataFont(12));
    EXPECT_NEAR(DataFontStep(1.2), 0.6, 1e-12);
    EXPECT_EQ(StoredFontFlag(true), -1);
    EXPECT_TRUE(FontFlagIsOn(1));
}

}  // namespace
}  // namespace talvorin
