// The window "Data To Be Printed": loads PRNTFILE.XXX, writes the edited text back and prints it.
#include "dialogs/qt/print_file_window.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "platform/recording_services.h"
#include "platform/recording_surface.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

// Gives each test its own emptied folder, a surface and printer that record what is drawn, a
// recorder of shown messages, and the window under test. The page is declared before the printer
// because the printer takes its address.
struct PrintWindow {
    // The folder name joins the process id and the current test's name, so two tests never share a
    // folder and a concurrent run of another process does not either.
    std::string folder = (fs::temp_directory_path() /
                          ("talvorin_prntfile_" + std::to_string(::getpid()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name()))
                             .string();
    ProgramOptions options;
    RecordingMessages messages;
    RecordingSurface page{1.0};
    RecordingPrinter printer{&page};
    // A QPointer turns null if the window is deleted elsewhere; the destructor's delete of a null
    // pointer then does nothing.
    QPointer<PrintFileWindow> window;

    PrintWindow() {
        // Clearing first removes anything left by an earlier run with the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        options[OptionName::PrintedLinesPerPage] = 60;
        // A line length of 10 lets "exactly 10" fit, while "one more: 11" (12 characters) is too
        // long for it.
        options[OptionName::PrintedLineLength] = 10;
        // Built after the options are filled in, since they are handed over at construction.
        window = new PrintFileWindow({folder, options, messages, printer});
    }
    ~PrintWindow() {
        delete window.data();
        fs::remove_all(folder);
    }
    std::string file() const { return JoinPath(folder, PrintFileName); }
};

TEST(PrintFileWindow, EditedTextIsWrittenBackAndPrinted) {
    PrintWindow w;
    // An empty string back from WriteFileAtomically is what the tests take as a successful write.
    ASSERT_EQ(WriteFileAtomically(w.file(), "short\r\nexactly 10\r\n"), "");
    ASSERT_TRUE(w.window->Load());
    EXPECT_EQ(w.window->windowTitle(), "Data To Be Printed");
    EXPECT_FALSE(w.window->LongLinesFlag());
    // The CRLF line ends on disk show as plain newlines in the editor.
    EXPECT_EQ(w.window->txtContent()->toPlainText(), "short\nexactly 10\n");
    w.window->txtContent()->setPlainText("short\nedited\n");
    w.window->btnPrint()->click();
    // The Print click saves the edited text with CRLF line ends and adds one more CRLF after the
    // final line.
    EXPECT_EQ(ReadWholeFile(w.file()).content, "short\r\nedited\r\n\r\n");
    const auto texts = w.page.Texts();
    ASSERT_EQ(texts.size(), 3u);  // the closing empty line is printed too
    EXPECT_EQ(texts[1].text, "edited");
    // With no line longer than 10 characters, the text prints at 12 points; the next test shows 10
    // points for a long line.
    EXPECT_EQ(texts[0].points, 12);
    EXPECT_EQ(w.printer.pages, 1);
    EXPECT_TRUE(w.messages.shown.empty());
    EXPECT_FALSE(w.window->isVisible());
}

TEST(PrintFileWindow, LongLinesPrintInTenPoints) {
    PrintWindow w;
    ASSERT_EQ(WriteFileAtomically(w.file(), "one more: 11\r\n"), "");
    ASSERT_TRUE(w.window->Load());
    EXPECT_TRUE(w.window->LongLinesFlag());
    w.window->btnPrint()->click();
    ASSERT_FALSE(w.page.Texts().empty());
    EXPECT_EQ(w.page.Texts()[0].points, 10);
}

TEST(PrintFileWindow, MissingFileAndFailedPrintAreTold) {
    PrintWindow w;
    // No file exists yet, so Load fails and one warning is shown.
    EXPECT_FALSE(w.window->Load());
    ASSERT_EQ(w.messages.shown.size(), 1u);
    EXPECT_EQ(w.messages.shown[0].title, "Warning!");

    ASSERT_EQ(WriteFileAtomically(w.file(), "text\r\n"), "");
    ASSERT_TRUE(w.window->Load());
    // The printer is made to report this message when it ends the job, and the window has to pass
    // it on as the second message.
    w.printer.endMessage = Message{"The pages could not be sent.", "Warning!"};
    w.window->btnPrint()->click();
    ASSERT_EQ(w.messages.shown.size(), 2u);
    EXPECT_EQ(w.messages.shown[1].text, "The pages could not be sent.");
}

}  // namespace
}  // namespace talvorin
