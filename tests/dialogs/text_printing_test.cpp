/*
 * Tests the printing of the text file: splitting lines into pages by the lines-per-page option,
 * choosing 12 or 10 points by whether any line is longer than the line-length option, and writing
 * CRLF line ends with a final line end. A temporary folder fixture checks that loading the print
 * file reports a missing file and sets the long-lines flag. Recording printer and surface doubles
 * capture each drawn line's face, size and position, and the page count. They show that a full
 * page also starts a new one, and that a printer with no surface yields a warning.
 */
#include "dialogs/text_printing.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "platform/recording_services.h"
#include "platform/recording_surface.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// Only the two printing options are set; every other option keeps its default.
ProgramOptions PrintOptions(float linesPerPage, float lineLength = 80) {
    ProgramOptions o;
    o[OptionName::PrintedLinesPerPage] = linesPerPage;
    o[OptionName::PrintedLineLength] = lineLength;
    return o;
}

std::vector<std::size_t> PageLengths(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::size_t> lengths;
    for (const auto& page : pages) lengths.push_back(page.size());
    return lengths;
}

// Pages hold the option's count of lines, and the last page holds the rest.
TEST(TextPrinting, OptionFortyNineLinesAPage) {
    struct Row {
        int lines;
        float perPage;
        std::vector<std::size_t> pages;
    };
    // 120 lines at 60 make exactly two pages, not a third empty one. A count of zero or less never
    // breaks a page. Zero lines still make one empty page.
    const Row rows[] = {
        {130, 60, {60, 60, 10}},
        {120, 60, {60, 60}},  // a full last page is not followed by an
                              // empty one
        {130, 0, {130}},      // 0 or less: never a new page, and no division by zero
        {130, -5, {130}},
        {3, 1, {1, 1, 1}},
        {0, 60, {0}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PageLengths(PrintPages(Numbered(r.lines), PrintOptions(r.perPage))), r.pages)
            << r.lines << " lines at " << r.perPage;
    }
    // Checks the boundaries: 60 + 1 opens page two, and the last line closes page three.
    const auto pages = PrintPages(Numbered(130), PrintOptions(60));
    EXPECT_EQ(pages[1].front(), "line 61");
    EXPECT_EQ(pages[2].back(), "line 130");
}

// "Long" means more than the option's character count: exactly 80 is not long and keeps 12 points,
// while 81 turns the whole print down to 10 points.
TEST(TextPrinting, TwelvePointsUpToOptionFiftyOneCharactersTenBeyond) {
    const ProgramOptions o = PrintOptions(60, 80);
    const std::string exact(80, 'x');
    EXPECT_FALSE(HasLongLines({"short", exact}, o));
    EXPECT_EQ(PrintTextPoints(HasLongLines({"short", exact}, o)), 12);
    EXPECT_TRUE(HasLongLines({"short", exact + "x"}, o));
    EXPECT_EQ(PrintTextPoints(HasLongLines({exact + "x"}, o)), 10);
    // Characters count, not bytes: 80 two-byte letters are 80 characters.
    std::string accented;
    for (int i = 0; i < 80; ++i) accented += "\xC3\xA9";
    EXPECT_FALSE(HasLongLines({accented}, o));
}

// Bare LF becomes CRLF and one more line end is appended: "a\nb\n" gives "a\r\nb\r\n\r\n". Text
// with no final line end gets just one.
TEST(TextPrinting, TheWrittenTextEndsWithALineEndOfItsOwn) {
    EXPECT_EQ(PrintFileBytes("a\nb\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(PrintFileBytes("a\r\nb"), "a\r\nb\r\n");
    // The extra line end shows up as a trailing empty line when the bytes are split back into
    // lines.
    EXPECT_EQ(SplitLines(PrintFileBytes("a\nb\n")), (std::vector<std::string>{"a", "b", ""}));
}

// Each test gets its own folder named from the process id and the test name, so concurrent runs
// and tests do not share files. It is removed before use and again afterwards.
class PrintFolder : public testing::Test {
  protected:
    // The member is initialised while the fixture is built, when gtest already reports the current
    // test, so the name is available.
    fs::path dir =
        fs::temp_directory_path() / ("talvorin_print_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PrintFolder, LoadsTheFileAndItsLongLinesFlag) {
    std::string error;
    // With no file in the folder the load fails, and the error text names the missing file.
    EXPECT_FALSE(LoadPrintFile(dir.string(), PrintOptions(60, 5), error));
    EXPECT_NE(error.find(PrintFileName), std::string::npos) << error;

    // An empty string from WriteFileAtomically means the write succeeded.
    ASSERT_EQ(WriteFileAtomically((dir / PrintFileName).string(), "one\r\n123456\r\n"), "");
    auto content = LoadPrintFile(dir.string(), PrintOptions(60, 5), error);
    ASSERT_TRUE(content);
    // The loaded text has its CRLF pairs reduced to LF.
    EXPECT_EQ(content->text, "one\n123456\n");
    // With a limit of 5, "123456" (6 characters) is long; raising the limit to 6 clears the flag.
    EXPECT_TRUE(content->LongLinesFlag);
    EXPECT_FALSE(LoadPrintFile(dir.string(), PrintOptions(60, 6), error)->LongLinesFlag);
}

// The page is 2000 high, so only the option ends pages: 130 lines at 60 make 3 pages. Each page
// starts drawing at its top-left corner.
TEST(TextPrinting, PrintsEveryLineOnItsPageInTheFixedFace) {
    RecordingSurface page(1.0);
    RecordingPrinter printer(&page);
    printer.page = {595, 2000};  // room for more than 60 lines
    // A null result means no message, which is how success is reported.
    EXPECT_FALSE(PrintTextLines(printer, "Data To Be Printed", Numbered(130), PrintOptions(60),
                                "Courier New", 12));
    EXPECT_EQ(printer.pages, 3);
    const auto texts = page.Texts();
    ASSERT_EQ(texts.size(), 130u);
    EXPECT_EQ(texts.front().face, "Courier New");
    EXPECT_EQ(texts.front().points, 12);
    EXPECT_EQ(texts.front().x1, 0);
    EXPECT_EQ(texts.front().y1, 0);
    EXPECT_EQ(texts[60].text, "line 61");
    EXPECT_EQ(texts[60].y1, 0) << "the second page starts at its top";
}

// Line height here is 1.17 × 12 = 14.04, so 7 lines fit in 100; 40 lines at 7 a page make 6 pages,
// the last holding 5.
TEST(TextPrinting, APageFullBeforeOptionFortyNineContinuesOnTheNext) {
    RecordingSurface page(1.0);
    RecordingPrinter printer(&page);
    printer.page = {500, 100};  // room for a few lines only
    // 100 / (1.17 x 12) holds 7 lines: with 10 a page, every page holds the 7 that fit.
    PrintTextLines(printer, "text", Numbered(40), PrintOptions(10), "Courier New", 12);
    EXPECT_EQ(printer.pages, 6);
    const auto texts = page.Texts();
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts[7].y1, 0) << texts[7].text << " starts the second page";
    // No line's bottom edge goes past the page height; the small tolerance absorbs floating-point
    // rounding.
    for (const auto& t : texts) EXPECT_LE(t.y1 + t.height, 100.0 + 1e-9) << t.text;
}

// A printer with no surface cannot print, so the call returns a message titled "Warning!" instead
// of the null that means success.
TEST(TextPrinting, NoPrinterIsReportedAndNothingClaimsSuccess) {
    RecordingPrinter printer(nullptr);
    const auto message =
        PrintTextLines(printer, "text", Numbered(3), PrintOptions(60), "Courier New", 12);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "Warning!");
}

}  // namespace
}  // namespace talvorin
