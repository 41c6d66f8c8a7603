// What the editor windows and the help window read and write: a file's text as an editor shows
// it, the orb editor's Save, and a help text.
#include <gtest/gtest.h>

#include "dialogs/help_texts.h"
#include "dialogs/option_files.h"
#include "temp_folder.h"

namespace talvorin {
namespace {

using testing::TempFolder;

TEST(EditorFiles, OrbTextSavedUnchangedRewritesTheSameBytes) {
    TempFolder folder;
    // The blank line and the line after it must survive both showing and saving unchanged.
    const std::string orbs = "8      conj\r\n6      sext\r\n\r\n7      after the end\r\n";
    folder.Write("MY.ORB", orbs);
    FileText shown = EditorTextOfFile(folder.File("MY.ORB"));
    ASSERT_TRUE(shown.ok()) << shown.error;
    EXPECT_EQ(shown.content, orbs);
    ASSERT_EQ(SaveOrbText(folder.File("MY.ORB"), shown.content), "");
    EXPECT_EQ(folder.Read("MY.ORB"), orbs);
}

TEST(EditorFiles, OrbSaveKeepsATypedLastLineWithoutLineEnd) {
    TempFolder folder;
    folder.Write("MY.ORB", "8\r\n");
    // Saving adds the missing CRLF to the typed last line, and the orb reader then puts its value
    // at index 2, the second line.
    ASSERT_EQ(SaveOrbText(folder.File("MY.ORB"), "8\r\n10"), "");
    EXPECT_EQ(folder.Read("MY.ORB"), "8\r\n10\r\n");
    OrbTable table;
    ASSERT_EQ(ReadOrbFile(folder.File("MY.ORB"), table), "");
    EXPECT_EQ(table[2], 10);
}

TEST(EditorFiles, FileWithLfLinesOrNoFinalLineEndShowsCrLfLines) {
    TempFolder folder;
    folder.Write("A.ORB", "8\n6");
    // Lone LF line ends become CRLF, and a final line end is added where the file had none.
    EXPECT_EQ(EditorTextOfFile(folder.File("A.ORB")).content, "8\r\n6\r\n");
    // A missing file yields a FileText that is not ok, rather than empty content.
    EXPECT_FALSE(EditorTextOfFile(folder.File("MISSING.ORB")).ok());
}

TEST(EditorFiles, SavingIntoAMissingFolderFailsAndSaysWhere) {
    TempFolder folder;
    const std::string path = folder.File("gone/MY.ORB");
    // The save returns a non-empty message containing the full path it could not write.
    EXPECT_NE(SaveOrbText(path, "8\r\n").find(path), std::string::npos);
}

TEST(HelpFiles, TextIsShownLineByLineAndAMissingFileIsNamed) {
    TempFolder folder;
    folder.Write("HINTS.HLP", "First\nSecond");
    HelpText hints = ReadHelpText(folder.Path(), "HINTS.HLP");
    // Help text gets the same CRLF conversion as editor text.
    EXPECT_EQ(hints.text, "First\r\nSecond\r\n");
    EXPECT_FALSE(hints.notFound);

    HelpText missing = ReadHelpText(folder.Path(), "REVISION.HLP");
    ASSERT_TRUE(missing.notFound);
    // The warning names the requested file, with the Warning! title and the exclamation icon.
    EXPECT_EQ(*missing.notFound,
              (Message{"REVISION.HLP Help File Not Found", "Warning!", MessageIcon::Exclamation}));
}

TEST(HelpFiles, EveryHelpItemNamesAShippedFile) {
    for (const HelpItem& item : HelpItems) {
        HelpText help = ReadHelpText(TALVORIN_SOURCE_DIR "/data", item.fileName);
        EXPECT_FALSE(help.notFound) << item.fileName;
    }
    // The About menu item has no help text entry, so looking it up returns null.
    EXPECT_EQ(FindHelpItem("mnuHelpAbout"), nullptr);  // About is a window, not a text
}

}  // namespace
}  // namespace talvorin
