// "Change &Data" (F2) on the main window: the dialog opens on the election data, the running
// clock stops, and OK recasts the chart for what was typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/qt/main_window.h"
#include "platform/recording_services.h"

namespace talvorin {
namespace {

// Builds the whole application over recording and fixed platform doubles, so dialogs, messages and
// the clock are under the test's control.
struct ChangeData : ::testing::Test {
    RecordingMessages messages;
    RecordingFileDialogs fileDialogs;
    RecordingFonts fonts;
    FixedRegional regional;
    // A fixed clock keeps "now" the same on every run.
    FixedClock clock{LocalDateTime{2026, 12, 13, 1, 0, 0}};
    RecordingSingleInstance instance;
    RecordingPrinter printer{nullptr};
    // Members are built in declaration order, so every service exists before `services` takes it,
    // and before the application and window that use it.
    PlatformServices services{messages, fileDialogs, fonts, regional, clock, instance, printer};
    Application app{services, TALVORIN_PROGRAM_DIR, "."};
    MainWindow window{app};

    // Gives the entered moment a place, and starts the clock running so the tests can see F2 stop
    // it.
    ChangeData() {
        EnteredMoment& e = app.state().Entered;
        e.Zone = 5, e.LongitudeDegrees = 74, e.LatitudeDegrees = 40, e.LatitudeMinutes = 43;
        app.state().Choices.ClockRunning = true;
    }
    // Runs F2 with a user who types into the dialog and presses `button`.
    void PressF2(std::vector<std::pair<const char*, const char*>> typed, const char* button) {
        // The runner takes the place of showing the dialog modally; it runs while EnterChartData
        // waits, so `typed` and `button`, captured by reference, are still alive. The menu check
        // shows the clock was stopped before the dialog came up.
        window.SetModalRunner([&](QDialog& dialog) {
            EXPECT_FALSE(window.action("mnuElectionsRunning")->isChecked());
            for (auto [box, text] : typed) {
                auto* edit = dialog.findChild<QLineEdit*>(box);
                // Selecting all first makes the typed keys replace the box's text instead of
                // adding to it, and they pass through the same key filters a user's keys would.
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
            dialog.findChild<QPushButton*>(button)->click();
        });
        window.EnterChartData();
    }
};

// The caption lines show the typed moment as cast: the event with its chart kind, the date, the
// folded 12-hour time with the zone, and the place.
TEST_F(ChangeData, OkRecastsTheChartForTheTypedMoment) {
    PressF2({{"txtEvent", "Ribbon cutting"},
             {"txtMonth", "12"},
             {"txtDay", "25"},
             {"txtYear", "2026"},
             {"txtBirthHour", "21"},  // the hour field folds it to 9 P.M.
             {"txtBirthMinute", "15"}},
            "cmdOK");
    const ChartState& chart = app.state().Chart;
    EXPECT_FALSE(app.state().Choices.ClockRunning);
    EXPECT_EQ(chart.CaptionLines[1], "Ribbon cutting - election chart");
    EXPECT_EQ(chart.CaptionLines[2], "25 Dec 2026");
    EXPECT_EQ(chart.CaptionLines[3], "9.15 P.M. ( 5)");
    EXPECT_EQ(chart.CaptionLines[4], "74w00");
    EXPECT_EQ(chart.CaptionLines[5], "40n43");
    // A passing OK raises no message at all.
    EXPECT_TRUE(messages.shown.empty());
}

// Casting first gives the captions something to compare; the day stays at the value the fixture's
// moment held.
TEST_F(ChangeData, CancelLeavesTheChartAsItWas) {
    app.Cast();
    const std::array<std::string, 8> before = app.state().Chart.CaptionLines;
    PressF2({{"txtEvent", "Ribbon cutting"}, {"txtDay", "3"}}, "cmdCancel");
    EXPECT_EQ(app.state().Chart.CaptionLines, before);
    EXPECT_EQ(app.state().Entered.Day, 1);
}

}  // namespace
}  // namespace talvorin
