// The options file and the orb files: the 7-character value field, the first empty line, the
// bounds of the two tables, and Save / Restore of the options editor.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/option_files.h"
#include "dialogs/value_lines.h"
#include "temp_folder.h"

namespace talvorin {
namespace {

using testing::TempFolder;

struct ValueLinesCase {
    const char* name;
    std::string text;
    std::vector<float> values;
};

// The second argument is the table size; 130 exceeds every case, so only the first empty line or
// the end of the text stops the reading.
TEST(ValueLines, ReadsTheValueFieldOfEachLineUpToTheFirstEmptyLine) {
    const ValueLinesCase cases[] = {
        {"note after the field", "  23.5 note\r\n", {23.5f}},
        {"letters give 0", "abcdefg\r\n", {0}},
        {"a line of blanks is not empty", "1\r\n   \r\n3\r\n", {1, 0, 3}},
        {"negative", "-13    home zone\r\n", {-13}},
        {"blanks inside the number", "1 2 3  x\r\n", {123}},
        {"only 7 characters count", "1234567890\r\n", {1234567}},
        {"digits after the field are note", "12345  67\r\n", {12345}},
        {"exponent", "1.5E2  x\r\n", {150}},
        {"empty line ends the table", "1\r\n2\r\n3\r\n4\r\n5\r\n\r\n6\r\n7\r\n", {1, 2, 3, 4, 5}},
        {"LF line ends", "1\n2\n\n3\n", {1, 2}},
        {"last line without line end", "4\r\n5", {4, 5}},
        {"empty text", "", {}},
        {"beyond single precision saturates", "9E99\r\n", {3.4028235e38f}},
    };
    for (const auto& c : cases) {
        // A failing case is reported by its name, since several texts differ only in blanks and
        // line ends.
        EXPECT_EQ(ParseValueLines(c.text, 130), c.values) << c.name;
    }
}

TEST(ValueLines, IgnoresLinesBeyondTheTable) {
    std::string text;
    for (int i = 1; i <= 140; ++i) text += std::to_string(i) + "\r\n";
    auto options = ParseValueLines(text, 130);
    ASSERT_EQ(options.size(), 130u);
    EXPECT_EQ(options.back(), 130);
    EXPECT_EQ(ParseValueLines(text, 17).size(), 17u);
}

// The table is indexed from 1. The first load sets [1] to [4] to 1, 2, 3, 4; the second file gives
// 9 and then an empty line, so only [1] changes, [2] and [4] keep 2 and 4, [5] was never set and
// stays 0, and the 7 is never read.
TEST(OptionsFile, ReloadingAShorterFileKeepsTheHigherIndices) {
    TempFolder folder;
    ProgramOptions options;
    folder.Write("OPTIONS.OPT", "1\r\n2\r\n3\r\n4\r\n");
    ASSERT_EQ(LoadProgramOptions(folder.Path(), options), "");
    folder.Write("OPTIONS.OPT", "9\r\n\r\n7\r\n");
    ASSERT_EQ(LoadProgramOptions(folder.Path(), options), "");
    EXPECT_EQ(options[1], 9);
    EXPECT_EQ(options[2], 2);
    EXPECT_EQ(options[4], 4);
    EXPECT_EQ(options[5], 0);
}

// When OPTIONS.OPT is absent the returned text names the file and says it is missing, and the
// table is left untouched, so the 5 set beforehand at index 18 survives.
TEST(OptionsFile, MissingFileIsReportedByNameAndKeepsTheTable) {
    TempFolder folder;
    ProgramOptions options;
    options[18] = 5;
    std::string error = LoadProgramOptions(folder.Path(), options);
    EXPECT_NE(error.find("OPTIONS.OPT"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(options[18], 5);
}

// Each case gets a fresh folder and table: the editor text is written with CR LF line ends, one
// added when the text ends without one, and the file is then read back, so options[1] becomes 5
// whenever there is text and stays 0 for the empty text, written as a single "\r\n".
TEST(OptionsFile, SaveWritesTheEditorLinesBackAndReloads) {
    struct Case {
        const char* name;
        std::string editorText;
        std::string written;
    };
    const Case cases[] = {
        {"text as loaded round-trips", "5      zone\r\n74     long\r\n",
         "5      zone\r\n74     long\r\n"},
        {"LF editor text is written with CR LF", "5\n74\n", "5\r\n74\r\n"},
        {"a deleted final line end loses no character", "5\r\n74", "5\r\n74\r\n"},
        {"a final empty line is kept", "5\r\n\r\n", "5\r\n\r\n"},
        {"empty text", "", "\r\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        ProgramOptions options;
        ASSERT_EQ(SaveOptionsText(folder.Path(), c.editorText, options), "") << c.name;
        EXPECT_EQ(folder.Read("OPTIONS.OPT"), c.written) << c.name;
        EXPECT_EQ(options[1], c.editorText.empty() ? 0 : 5) << c.name;
    }
}

TEST(OptionsFile, RestoreCopiesTheMasterByteForByteAndLeavesTheTable) {
    TempFolder folder;
    // The master holds an empty line, text after it and two raw bytes, so only a byte-for-byte
    // copy, not a parse and rewrite, reproduces it.
    const std::string master = "5      zone\r\n\r\nnot read\r\n\x01\xff";
    folder.Write("OPTIONS.MST", master);
    folder.Write("OPTIONS.OPT", "9\r\n");
    ProgramOptions options;
    ASSERT_EQ(LoadProgramOptions(folder.Path(), options), "");
    ASSERT_EQ(RestoreDefaultOptions(folder.Path()), "");
    EXPECT_EQ(folder.Read("OPTIONS.OPT"), master);
    // Restore replaces only the file: the table loaded earlier from "9" keeps 9 at index 1 until
    // the next load.
    EXPECT_EQ(options[1], 9);
}

TEST(OptionsFile, RestoreWithoutMasterFailsAndKeepsTheFile) {
    TempFolder folder;
    folder.Write("OPTIONS.OPT", "9\r\n");
    // Without OPTIONS.MST the call returns this general message and OPTIONS.OPT keeps its content.
    EXPECT_EQ(RestoreDefaultOptions(folder.Path()),
              "Error in operation. Cannot do what is requested.");
    EXPECT_EQ(folder.Read("OPTIONS.OPT"), "9\r\n");
}

// ALL.ORB fills indices 1 to 17 with 9; the sixteen-line file then overwrites 1 to 16, so 17 keeps
// 9; THIRD.ORB stops at its empty line after two values, so index 3 keeps the 3 from SIXTEEN.ORB.
TEST(OrbFile, ShortFilesOverwriteOnlyTheirLines) {
    TempFolder folder;
    OrbTable orbs;
    std::string seventeen;
    for (int i = 1; i <= 17; ++i) seventeen += "9\r\n";
    folder.Write("ALL.ORB", seventeen);
    ASSERT_EQ(ReadOrbFile(folder.File("ALL.ORB"), orbs), "");

    std::string sixteen;
    for (int i = 1; i <= 16; ++i) sixteen += std::to_string(i) + "      orb\r\n";
    folder.Write("SIXTEEN.ORB", sixteen);
    ASSERT_EQ(ReadOrbFile(folder.File("SIXTEEN.ORB"), orbs), "");
    EXPECT_EQ(orbs[16], 16);
    EXPECT_EQ(orbs[17], 9);

    folder.Write("THIRD.ORB", "8\r\n6\r\n\r\n7\r\n");
    ASSERT_EQ(ReadOrbFile(folder.File("THIRD.ORB"), orbs), "");
    EXPECT_EQ(orbs[1], 8);
    EXPECT_EQ(orbs[2], 6);
    EXPECT_EQ(orbs[3], 3);
}

TEST(OrbFile, MissingFileKeepsTheTable) {
    TempFolder folder;
    OrbTable orbs;
    orbs[1] = 8;
    // ReadOrbFile takes a full file path, while the options functions take the folder.
    std::string error = ReadOrbFile(folder.File("NATAL.ORB"), orbs);
    EXPECT_NE(error.find("NATAL.ORB"), std::string::npos) << error;
    EXPECT_EQ(orbs[1], 8);
}

}  // namespace
}  // namespace talvorin
