// The file chooser's logic: the pattern of the file list, the entry chosen in advance for the
// current orb file, and the path that "Select" returns.
#include "dialogs/file_chooser.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(FileChooser, PatternMatchesWithoutRegardToCase) {
    struct Row {
        const char* name;
        const char* pattern;
        bool matches;
    };
    for (const Row& row : {
             Row{"NATAL.ORB", "*.ORB", true},
             Row{"my.orb", "*.ORB", true},
             Row{"Horary.Orb", "*.orb", true},
             Row{".ORB", "*.ORB", true},
             Row{"NATAL.ORB.bak", "*.ORB", false},
             Row{"NATALORB", "*.ORB", false},
             Row{"A.ORB.ORB", "*.ORB", true},  // the "*" has to give back what it took
             Row{"N1.ORB", "N?.ORB", true},
             Row{"N12.ORB", "N?.ORB", false},
             Row{"anything", "*", true},
         }) {
        EXPECT_EQ(MatchesFilePattern(row.name, row.pattern), row.matches)
            << row.name << " " << row.pattern;
    }
}

TEST(FileChooser, ListShowsMatchingFilesSortedWithoutRegardToCase) {
    EXPECT_EQ(FileListEntries({"natal.orb", "OPTIONS.OPT", "Horary.ORB", "ASPECTS.ORB"}, "*.ORB"),
              (std::vector<std::string>{"ASPECTS.ORB", "Horary.ORB", "natal.orb"}));
}

TEST(FileChooser, CurrentFileIsChosenInAdvanceByItsWholeName) {
    const std::vector<std::string> entries{"AL.ORB", "my.orb", "NATAL.ORB"};
    EXPECT_EQ(PreselectedEntry(entries, "/opt/talvorin/MY.ORB"), 1);
    EXPECT_EQ(PreselectedEntry(entries, "/opt/talvorin/NATAL.ORB"), 2);  // not AL.ORB
    EXPECT_EQ(PreselectedEntry(entries, "C:\\TALVORIN\\natal.orb"), 2);
    EXPECT_EQ(PreselectedEntry(entries, "/elsewhere/OTHER.ORB"), 0);
    EXPECT_EQ(PreselectedEntry(entries, ""), 0);
    EXPECT_EQ(PreselectedEntry({}, "/opt/talvorin/NATAL.ORB"), -1);
}

TEST(FileChooser, SelectedPathHasOneSeparator) {
    EXPECT_EQ(SelectedFilePath("/opt/talvorin", "MY.ORB"), "/opt/talvorin/MY.ORB");
    EXPECT_EQ(SelectedFilePath("/", "MY.ORB"), "/MY.ORB");
    EXPECT_EQ(SelectedFilePath("/opt/talvorin/", "MY.ORB"), "/opt/talvorin/MY.ORB");
}

}  // namespace
}  // namespace talvorin
