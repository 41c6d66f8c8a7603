// The election finder's window: a search from the form, its table sorted by score, a row cast
// through the main window's callback, the export and the kept settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/program_files.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "elect/qt/finder_window.h"
#include "platform/recording_services.h"

namespace talvorin {
namespace {

struct Finder : ::testing::Test {
    ProgramOptions options;
    DataTables tables;
    QTemporaryDir folder;
    RecordingFileDialogs dialogs;
    // Each call of the window's cast callback adds one pair to `cast`, and each call of its basics
    // callback adds one to `reported`, so a test can count the calls and read the moment and place
    // that were passed.
    std::vector<std::pair<LocalSeconds, EnteredMoment>> cast, reported;
    EnteredMoment place;

    // The place is New York, as in ElectFixture: 74w00 40n43, zone 5.
    void SetUp() override {
        std::string error = LoadProgramOptions(TALVORIN_PROGRAM_DIR, options);
        if (error.empty()) error = LoadDataFiles(TALVORIN_PROGRAM_DIR, tables);
        if (!error.empty()) GTEST_SKIP() << error;
        place.LongitudeDegrees = 74;
        place.LatitudeDegrees = 40;
        place.LatitudeMinutes = 43;
        place.Zone = 5;
    }

    // The lambdas capture `this`, so the window must not outlive the fixture. The place callback
    // returns the fixture's current `place` on each call, and the house system callback always
    // answers 'P'.
    ElectionFinderContext Context() {
        return {options,
                tables,
                folder.path().toStdString(),
                [this] { return place; },
                [] { return 'P'; },
                [this](LocalSeconds t, const EnteredMoment& p) { cast.emplace_back(t, p); },
                [this](LocalSeconds t, const EnteredMoment& p) { reported.emplace_back(t, p); },
                dialogs};
    }

    // qWait runs the event loop, so the window can take in the search's end. The loop gives up
    // after 60 seconds, and callers then check Searching() themselves.
    static void WaitForSearch(ElectionFinderWindow& window) {
        QElapsedTimer clock;
        clock.start();
        while (window.Searching() && clock.elapsed() < 60000) QTest::qWait(20);
    }
};

TEST_F(Finder, SearchFillsTheTableBestFirstAndCastsARow) {
    ElectionFinderWindow window(Context());
    SearchSettings settings;
    settings.From = "2027-03-01T00:00";
    settings.To = "2027-03-03T00:00";
    settings.StepMinutes = 10;
    settings.Top = 15;
    window.ShowSettings(settings);
    // Settings() must give back every field that ShowSettings put into the form.
    EXPECT_EQ(window.Settings(), settings);
    window.StartSearch();
    WaitForSearch(window);
    ASSERT_FALSE(window.Searching());

    QTableWidget* table = window.resultsTable();
    // Each found window has one row.
    ASSERT_EQ(table->rowCount(), static_cast<int>(window.windows().size()));
    ASSERT_GT(table->rowCount(), 1);
    // Column 3 holds the score, and it must never rise from one row to the next.
    for (int row = 1; row < table->rowCount(); ++row) {
        EXPECT_GE(table->item(row - 1, 3)->data(Qt::DisplayRole).toDouble(),
                  table->item(row, 3)->data(Qt::DisplayRole).toDouble());
    }
    // Sorted by start, a row still names its own window.
    table->sortItems(0, Qt::AscendingOrder);
    // After the sort, row 0 must map to the earliest window, not to the window that was first by
    // score.
    const ElectionWindow* first = window.WindowOfRow(0);
    ASSERT_NE(first, nullptr);
    for (const ElectionWindow& w : window.windows()) EXPECT_LE(first->Start, w.Start);
    window.CastRow(0);
    ASSERT_EQ(cast.size(), 1u);
    // The cast uses the window's best moment and the context's place; 43 is New York's latitude
    // minutes.
    EXPECT_EQ(cast[0].first, first->Best);
    EXPECT_EQ(cast[0].second.LatitudeMinutes, 43);
    window.BasicsOfRow(0);
    EXPECT_EQ(reported.size(), 1u);

    // The search kept its settings; a new window opens with them.
    EXPECT_EQ(ReadSearchSettings(folder.path().toStdString()), settings);
    // A fresh window reads the settings that the finished search wrote to the folder.
    EXPECT_EQ(ElectionFinderWindow(Context()).Settings(), settings);

    const std::string csv = folder.filePath("found.csv").toStdString();
    // The queued answer stands for the file name the export dialog would ask for. The file then
    // has one header line plus one line per window.
    dialogs.answers.push_back(csv);
    window.ExportTable();
    const FileText written = ReadWholeFile(csv);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(SplitLines(written.content).size(), window.windows().size() + 1);
}

// A `To` before `From` gives the query an empty span, so StartSearch starts nothing. The
// three-year span at one-minute steps is still accepted, and it runs long enough for the cancel to
// arrive first.
TEST_F(Finder, RefusedSpanStartsNoSearchAndCancelStopsOne) {
    ElectionFinderWindow window(Context());
    SearchSettings settings;
    settings.From = "2027-03-02T00:00";
    settings.To = "2027-03-01T00:00";
    window.ShowSettings(settings);
    window.StartSearch();
    EXPECT_FALSE(window.Searching());

    settings.To = "2030-03-01T00:00";
    settings.StepMinutes = 1;
    window.ShowSettings(settings);
    window.StartSearch();
    EXPECT_TRUE(window.Searching());
    window.CancelSearch();
    WaitForSearch(window);
    EXPECT_FALSE(window.Searching());
    // A cancelled search leaves the table empty.
    EXPECT_EQ(window.resultsTable()->rowCount(), 0);
}

// The form is wider than a small screen: the window keeps to the screen and every button can be
// scrolled into view inside it.
TEST_F(Finder, WindowKeepsToASmallScreenItsButtonsCanBeReachedAndEscLeavesIt) {
    ElectionFinderWindow window(Context());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The form does not fit a screen narrower than 1100 pixels; on a wider screen the checks below
    // would prove nothing.
    ASSERT_LT(screen.width(), 1100) << "the test wants a screen smaller than the finder's form";
    EXPECT_LE(window.frameGeometry().width(), screen.width());
    EXPECT_LE(window.frameGeometry().height(), screen.height());
    for (const char* name : {"search", "cancel", "cast", "basics", "export"}) {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        // Each button is scrolled into view inside the content area before its place is measured.
        window.contentArea()->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().intersects(shown)) << name;
        EXPECT_GE(shown.left(), 0) << name;
        // At least 60 pixels of the button, or all of it if it is narrower, must lie inside the
        // window's width.
        EXPECT_LE(shown.left() + std::min(shown.width(), 60), window.width()) << name;
    }
    // Esc leaves it, as it leaves the other windows.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The key goes to the focused widget if there is one, because that is where a user's Esc would
    // land.
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace talvorin
