/*
 * Checks the recording services used in place of real message boxes, fonts, the single-instance
 * lock and regional formats: each logs what it is asked and answers from fields a test sets. It
 * also checks that ProgramFolder is the running executable's folder.
 */
#include "platform/recording_services.h"

#include <gtest/gtest.h>

#include "platform/program_folder.h"

namespace talvorin {
namespace {

TEST(RecordingServices, MessagesListBoxesAndAnswerFromTheQueue) {
    RecordingMessages messages;
    messages.Show({"Saved.", "Information", MessageIcon::Information});
    messages.answers = {Messages::Answer::No};
    const Message question{"Save?", "Warning!", MessageIcon::Question};
    EXPECT_EQ(messages.AskYesNoCancel(question, 1), Messages::Answer::No);
    // The queued No is used once; with the queue empty the second call returns Cancel, and all
    // three boxes, the shown message included, are recorded in order.
    EXPECT_EQ(messages.AskYesNoCancel(question, 3), Messages::Answer::Cancel);  // the default
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, "Saved.");
}

TEST(RecordingServices, FontsSingleInstanceAndRegionalTime) {
    RecordingFonts fonts;
    EXPECT_TRUE(fonts.Register("/p/dazedo.ttf"));
    fonts.Unregister("/p/dazedo.ttf");
    EXPECT_TRUE(fonts.registered.empty());
    EXPECT_EQ(fonts.log, (std::vector<std::string>{"+/p/dazedo.ttf", "-/p/dazedo.ttf"}));

    RecordingSingleInstance instance;
    EXPECT_TRUE(instance.Claim());
    instance.anotherCopyRunning = true;
    EXPECT_FALSE(instance.Claim());

    FixedRegional regional;
    // FixedRegional writes a 12-hour clock, with seconds only when the flag is true.
    EXPECT_EQ(regional.TimeText({2026, 12, 13, 22, 30, 5}, true), "10:30:05 PM");
    EXPECT_EQ(regional.TimeText({2026, 12, 13, 22, 30, 5}, false), "10:30 PM");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    EXPECT_EQ(ProgramFolder(), std::string(TALVORIN_BINARY_DIR) + "/tests");
    EXPECT_EQ(FolderOfExecutable("/opt/talvorin/talvorin"), "/opt/talvorin");
    // A bare name with no slash yields "." as its folder.
    EXPECT_EQ(FolderOfExecutable("talvorin"), ".");
}

}  // namespace
}  // namespace talvorin
