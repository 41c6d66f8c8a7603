// The help texts that ship in data/: all ten present, plain text that fits the help window.
#include <gtest/gtest.h>

#include <string>

#include "common/text_file.h"

namespace talvorin {
namespace {

TEST(HelpTexts, AllTenArePlainTextOfAtMost80Columns) {
    for (const char* name :
         {"ABOUT.HLP", "TALVORIN.HLP", "HINTS.HLP", "LICENSE.HLP", "OPTIONS.HLP", "OUTPUTD1.HLP",
          "PRNTFILE.HLP", "REVISION.HLP", "SELECT.HLP", "SHORTCUT.HLP"}) {
        FileText file = ReadWholeFile(JoinPath(TALVORIN_SOURCE_DIR "/data", name));
        ASSERT_TRUE(file.ok()) << name << " " << file.error;
        auto lines = SplitLines(file.content);
        // Ten lines is a floor that catches an empty or truncated file.
        EXPECT_GE(lines.size(), 10u) << name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 80u) << name << " line " << i + 1;
            for (char c : lines[i]) {
                // Only printable ASCII from space to tilde passes; tabs and bytes above 126 fail.
                EXPECT_TRUE(c >= ' ' && c <= '~') << name << " line " << i + 1;
            }
        }
    }
}

TEST(HelpTexts, RevisionHistoryEndsWithTheCurrentVersion) {
    FileText file = ReadWholeFile(TALVORIN_SOURCE_DIR "/data/REVISION.HLP");
    ASSERT_TRUE(file.ok());
    // rfind finds the last Version heading, and 12 characters cover "Version " plus the
    // four-character number.
    auto last = file.content.rfind("Version ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(file.content.substr(last, 12), "Version 2.30");
}

}  // namespace
}  // namespace talvorin
