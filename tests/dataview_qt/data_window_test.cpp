/*
 * Tests the data window that a DataWindowHost builds around the report buffers, the stored
 * settings and recorded message boxes and save dialogs. Each test starts from a Surroundings. Its
 * Report runs a report through the host, which creates the window if none exists and shows the
 * latest report in it. The settings fields are referenced by the host, so the tests read them back
 * to see what the window stored after a move, a resize or a font change. Menu commands are fired
 * by action name through Trigger. The messages and dialog requests recorded along the way are then
 * checked.
 */
#include "dataview/qt/data_window.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "common/text_file.h"
#include "dataview/data_file.h"
#include "platform/recording_services.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

// The window's surroundings: the buffers, the settings fields, a program folder of its own and
// recording message boxes and save dialogs.
struct Surroundings {
    DataBuffers buffers;
    // Font flags use -1 for on and 0 for off, so the window opens bold and not italic.
    double fontSize = 10, fontBold = -1, fontItalic = 0;
    // Geometry is in twips; at 15 twips a pixel, left 3000 and top 1500 give position (200,100),
    // and width 9000 and height 6000 give size 600x400.
    int16_t top = 1500, left = 3000, height = 6000, width = 9000;
    ProgramOptions options;
    // A folder per process and test name keeps parallel runs from sharing files.
    std::string folder = (fs::temp_directory_path() /
                          ("talvorin_dataview_" + std::to_string(::getpid()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name()))
                             .string();
    std::string caption = "Wedding - election chart";
    std::string prefix = "Ann TALVORIN (Tropical zodiac) - ";
    std::string fontName = "COURIER NEW";
    // The scale of 1.5 gives font steps of 0.75 points.
    double scale = 1.5, twipsX = 15, twipsY = 15;
    RecordingMessages messages;
    RecordingFileDialogs dialogs;
    int escapes = 0;
    // handOver is declared before host, so the constructor sets it before host's initializer reads
    // it to choose the print hook; declared after host, it would be read before it is set.
    bool handOver = false;  // the print items open the print window (counted in printWindows)
    int printWindows = 0;
    DataWindowHost host{DataWindowContext{
        buffers,
        {fontSize, fontBold, fontItalic, top, left, height, width},
        options,
        folder,
        caption,
        prefix,
        fontName,
        scale,
        twipsX,
        twipsY,
        messages,
        dialogs,
        [this] { ++escapes; },
        {},
        handOver ? std::function<void()>([this] { ++printWindows; }) : std::function<void()>()}};

    // Each test starts with an empty folder and a saved page length of 61.
    explicit Surroundings(bool handOverToPrintWindow = false) : handOver(handOverToPrintWindow) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        options[OptionName::SavedPageLength] = 61;
    }
    ~Surroundings() {
        // Window() is null after a close has been processed, and deleting null does nothing.
        delete host.Window();
        fs::remove_all(folder);
    }
    void Report(const std::vector<std::string>& lines) {
        // Every line is emitted into a report begun here; the host closes and shows it.
        host.RunReport(nullptr, [&](ReportWriter& out) {
            out.BeginReport();
            for (const std::string& line : lines) out.Emit(line);
        });
    }
    DataWindow& window() { return *host.Window(); }
    QString text() { return window().reportText()->toPlainText(); }
    // Asserting that the action exists and is enabled makes a disabled menu item fail the test
    // instead of doing nothing.
    void Trigger(const char* name) {
        QAction* a = window().action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // Despite the name, this collects the text of each recorded message, not its title.
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (const Message& m : messages.shown) t.push_back(m.text);
        return t;
    }
};

TEST(DataWindow, MenusStoredGeometryAndFont) {
    Surroundings s;
    s.Report({"a"});
    DataWindow& w = s.window();
    std::vector<std::string> bar;
    for (QAction* a : w.menuBar()->actions()) bar.push_back(a->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "F&ont", "&Clear all data", "&Print page",
                                             "Print &data", "&Help"}));
    std::vector<std::string> items;
    for (const char* menu : {"mnuFile", "mnuFonts"}) {
        for (QAction* a : w.action(menu)->menu()->actions())
            items.push_back(a->text().toStdString());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"&Save", "Save &As", "&Increase", "&Decrease",
                                               "&Bold", "I&talic"}));
    EXPECT_FALSE(w.action("mnuHelp")->isEnabled());  // no help window to show
    EXPECT_TRUE(w.action("mnuFontsBold")->isChecked());
    EXPECT_FALSE(w.action("mnuFontsItalic")->isChecked());
    EXPECT_TRUE(w.reportText()->font().bold());
    EXPECT_DOUBLE_EQ(w.reportText()->font().pointSizeF(), 10);
    EXPECT_EQ(w.pos(), QPoint(200, 100));
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.windowTitle().toStdString(), "Ann TALVORIN (Tropical zodiac) - Data");

    // At 15 twips a pixel, 640x420 is stored as a width of 9600 and a height of 6300.
    w.resize(640, 420);  // a resize is recorded in twips
    EXPECT_EQ(s.width, 9600);
    EXPECT_EQ(s.height, 6300);
    EXPECT_EQ(w.reportText()->size(), w.centralWidget()->size());
}

// A place kept from a larger screen would open the window where it cannot be seen: it opens on
// this screen instead. A place slightly off the edge is kept as it was.
TEST(DataWindow, StoredPlaceOffTheScreenOpensOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        Surroundings s;
        s.left = 30000, s.top = 20000;  // 2000, 1333 pixels
        s.Report({"a"});
        const QRect shown(s.window().pos(), s.window().size());
        EXPECT_TRUE(screen.contains(shown.topLeft())) << shown.x() << "," << shown.y();
        EXPECT_TRUE(screen.intersects(shown));
    }
    {
        Surroundings s;
        s.left = -120;  // DataLeft may be negative
        s.Report({"a"});
        // -120 twips is -8 pixels; this spot is slightly off the screen and is kept.
        EXPECT_EQ(s.window().pos(), QPoint(-8, 100));
    }
}

TEST(DataWindow, ReportsAccumulateTheWindowShowsTheLatest) {
    Surroundings s;
    s.Report({"", "  first"});
    // The text holds the report's two lines and the closing line, each ending in a newline.
    EXPECT_EQ(s.text(), "\n  first\n\n");
    s.Report({"", "  second"});
    EXPECT_EQ(s.text(), "\n  second\n\n");
    // Two reports of two lines each, plus a closing line for each, make 6.
    EXPECT_EQ(s.buffers.DataBufferCount(), 6);
    EXPECT_TRUE(s.messages.shown.empty());

    // Closed, the window goes; the next report makes a new one with the buffer intact.
    s.window().close();
    // Processing the deferred deletes lets the closed window go, so Window() is expected to be
    // null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.host.Window(), nullptr);
    s.Report({"third"});
    EXPECT_EQ(s.text(), "third\n\n");
    // "third" and its closing line bring the count from 6 to 8.
    EXPECT_EQ(s.buffers.DataBufferCount(), 8);

    // Minimised: stored, not shown.
    s.window().showMinimized();
    s.Report({"fourth"});
    EXPECT_EQ(s.text(), "third\n\n");
    // Minimised, only "fourth" is counted, without a closing line, and the text still shows
    // "third".
    EXPECT_EQ(s.buffers.DataBufferCount(), 9);
}

TEST(DataWindow, SaveAsOffersTheCaptionNameAndSaveReusesTheFile) {
    Surroundings s;
    s.Report({"x"});
    // After clearing, both Save commands report that there is no data and open no dialog.
    s.buffers.ClearDataBuffer();
    s.Trigger("mnuFileSaveAs");
    s.Trigger("mnuFileSave");
    EXPECT_EQ(s.titles(),
              (std::vector<std::string>{"No data to write to file.", "No data to write to file."}));
    EXPECT_TRUE(s.dialogs.requests.empty());
    s.messages.shown.clear();

    // With page length 3, a page holds two lines.
    s.options[OptionName::SavedPageLength] = 3;
    s.Report({"l0", "l1"});    // three lines with the closing one
    // The dialog comes back with no answer, so the save is cancelled, no message appears and no
    // file name is kept.
    s.Trigger("mnuFileSave");  // no file yet: the dialog, cancelled quietly
    ASSERT_EQ(s.dialogs.requests.size(), 1u);
    const RecordingFileDialogs::Request& r = s.dialogs.requests[0];
    EXPECT_EQ(r.defaultName, "Wedding.DOC");
    EXPECT_EQ(r.filter, "Data Files (*.DOC)");
    EXPECT_EQ(r.defaultExtension, "doc");
    EXPECT_EQ(r.startFolder, s.folder);
    EXPECT_TRUE(s.messages.shown.empty());
    EXPECT_EQ(s.window().dataFileName(), "");

    const std::string path = JoinPath(s.folder, "Wedding.DOC");
    s.dialogs.answers.push_back(path);
    s.Trigger("mnuFileSaveAs");
    // The whole buffer is written, not just the latest report, with form-feed lines for the short
    // pages.
    EXPECT_EQ(ReadWholeFile(path).content, "l0\r\nl1\r\n\r\n\f\r\n\r\n\f\r\n");
    s.Report({"l2"});
    s.Trigger("mnuFileSave");  // the same file, no dialog
    // Still two requests: Save writes to the file chosen by Save As without asking again.
    EXPECT_EQ(s.dialogs.requests.size(), 2u);
    // The file is rewritten with the whole buffer, now including "l2".
    EXPECT_EQ(ReadWholeFile(path).content, "l0\r\nl1\r\n\r\n\f\r\nl2\r\n\r\n\f\r\n\r\n\f\r\n");
    EXPECT_TRUE(s.messages.shown.empty());
}

TEST(DataWindow, FailedSaveSaysSoAndKeepsTheEarlierFile) {
    Surroundings s;
    s.Report({"old"});
    const std::string path = JoinPath(s.folder, "KEEP.DOC");
    s.dialogs.answers.push_back(path);
    s.Trigger("mnuFileSaveAs");
    const std::string earlier = ReadWholeFile(path).content;

    // Another file whose name is taken by a folder: the message names it, nothing changes.
    s.Report({"new"});
    const std::string blocked = JoinPath(s.folder, "BLOCKED.DOC");
    fs::create_directories(fs::path(blocked) / "x");
    s.dialogs.answers.push_back(blocked);
    s.Trigger("mnuFileSaveAs");
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_NE(s.messages.shown[0].text.find(blocked), std::string::npos);
    // The failed Save As leaves the earlier file name in place.
    EXPECT_EQ(s.window().dataFileName(), path);  // "&Save" still writes the good file
    EXPECT_EQ(ReadWholeFile(path).content, earlier);
}

TEST(DataWindow, FontStepsRedisplayAndDisableAtTheBounds) {
    Surroundings s;
    s.Report({"a"});
    const int lines = s.buffers.DataBufferCount();
    // Three steps of 0.75 take 10 down to 7.75, where Decrease becomes disabled.
    for (int i = 0; i < 3; ++i) s.Trigger("mnuFontsDecrease");
    EXPECT_DOUBLE_EQ(s.fontSize, 7.75);
    EXPECT_DOUBLE_EQ(s.window().reportText()->font().pointSizeF(), 7.75);
    EXPECT_FALSE(s.window().action("mnuFontsDecrease")->isEnabled());
    // Each font command shows the report again, with one more closing line in both lists.
    EXPECT_EQ(s.buffers.DataBufferCount(), lines + 3);
    // Five lines: "a", its closing line, and the three closing lines added by the redisplays.
    EXPECT_EQ(s.buffers.CurrentReportCount(), 5);

    s.Trigger("mnuFontsItalic");
    EXPECT_EQ(s.fontItalic, -1);
    EXPECT_TRUE(s.window().action("mnuFontsItalic")->isChecked());
    s.Trigger("mnuFontsBold");
    EXPECT_EQ(s.fontBold, 0);
    EXPECT_FALSE(s.window().reportText()->font().bold());
    // Six steps take 7.75 up to 12.25; Trigger asserts the action is enabled, so a seventh would
    // fail the test.
    for (int i = 0; i < 6; ++i) s.Trigger("mnuFontsIncrease");
    EXPECT_DOUBLE_EQ(s.fontSize, 12.25);
    EXPECT_FALSE(s.window().action("mnuFontsIncrease")->isEnabled());
}

TEST(DataWindow, ClearNearlyFullAndPrintFiles) {
    Surroundings s;
    std::vector<std::string> many(1000, "x");
    // 1000 lines plus the closing line pass 1000, so the advice is shown.
    s.Report(many);
    EXPECT_EQ(s.titles(),
              (std::vector<std::string>{"The data buffer is nearly full. Please "
                                        "consider clearing the data buffer by "
                                        "clicking on the 'Clear all data' menu item."}));
    s.messages.shown.clear();
    s.Trigger("mnuClearBuffer");
    EXPECT_EQ(s.titles(), std::vector<std::string>{"All data cleared from buffer."});
    EXPECT_EQ(s.buffers.DataBufferCount(), 0);
    // The 1000 lines and the closing line each end in a newline.
    EXPECT_EQ(s.text().count('\n'), 1001);  // the report stays on screen

    s.messages.shown.clear();
    s.Trigger("mnuPrintData");
    // Print data reads the cleared buffer, while Print page uses the current report, which
    // remains.
    EXPECT_EQ(s.titles(), std::vector<std::string>{"No data to print."});
    s.Trigger("mnuPrint");  // the current report is still there
    const std::string printFile = JoinPath(s.folder, "PRNTFILE.XXX");
    EXPECT_EQ(s.messages.shown.back().text, "The text to print was written to " + printFile + ".");
    EXPECT_EQ(SplitLines(ReadWholeFile(printFile).content).size(), 1002u);

    s.Report({"short"});
    // Only the two print messages are there: after clearing, the buffer is far from full.
    EXPECT_EQ(s.messages.shown.size(), 2u);  // no advice after clearing
    s.Trigger("mnuPrintData");
    // The print file holds only the report made after clearing.
    EXPECT_EQ(ReadWholeFile(printFile).content, "short\r\n\r\n\r\n");
}

TEST(DataWindow, PrintItemsOpenThePrintWindowOnTheWrittenFile) {
    Surroundings s(true);
    s.Report({"one", "two"});
    s.messages.shown.clear();
    s.Trigger("mnuPrint");
    s.Trigger("mnuPrintData");
    // With the hook set, each print item opens the print window and shows no message.
    EXPECT_EQ(s.printWindows, 2);
    EXPECT_TRUE(s.messages.shown.empty());
    // A file that cannot be written is reported, and no print window opens on a stale one.
    fs::remove_all(s.folder);
    s.Trigger("mnuPrint");
    EXPECT_EQ(s.printWindows, 2);
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0].title, "Warning!");
}

TEST(DataWindow, EscapeAndRightButtonGoToTheMainWindow) {
    Surroundings s;
    s.Report({"a"});
    QPlainTextEdit* text = s.window().reportText();
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::mouseClick(text->viewport(), Qt::RightButton);
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    // Escape and the right button each call the escape callback; the left button does not.
    EXPECT_EQ(s.escapes, 2);
}

}  // namespace
}  // namespace talvorin
