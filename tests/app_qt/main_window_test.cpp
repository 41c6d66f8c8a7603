/*
 * Drives the Qt main window through start-up, menu actions, clock ticks, printing and exit against
 * recording platform services, then checks the application state, the check marks of the actions,
 * the recorded messages and the files left in the program folder. Shell builds the recording
 * services and a fresh program folder copy first, because Application takes them when Load()
 * constructs it. Each test either triggers actions by name or calls RunClockTick directly, so no
 * real timer has to fire. Some tests compare the window with talvorin-cli run as a child process.
 * HangGuard ends the process when a start-up blocks on a pipe.
 */
#include "app/qt/main_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "app/menu_tree.h"
#include "app/qt/wheel_view.h"
#include "common/text_file.h"
#include "dialogs/qt/title_window.h"
#include "elect/qt/finder_window.h"
#include "engine/chart_text.h"
#include "platform/qt/qt_zone_rules.h"
#include "platform/recording_services.h"
#include "platform/recording_surface.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

// A program folder of its own for each test: the data files of the built program folder.
class ProgramFolderCopy {
  public:
    ProgramFolderCopy() {
        // The folder name joins the process id with a running count, so parallel test processes
        // and successive Shells in one process never share a folder.
        root_ = fs::temp_directory_path() /
                ("talvorin_shell_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        // Clears anything left under the same name, for example by an earlier run that reused this
        // process id, so every copy starts empty.
        fs::remove_all(root_);
        fs::create_directories(folder());
        fs::create_directories(workingFolder());
        for (const auto& entry : fs::directory_iterator(TALVORIN_PROGRAM_DIR)) {
            const std::string name = entry.path().filename().string();
            // The owner-execute bit marks the built programs, such as talvorin-cli, which stay out
            // of the copy; only data files are copied.
            const bool executable =
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            // TALVORIN.INI is left out so every test starts with no settings file. Tests that need
            // one write it themselves, and the exit and failure tests rely on its absence to see
            // whether the window wrote it.
            if (entry.is_regular_file() && !executable && name != "TALVORIN.INI") {
                fs::copy_file(entry.path(), fs::path(folder()) / name);
            }
        }
    }
    // Removes the whole tree, the work folder included, once the Shell's members that use it are
    // gone.
    ~ProgramFolderCopy() { fs::remove_all(root_); }

    std::string folder() const { return (root_ / "program").string(); }
    std::string workingFolder() const { return (root_ / "work").string(); }
    std::string file(const std::string& name) const { return JoinPath(folder(), name); }

    // Writes `value` into the first seven characters of line n of OPTIONS.OPT.
    void SetOption(int n, const std::string& value) const {
        // n counts from 1. at() throws std::out_of_range when OPTIONS.OPT has fewer than n lines.
        std::vector<std::string> lines = SplitLines(ReadWholeFile(file("OPTIONS.OPT")).content);
        std::string field = value;
        // Pads with spaces or truncates to exactly seven characters, so "2.5" becomes "2.5"
        // followed by four spaces and the rest of the line keeps its columns.
        field.resize(7, ' ');
        lines.at(static_cast<std::size_t>(n - 1)).replace(0, 7, field);
        std::string text;
        // Every line, the last included, is rewritten with a CR LF ending.
        for (const std::string& line : lines) text += line + "\r\n";
        // A fatal assertion in a void helper returns only from this helper, so the calling test
        // carries on after a failed write.
        ASSERT_EQ(WriteFileAtomically(file("OPTIONS.OPT"), text), "");
    }
    void Write(const std::string& name, const std::string& content) const {
        // Binary mode writes "\r\n" exactly as given. The temporary stream closes at the end of
        // the statement, so the file is complete before the next line runs.
        std::ofstream(file(name), std::ios::binary) << content;
    }

  private:
    // Shared by every copy in the process. It is only ever incremented, so names never repeat
    // within one run.
    static inline int count_ = 0;
    fs::path root_;
};

// Members are built in declaration order, so services receives the recording objects declared
// above it and printer receives printedPage. The destructor body runs before any member is
// destroyed, and window is destroyed before the app it refers to.
struct Shell {
    RecordingMessages messages;
    RecordingFileDialogs fileDialogs;
    RecordingFonts fonts;
    FixedRegional regional;
    // Universal Time: 10:30 P.M. on 13 December at the home place of the shipped options (New
    // York, fixed zone 5).
    FixedClock clock{LocalDateTime{2026, 12, 14, 3, 30, 0}};
    RecordingSingleInstance instance;
    RecordingSurface printedPage{1.0};
    RecordingPrinter printer{&printedPage};
    // The zone rules are not set here. One test assigns services.zones before Load so that the
    // home zone in the settings can be resolved.
    PlatformServices services{messages, fileDialogs, fonts, regional, clock, instance, printer};
    ProgramFolderCopy program;
    std::unique_ptr<Application> app;
    std::unique_ptr<MainWindow> window;
    int titleWindowsShown = 0;

    Shell() {
        // The name written to the working folder's MYNAME file becomes the start of TitlePrefix,
        // and from there it reaches the caption and the data window title.
        std::ofstream(JoinPath(program.workingFolder(), "MYNAME"), std::ios::binary)
            << "Ann Smith\r\n";
    }
    ~Shell() {
        // Ending the program here lets the settings write and the font removal happen while the
        // program folder still exists.
        if (window) window->ExitProgram();
    }
    bool Load() {
        // Application and window are built afresh on each call, with the program and working
        // folders of this Shell's copy.
        app = std::make_unique<Application>(services, program.folder(), program.workingFolder());
        window = std::make_unique<MainWindow>(*app);
        // This runner replaces the modal run of the title window. It never calls exec, so start-up
        // does not block. It only counts the windows and checks their caption.
        window->SetModalRunner([this](QDialog& dialog) {
            ++titleWindowsShown;
            EXPECT_EQ(dialog.windowTitle(), "TALVORIN");
        });
        // Returns false when start-up ends early, as with a second running copy or an unreadable
        // program file.
        return window->Load();
    }
    ApplicationState& state() { return app->state(); }
    QAction* action(std::string_view name) { return window->action(name); }
    void Trigger(std::string_view name) {
        // A missing or disabled action stops here with a failure and is never triggered.
        QAction* a = action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        // QAction::trigger flips a checkable action's check state before emitting triggered. That
        // is how "mnuElectionsRunning" stops the clock.
        a->trigger();
    }
};

// The items that work in this window; the rest belong to printing.
const std::set<std::string_view> WorkingItems = {
    "mnuFileExit",
    "mnuHousePlacidus",
    "mnuHouseRegiomontanus",
    "mnuHouseKoch",
    "mnuHouseCampanus",
    "mnuHousePorphyry",
    "mnuHouseEqual",
    "mnuHouseMeridian",
    "mnuHouseMorinus",
    "mnuHelioChart",
    "mnuElectionsRunning",
    "mnuElectionsData",
    "mnuElectFind",
    "mnuUpdateAddDay",
    "mnuUpdateSubDay",
    "mnuUpdateAddHour",
    "mnuUpdateSubHour",
    "mnuUpdateAddMinute",
    "mnuUpdateSubMinute",
    "mnuUpdateAddMultHour",
    "mnuUpdateSubMultHour",
    "mnuUpdateAddMultMinute",
    "mnuUpdateSubMultMinute",
    "mnuCTAmerican",
    "mnuCTEuropean",
    "mnuDeclinationChart",
    "mnuAspects",
    "mnuPrintChartwheel",
    "mnuDazedoBasics",
    "mnuDazedoAlmutens",
    "mnuDazedoOtherDegrees",
    "mnuDataCosmodynes",
    "mnuOptionsOptions",
    "mnuOrbsChange",
    "mnuOrbsEdit",
    "mnuHelpTALVORIN",
    "mnuHelpOptions",
    "mnuHelpOutputD1",
    "mnuHelpSelect",
    "mnuHelpPrntfile",
    "mnuHelpAboutWindow",
    "mnuHelpHints",
    "mnuShortcutKeys",
    "mnuHelpLicense",
    "mnuHelpRevisions",
    "mnuHelpAbout",
};

TEST(MainWindow, StartUpCastsThePresentMomentAndShowsTheWindow) {
    Shell shell;
    // Option 27 set to "3" goes with the Koch house code 'K' and the Koch check mark expected
    // below.
    shell.program.SetOption(27, "3");
    ASSERT_TRUE(shell.Load());
    EXPECT_TRUE(shell.messages.shown.empty());
    EXPECT_TRUE(shell.window->isVisible());
    EXPECT_TRUE(shell.window->clockTimer().isActive());
    EXPECT_EQ(shell.window->clockTimer().interval(), 1000);
    // The caption gains the prefix and the clock only when RunClockTick first runs.
    EXPECT_EQ(shell.window->windowTitle(), "TALVORIN");  // until the first tick
    EXPECT_EQ(shell.fonts.registered, std::vector<std::string>{shell.program.file("dazedo.ttf")});
    EXPECT_EQ(shell.instance.claims, 1);
    EXPECT_EQ(shell.titleWindowsShown, 0);

    const ApplicationState& s = shell.state();
    EXPECT_EQ(s.TitlePrefix, "Ann Smith TALVORIN (Tropical zodiac) - ");
    EXPECT_EQ(s.CurrentOrbFile, shell.program.file("NATAL.ORB"));
    EXPECT_EQ(s.Entered.EventText, "Now");
    // The fixed clock reads 03:30 UT on the 14th. Zone 5 takes off five hours, giving 22:30 on the
    // 13th, held as hour 10 with PmFlag set.
    EXPECT_EQ(s.Entered.Hour, 10);
    EXPECT_EQ(s.Entered.Minute, 30);
    EXPECT_TRUE(s.Entered.PmFlag);
    EXPECT_EQ(s.Chart.ChartCaption, "Now");
    EXPECT_EQ(s.Chart.Moment.AmPm, "P.M.");
    EXPECT_EQ(s.Chart.HouseSystemCode, 'K');
    // At start-up the wheel draws exactly the longitudes of the cast chart.
    EXPECT_EQ(s.Wheel.WheelLongitude, s.Chart.BodyLongitude);

    EXPECT_TRUE(shell.action("mnuHouseKoch")->isChecked());
    EXPECT_FALSE(shell.action("mnuHousePlacidus")->isChecked());
    EXPECT_TRUE(shell.action("mnuElectionsRunning")->isChecked());
    EXPECT_TRUE(shell.action("mnuCTAmerican")->isChecked());
    EXPECT_FALSE(shell.action("mnuCTEuropean")->isChecked());
    EXPECT_FALSE(shell.action("mnuHelioChart")->isChecked());
    EXPECT_FALSE(shell.action("mnuDeclinationChart")->isChecked());
}

TEST(MainWindow, MenusFollowTheTreeAndOnlyHandledItemsAreEnabled) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    std::set<std::string_view> enabled;
    // Every row of the menu tree must have an action whose caption, shortcut and checkability
    // match the row.
    for (const MenuRow& row : MainMenuTree()) {
        QAction* a = shell.action(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        if (row.kind == MenuRowKind::Separator) {
            EXPECT_TRUE(a->isSeparator()) << row.name;
            continue;
        }
        EXPECT_EQ(a->text().toStdString(), row.caption);
        EXPECT_EQ(a->shortcut().toString().toStdString(), row.shortcut) << row.name;
        EXPECT_EQ(a->isCheckable(), row.checkable) << row.name;
        // Menu rows only open submenus, so their enabled state is not compared with the handlers.
        if (row.kind == MenuRowKind::Menu) continue;
        // An item is enabled exactly when the window has a handler for it. A new handler therefore
        // also needs a new entry in WorkingItems.
        EXPECT_EQ(a->isEnabled(), shell.window->HasHandler(row.name)) << row.name;
        if (a->isEnabled()) enabled.insert(row.name);
    }
    EXPECT_EQ(enabled, WorkingItems);

    // Exactly one house item is checked, whichever is chosen.
    for (const char* item : {"mnuHouseMorinus", "mnuHouseEqual"}) {
        shell.Trigger(item);
        int checked = 0;
        for (const MenuRow& row : MainMenuTree()) {
            if (row.group == "house" && shell.action(row.name)->isChecked()) ++checked;
        }
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(shell.action(item)->isChecked());
    }
}

TEST(MainWindow, CaptionClockAndTheOnceAMinuteRecast) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    // 03:31:00 UT is 10:31:00 P.M. local. Zero seconds make this tick a minute boundary, so the
    // chart is recast as well as the caption being updated.
    shell.clock.now = {2026, 12, 14, 3, 31, 0};
    shell.window->RunClockTick();
    EXPECT_EQ(shell.window->windowTitle().toStdString(),
              "Ann Smith TALVORIN (Tropical zodiac) - 13 Dec 2026     10:31:00 PM");
    // TimeHHMM packs hours and minutes as hh.mm, so 10:31 reads 10.31.
    EXPECT_FLOAT_EQ(shell.state().Chart.Moment.TimeHHMM, 10.31f);

    shell.clock.now = {2026, 12, 14, 3, 32, 1};  // not on the minute: no recast
    shell.window->RunClockTick();
    EXPECT_FLOAT_EQ(shell.state().Chart.Moment.TimeHHMM, 10.31f);
    EXPECT_TRUE(shell.window->windowTitle().endsWith("10:32:01 PM"));

    // The caption follows the regional time pattern. The recast decision does not depend on which
    // separator the pattern uses.
    shell.regional.timePattern = "HH.mm.ss";  // points as separators recast as well
    shell.clock.now = {2026, 12, 14, 3, 33, 0};
    shell.window->RunClockTick();
    EXPECT_FLOAT_EQ(shell.state().Chart.Moment.TimeHHMM, 10.33f);

    // Triggering the checked item unchecks it and stops the running clock.
    shell.Trigger("mnuElectionsRunning");  // the clock stops: the caption runs on, no recast
    EXPECT_FALSE(shell.action("mnuElectionsRunning")->isChecked());
    shell.clock.now = {2026, 12, 14, 3, 34, 0};
    shell.window->RunClockTick();
    // With the pattern "HH.mm.ss", 03:34 UT shows as 22.34.00 in 24-hour form.
    EXPECT_TRUE(shell.window->windowTitle().endsWith("22.34.00"));
    EXPECT_FLOAT_EQ(shell.state().Chart.Moment.TimeHHMM, 10.33f);
}

TEST(MainWindow, RunningClockIsTheUniversalTimeAtTheHomePlace) {
    // At 04:09 UT on 4 July it is 12:09 A.M. daylight time in New York: with the home zone set,
    // the present is cast there; with only option 18 (zone 5) it is 11:09 P.M. the day before.
    struct Case {
        const char* settings;
        int day, hour, pm;
        float zone;
    } cases[] = {
        {"HomeZone=America/New_York\r\n", 4, 12, 0, 4},
        {"", 3, 11, 1, 5},
    };
    // Declared outside the loop so it outlives every Shell that points at it through
    // services.zones.
    const QtZoneRules zones;
    for (const Case& c : cases) {
        Shell shell;
        // This must be set before Load, because the present moment is cast during start-up.
        shell.services.zones = &zones;
        shell.clock.now = {2026, 7, 4, 4, 9, 0};
        shell.program.Write("TALVORIN.INI", c.settings);
        ASSERT_TRUE(shell.Load());
        const ApplicationState& s = shell.state();
        SCOPED_TRACE(c.settings);
        EXPECT_EQ(s.Entered.Day, c.day);
        EXPECT_EQ(s.Entered.Hour, c.hour);
        EXPECT_EQ(s.Entered.Minute, 9);
        EXPECT_EQ(s.Entered.PmFlag, c.pm);
        EXPECT_EQ(s.Entered.Zone, c.zone);
        EXPECT_EQ(s.Chart.Moment.Zone, c.zone);
        EXPECT_EQ(s.Chart.Moment.Day, c.day);
        shell.window->RunClockTick();
        // The caption's clock uses the same zone as the cast: 04:09 UT shows as 12:09 A.M. under
        // zone 4 and as 11:09 P.M. under zone 5.
        EXPECT_TRUE(shell.window->windowTitle().endsWith(c.pm ? "11:09:00 PM" : "12:09:00 AM"))
            << shell.window->windowTitle().toStdString();
    }
}

TEST(MainWindow, TimeStepsStopTheClockAndRecastTheElectionData) {
    struct Case {
        const char* item;
        // Only the date and time vary between cases. The place, the zone and the event text are
        // fixed by the moment lambda.
        EnteredMoment from;  // year, month, day, hour, minute, pm set below
        int year, month, day, hour, minute, pm;
    };
    auto moment = [](int y, int mo, int d, int h, int mi, int pm) {
        EnteredMoment m;
        m.Year = y;
        m.Month = mo;
        m.Day = d;
        m.Hour = h;
        m.Minute = mi;
        // Hour 12 with PmFlag false is midnight: stepping one minute back from 12:00 A.M. on 1
        // March lands on 11:59 P.M. of the day before.
        m.PmFlag = pm == 1;
        m.LongitudeDegrees = 74;
        m.LatitudeDegrees = 40;
        m.LatitudeMinutes = 43;
        m.Zone = 5;
        m.EventText = "Opening";
        return m;
    };
    // The cases cross a year end, a leap February (2024 to the 29th), a century year that is not
    // leap (2100 to the 28th) and noon. In the last case 12:05 A.M. moves back ten minutes to
    // 11:55 P.M. on the previous day.
    const Case cases[] = {
        {"mnuUpdateAddMinute", moment(2024, 12, 31, 11, 59, 1), 2025, 1, 1, 12, 0, 0},
        {"mnuUpdateSubMinute", moment(2024, 3, 1, 12, 0, 0), 2024, 2, 29, 11, 59, 1},
        {"mnuUpdateSubMinute", moment(2100, 3, 1, 12, 0, 0), 2100, 2, 28, 11, 59, 1},
        {"mnuUpdateSubDay", moment(2023, 3, 1, 9, 0, 0), 2023, 2, 28, 9, 0, 0},
        {"mnuUpdateAddMultHour", moment(2024, 6, 1, 11, 0, 0), 2024, 6, 1, 1, 0, 1},
        {"mnuUpdateSubMultMinute", moment(2024, 6, 1, 12, 5, 0), 2024, 5, 31, 11, 55, 1},
    };
    Shell shell;
    shell.program.SetOption(13, "2.5");  // two hours: halves round to even
    ASSERT_TRUE(shell.Load());
    for (const Case& c : cases) {
        // The clock is turned on again before every step, so each case checks on its own that a
        // step stops it.
        shell.state().Choices.ClockRunning = true;
        shell.state().Entered = c.from;
        shell.Trigger(c.item);
        const EnteredMoment& e = shell.state().Entered;
        EXPECT_EQ(e.Year, c.year) << c.item;
        EXPECT_EQ(e.Month, c.month) << c.item;
        EXPECT_EQ(e.Day, c.day) << c.item;
        EXPECT_EQ(e.Hour, c.hour) << c.item;
        EXPECT_EQ(e.Minute, c.minute) << c.item;
        EXPECT_EQ(e.PmFlag, c.pm == 1) << c.item;
        EXPECT_FALSE(shell.action("mnuElectionsRunning")->isChecked()) << c.item;
        const ChartMoment& cast = shell.state().Chart.Moment;
        EXPECT_EQ(cast.Year, c.year) << c.item;
        EXPECT_EQ(cast.Day, c.day) << c.item;
        EXPECT_EQ(cast.AmPm, c.pm == 1 ? "P.M." : "A.M.") << c.item;
        // A step casts the entered data as an election chart, so the caption becomes the event
        // text followed by " - election chart".
        EXPECT_EQ(shell.state().Chart.ChartCaption, "Opening - election chart");
    }
    EXPECT_TRUE(shell.messages.shown.empty());

    // The file is rewritten, but the options already loaded are not reread. The value the step
    // uses is therefore set in Options as well.
    shell.program.SetOption(14, "0");  // zero steps: nothing moves
    shell.state().Options[14] = 0;
    const EnteredMoment before = shell.state().Entered;
    shell.Trigger("mnuUpdateSubMultHour");
    EXPECT_EQ(shell.state().Entered.Hour, before.Hour);
    EXPECT_EQ(shell.state().Entered.Day, before.Day);
}

TEST(MainWindow, ARefusedCastKeepsTheChartAndTheStepsChange) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    ApplicationState& s = shell.state();
    const float castTime = s.Chart.Moment.TimeHHMM;
    // Changes the orb file so the test can see whether a cast happened, because a cast that goes
    // through makes NATAL.ORB current again.
    s.CurrentOrbFile = shell.program.file("OTHER.ORB");  // as chosen with "Select new orb file"

    // The tick below falls on a minute boundary, so it attempts a recast. The out-of-range
    // latitude makes it show a warning and leave the earlier chart in place.
    s.Options[22] = 70;  // the home place beyond 66 degrees: the running clock's cast is refused
    shell.clock.now = {2026, 12, 14, 3, 31, 0};
    shell.window->RunClockTick();
    ASSERT_EQ(shell.messages.shown.size(), 1u);
    EXPECT_EQ(shell.messages.shown[0].title, "Warning!");
    EXPECT_FLOAT_EQ(s.Chart.Moment.TimeHHMM, castTime);
    EXPECT_EQ(s.CurrentOrbFile, shell.program.file("OTHER.ORB")) << "nothing was cast";

    s.Entered.LatitudeDegrees = 70;  // the election data too: the step is kept, the chart stays
    const int hour = s.Entered.Hour;
    shell.Trigger("mnuUpdateAddHour");
    EXPECT_EQ(shell.messages.shown.size(), 2u);
    // The hour moves on a 12-hour dial: hour 10 becomes 11 and hour 12 becomes 1. The step stays
    // in place even though its cast is refused.
    EXPECT_EQ(s.Entered.Hour, hour % 12 + 1);
    EXPECT_FLOAT_EQ(s.Chart.Moment.TimeHHMM, castTime);
    EXPECT_EQ(s.Chart.ChartCaption, "Now");

    s.Entered.LatitudeDegrees = 40;  // a cast that goes through makes NATAL.ORB current again
    shell.Trigger("mnuUpdateSubHour");
    EXPECT_EQ(s.Entered.Hour, hour);
    EXPECT_EQ(s.CurrentOrbFile, shell.program.file("NATAL.ORB"));
    // The successful cast after the refusal is captioned from "Now", the event text that start-up
    // left in place.
    EXPECT_EQ(s.Chart.ChartCaption, "Now - election chart");
}

// A chart outside the accurate span and Chiron's tables says so in the status line, which is
// there only while a chart has notes.
TEST(MainWindow, ChartNotesInTheStatusLine) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    // The status bar can be missing as well as hidden, so both cases are accepted before any chart
    // carries notes.
    auto statusLine = [&shell] { return shell.window->findChild<QStatusBar*>(); };
    EXPECT_TRUE(statusLine() == nullptr || !statusLine()->isVisible());

    ApplicationState& s = shell.state();
    s.Entered.Year = 1700;
    // Stepping a day from the year 1700 casts a chart outside the accurate span and without
    // Chiron's position, so both notes appear.
    shell.Trigger("mnuUpdateAddDay");
    ASSERT_TRUE(s.Chart.OutsideAccurateSpan);
    ASSERT_NE(statusLine(), nullptr);
    EXPECT_TRUE(statusLine()->isVisible());
    auto* notes = statusLine()->findChild<QLabel*>("chartNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text().toStdString(), std::string(ChironUnknownNote) + "\n" + OutsideSpanNote);
    // Each note is read whole in the window's width, not cut at its edge.
    QApplication::processEvents();
    for (const QString& line : notes->text().split('\n'))
        EXPECT_LE(notes->fontMetrics().horizontalAdvance(line), notes->width())
            << line.toStdString();

    s.Entered.Year = 2026;
    // A date inside the span removes both notes, and the status line hides again.
    shell.Trigger("mnuUpdateAddDay");
    EXPECT_TRUE(s.Chart.ChironKnown);
    EXPECT_FALSE(statusLine()->isVisible());
}

TEST(MainWindow, HouseHelioDeclinationAndWheelStyle) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    shell.Trigger("mnuHouseCampanus");
    // The Campanus item sets house code 'C' and takes the check mark from Koch.
    EXPECT_EQ(shell.state().Chart.HouseSystemCode, 'C');
    EXPECT_TRUE(shell.action("mnuHouseCampanus")->isChecked());
    EXPECT_FALSE(shell.action("mnuHouseKoch")->isChecked());

    shell.Trigger("mnuHelioChart");
    EXPECT_TRUE(shell.action("mnuHelioChart")->isChecked());
    EXPECT_TRUE(shell.state().Chart.HelioChart);
    shell.Trigger("mnuDeclinationChart");
    EXPECT_TRUE(shell.state().Chart.DeclinationChart);
    // A second trigger of each checkable item turns its chart kind off again.
    shell.Trigger("mnuHelioChart");
    shell.Trigger("mnuDeclinationChart");
    EXPECT_FALSE(shell.state().Chart.HelioChart);
    EXPECT_FALSE(shell.state().Chart.DeclinationChart);

    shell.Trigger("mnuCTEuropean");
    // TypeChart holds the wheel style: 1 for the European item, 0 for the American one.
    EXPECT_EQ(shell.state().Settings.TypeChart, 1);
    EXPECT_TRUE(shell.action("mnuCTEuropean")->isChecked());
    EXPECT_FALSE(shell.action("mnuCTAmerican")->isChecked());
    shell.Trigger("mnuCTAmerican");
    EXPECT_EQ(shell.state().Settings.TypeChart, 0);
    EXPECT_FALSE(shell.action("mnuCTEuropean")->isChecked());
}

TEST(MainWindow, AspectWindowOpensAfreshAndTheNextCastClosesIt) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    shell.Trigger("mnuAspects");
    ASSERT_TRUE(shell.window->aspectWindow().IsOpen());
    EXPECT_FALSE(shell.window->aspectWindow().Window()->ListText().isEmpty());
    // The aspect list uses the orbs loaded from NATAL.ORB at start-up.
    EXPECT_NE(shell.state().Orbs[1], 0.0f) << "the orbs of NATAL.ORB";
    shell.Trigger("mnuUpdateAddHour");
    // Any new cast closes the aspect window, so an open list never shows a chart that is no longer
    // current.
    EXPECT_FALSE(shell.window->aspectWindow().IsOpen());
}

TEST(MainWindow, PrintAsksFullOrHalfPageAndLeavesTheWindowNormal) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    shell.messages.shown.clear();
    // With no queued answer, the recording message box answers Cancel, so nothing is printed.
    shell.Trigger("mnuPrintChartwheel");  // the default answer: Cancel
    ASSERT_EQ(shell.messages.shown.size(), 1u);
    const Message& question = shell.messages.shown[0];
    EXPECT_EQ(question.text,
              "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.");
    EXPECT_EQ(question.title, "Full page or half page chartwheel");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_TRUE(shell.printer.documents.empty());
    EXPECT_FALSE(shell.window->isMaximized());

    // Yes chooses the full page. The document is named after the chart caption, and the page
    // carries the caption's second line.
    shell.messages.answers = {Messages::Answer::Yes};
    shell.Trigger("mnuPrintChartwheel");
    ASSERT_EQ(shell.printer.documents.size(), 1u);
    EXPECT_EQ(shell.printer.documents[0], "Now");
    const auto texts = shell.printedPage.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const RecordedPrimitive& t) {
        return t.text == shell.state().Chart.CaptionLines[1];
    }));
    EXPECT_FALSE(shell.window->isMaximized());

    // A failure at the end of the job is told, not taken for success.
    shell.printer.endMessage = Message{"The pages could not be sent.", "Warning!"};
    shell.messages.answers = {Messages::Answer::No};
    shell.messages.shown.clear();
    shell.Trigger("mnuPrintChartwheel");
    // No chooses the half page, which the printer records as one picture. Afterwards the wheel is
    // back on its normal background.
    EXPECT_EQ(shell.printer.pictures.size(), 1u);
    EXPECT_FALSE(shell.window->wheelView()->WhiteBackground());
    EXPECT_FALSE(shell.window->isMaximized());
    ASSERT_EQ(shell.messages.shown.size(), 2u);
    EXPECT_EQ(shell.messages.shown[1].text, "The pages could not be sent.");
}

TEST(MainWindow, EscIsSwallowedAndGivesTheWheelTheFocus) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    QWidget other;
    other.show();
    // Another window is made active first, so the test can show that Esc brings the main window
    // back to the front.
    QApplication::setActiveWindow(&other);
    QTest::keyClick(shell.window.get(), Qt::Key_Escape);
    // Activation goes through the window system, so the test waits up to two seconds for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(shell.window.get(), 2000));
    EXPECT_EQ(shell.window->focusWidget(), shell.window->wheelView());
    EXPECT_TRUE(shell.window->isVisible()) << "Esc does not close the window";
}

TEST(MainWindow, ExitWritesTheSettingsAndRemovesTheFont) {
    Shell shell;
    shell.program.Write("TALVORIN.INI", "TypeChart= 1\r\nFontSize= 12.5\r\n");
    ASSERT_TRUE(shell.Load());
    // The European style comes from TypeChart= 1 in the settings file, read during start-up.
    EXPECT_TRUE(shell.action("mnuCTEuropean")->isChecked());  // from the settings file
    shell.window->resize(1000, 800);
    shell.Trigger("mnuFileExit");
    EXPECT_TRUE(shell.app->exited());
    EXPECT_TRUE(shell.fonts.registered.empty());
    const std::vector<std::string> lines =
        SplitLines(ReadWholeFile(shell.program.file("TALVORIN.INI")).content);
    // The settings file is rewritten in a fixed order of ten lines, header first. The values given
    // at start-up come back in their own slots.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "[Talvorin] - Do NOT change the order of these variables.");
    EXPECT_EQ(lines[1], "FontSize= 12.5");
    EXPECT_EQ(lines[9], "TypeChart= 1");
    // The drawing area is the window less its menu bar: wider than high.
    const QSize area = shell.window->wheelView()->size();
    const int expectedScale =
        static_cast<int>(std::nearbyint(225.0 * area.width() / area.height()));
    EXPECT_EQ(lines[8], "StartScale= " + std::to_string(expectedScale));
    // The font log records a removal as "-" followed by the path, and the registered font must be
    // removed exactly once.
    EXPECT_EQ(std::count(shell.fonts.log.begin(), shell.fonts.log.end(),
                         "-" + shell.program.file("dazedo.ttf")),
              1);
}

TEST(MainWindow, ASecondCopyWarnsAndEndsWithoutTouchingAnyFile) {
    Shell shell;
    shell.instance.anotherCopyRunning = true;
    // Finding another copy ends start-up with false, before any font is registered.
    EXPECT_FALSE(shell.Load());
    ASSERT_EQ(shell.messages.shown.size(), 1u);
    EXPECT_EQ(shell.messages.shown[0],
              (Message{"TALVORIN is already running. For your protection you cannot have more "
                       "than one copy of TALVORIN running at a time.",
                       "WARNING!", MessageIcon::Critical}));
    EXPECT_FALSE(shell.window->isVisible());
    EXPECT_TRUE(shell.fonts.log.empty());
    // Ending the program after a refused start-up writes no settings file.
    shell.window->ExitProgram();
    EXPECT_FALSE(fs::exists(shell.program.file("TALVORIN.INI")));
}

TEST(MainWindow, AProgramFileThatCannotBeReadEndsStartUpWithItsMessage) {
    // Each entry breaks one program file in a different way: a non-numeric field, a folder in
    // place of the file, or a file that is missing altogether.
    const std::pair<const char*, const char*> damages[] = {
        {"RADIUS.DAT", "12, 14, x7\r\n"},
        {"CHIRON.DAT", ""},  // replaced by a folder below: unreadable
        {"OPTIONS.OPT", nullptr},
    };
    for (const auto& [name, content] : damages) {
        Shell shell;
        fs::remove(shell.program.file(name));
        // Content is written only for RADIUS.DAT. The other non-null entry becomes a folder, and a
        // null entry leaves the file deleted.
        if (content != nullptr && std::string(name) == "RADIUS.DAT") {
            shell.program.Write(name, content);
        } else if (content != nullptr) {
            fs::create_directory(shell.program.file(name));
        }
        EXPECT_FALSE(shell.Load()) << name;
        ASSERT_EQ(shell.messages.shown.size(), 1u) << name;
        // The message must name the damaged file, so the user can tell which one failed.
        EXPECT_NE(shell.messages.shown[0].text.find(name), std::string::npos)
            << shell.messages.shown[0].text;
        EXPECT_EQ(shell.messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_FALSE(shell.window->isVisible());
        EXPECT_FALSE(shell.window->clockTimer().isActive());
        // A font registered before the failure must be removed again, leaving the registered list
        // empty.
        EXPECT_TRUE(shell.fonts.registered.empty()) << "the font is removed again";
        EXPECT_FALSE(fs::exists(shell.program.file("TALVORIN.INI"))) << name;
    }
}

// Ends the test process if the guarded code has not returned in time: a start-up that waits on a
// pipe for ever fails the suite instead of hanging it.
class HangGuard {
  public:
    explicit HangGuard(const char* what) {
        // The watchdog captures this, and a mutex cannot be moved, so a guard stays where it was
        // built.
        watchdog_ = std::thread([this, what] {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wakeups. It also covers a finish that is
            // notified before the watchdog starts waiting.
            if (!done_.wait_for(lock, std::chrono::seconds(30), [this] { return finished_; })) {
                std::fprintf(stderr, "still waiting after 30 s: %s\n", what);
                // std::_Exit ends the process without running destructors or exit handlers, so it
                // does not wait on the blocked main thread.
                std::_Exit(1);
            }
        });
    }
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            // finished_ is set under the lock before the notify, so the watchdog's predicate is
            // sure to see it.
            finished_ = true;
        }
        done_.notify_one();
        watchdog_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watchdog_;
};

TEST(MainWindow, APipeInPlaceOfAProgramFileIsNamedNotWaitedOn) {
    const struct {
        const char* name;
        // false means Load must fail with a message naming the pipe. true means start-up goes on
        // without that file.
        bool starts;  // the settings and the user's name fall back quietly
    } files[] = {{"OPTIONS.OPT", false},
                 {"HCDATA.DAT", false},
                 {"CHIRON.DAT", false},
                 {"TALVORIN.INI", true},
                 {"dazedo.ttf", true}};
    for (const auto& f : files) {
        Shell shell;
        fs::remove(shell.program.file(f.name));
        // Opening a named pipe for reading blocks until a writer appears. A start-up that opens it
        // that way would wait for ever, and the guard below turns that into a failed run.
        ASSERT_EQ(::mkfifo(shell.program.file(f.name).c_str(), 0600), 0);
        // Declared after the Shell, so it is destroyed first: it covers Load and the checks, but
        // not the Shell's exit.
        HangGuard guard(f.name);
        EXPECT_EQ(shell.Load(), f.starts) << f.name;
        if (!f.starts) {
            ASSERT_EQ(shell.messages.shown.size(), 1u) << f.name;
            EXPECT_NE(
                shell.messages.shown[0].text.find(std::string(f.name) + " is a pipe, not a file"),
                std::string::npos)
                << shell.messages.shown[0].text;
        }
    }
}

TEST(MainWindow, StartUpRemovesTheTemporariesOfAKilledWrite) {
    Shell shell;
    // Leftovers of an interrupted atomic write: each name is a file the program writes, followed
    // by a temporary suffix.
    for (const char* name : {"TALVORIN.INI.tmp4242", "OPTIONS.OPT.tmpQx7Lm2Za", "NATAL.ORB.tmp1"}) {
        shell.program.Write(name, "half a file");
    }
    ASSERT_TRUE(shell.Load());
    EXPECT_FALSE(fs::exists(shell.program.file("TALVORIN.INI.tmp4242")));
    EXPECT_FALSE(fs::exists(shell.program.file("OPTIONS.OPT.tmpQx7Lm2Za")));
    // Temporaries are removed only for files the program writes itself. Anything else in the
    // folder is left alone.
    EXPECT_TRUE(fs::exists(shell.program.file("NATAL.ORB.tmp1")))
        << "not a file the program writes";
}

TEST(MainWindow, AHomePlaceThatIsNoPlaceIsRefusedAtStartUp) {
    // Option 19 gets a huge negative number and option 22 an impossible latitude. Both are refused
    // as input, and start-up still finishes.
    for (const auto& [option, value] : {std::pair{19, "-9E99"}, std::pair{22, "-500"}}) {
        Shell shell;
        shell.program.SetOption(option, value);
        shell.program.SetOption(27, "7");  // Meridian: no latitude limit to catch -500 first
        ASSERT_TRUE(shell.Load());
        ASSERT_EQ(shell.messages.shown.size(), 1u) << option;
        EXPECT_EQ(shell.messages.shown[0].text,
                  "Error in natal input data section. Please correct.");
        // RamcDegrees stays at its initial zero because no chart was cast from the bad home place.
        EXPECT_EQ(shell.state().Chart.RamcDegrees, 0) << "no chart was cast";
    }
}

TEST(MainWindow, TitleWindowWhenOption48IsOne) {
    Shell shell;
    shell.program.SetOption(48, "1");
    ASSERT_TRUE(shell.Load());
    // Option 48 set to "1" runs the title window once, through the Shell's modal runner.
    EXPECT_EQ(shell.titleWindowsShown, 1);

    // The real window, modal, closed by its button.
    TitleWindow title;
    QString caption;
    // With a zero delay the timer fires as soon as the dialog's modal loop handles events, when
    // the shown dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<TitleWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        caption = shown->windowTitle();
        EXPECT_EQ(shown->continueButton()->text(), "CONTINUE");
        shown->continueButton()->click();
    });
    // Clicking the button accepts the dialog, so exec returns Accepted.
    EXPECT_EQ(title.exec(), QDialog::Accepted);
    EXPECT_EQ(caption, "TALVORIN");
    const QString labels = [&] {
        QString all;
        for (const QLabel* label : title.findChildren<QLabel*>()) all += label->text() + "\n";
        return all;
    }();
    EXPECT_TRUE(labels.contains("TALVORIN\n"));
    EXPECT_TRUE(labels.contains("Version 2.30\n"));
}

// What talvorin-cli report prints for the same chart, from the same program folder.
std::string CliReport(const std::string& folder, const QStringList& words) {
    QProcess cli;
    // The first word chooses the report command. --folder points the CLI at the same program
    // folder copy, so both sides read the same data files.
    cli.start(
        QString(TALVORIN_PROGRAM_DIR) + "/talvorin-cli",
        QStringList{"report"} + words + QStringList{"--folder", QString::fromStdString(folder)});
    // Waits up to 60 seconds. A non-zero exit code prints the CLI's error output with the failure.
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput().toStdString();
}

// The data window shows byte for byte the lines the command line prints, for every report item.
TEST(MainWindow, ReportItemsShowWhatTheCommandLinePrints) {
    struct Chart {
        EnteredMoment entered;
        QStringList words;
    };
    // The twelve fields, in order: month, day, year, hour, minute, P.M. flag, longitude degrees
    // and minutes, latitude degrees and minutes, west flag, south flag.
    const auto moment = [](std::array<int, 12> fields, float zone, const char* event) {
        EnteredMoment m;
        m.Month = fields[0], m.Day = fields[1], m.Year = fields[2];
        m.Hour = fields[3], m.Minute = fields[4], m.PmFlag = fields[5] != 0;
        m.LongitudeDegrees = fields[6], m.LongitudeMinutes = fields[7];
        m.LatitudeDegrees = fields[8], m.LatitudeMinutes = fields[9];
        m.WestFlag = fields[10] != 0, m.SouthFlag = fields[11] != 0;
        m.Zone = zone;
        m.EventText = event;
        return m;
    };
    // The CLI words give the same charts in 24-hour time: 10:30 P.M. becomes 22:30 and 4:50 P.M.
    // becomes 16:50. The west, east and south flags become the w, e and s in the coordinates.
    const Chart charts[] = {
        {moment({12, 5, 2026, 10, 30, 1, 74, 0, 40, 43, 1, 0}, 5, "Wedding"),
         {"--date", "2026-12-05", "--time", "22:30", "--zone", "5", "--lon", "74w00", "--lat",
          "40n43", "--event", "Wedding"}},
        {moment({3, 10, 2026, 4, 50, 1, 77, 13, 28, 36, 0, 0}, -5.5f, "Shop opening"),
         {"--date", "2026-03-10", "--time", "16:50", "--zone", "-5.5", "--lon", "77e13", "--lat",
          "28n36", "--event", "Shop opening"}},
        {moment({7, 14, 2026, 9, 45, 1, 0, 0, 33, 55, 0, 1}, 0, "Lost ring"),
         {"--date", "2026-07-14", "--time", "21:45", "--zone", "0", "--lon", "0e00", "--lat",
          "33s55", "--event", "Lost ring"}},
    };
    const std::pair<const char*, const char*> reports[] = {{"mnuDazedoBasics", "basics"},
                                                           {"mnuDazedoAlmutens", "almutens"},
                                                           {"mnuDazedoOtherDegrees", "other"},
                                                           {"mnuDataCosmodynes", "cosmodynes"}};
    Shell shell;
    ASSERT_TRUE(shell.Load());
    int buffered = 0;
    for (const Chart& chart : charts) {
        // The clock is stopped so no tick recasts the present moment over the chart being
        // compared. Placidus ('P') is fixed for both sides.
        shell.state().Choices.ClockRunning = false;
        shell.state().Choices.HouseSystemCode = 'P';
        shell.state().Entered = chart.entered;
        // Casts the entered data directly, with no time step and no menu item.
        shell.window->RecastAndRepaint();
        for (const auto& [item, name] : reports) {
            shell.Trigger(item);
            DataWindow* data = shell.window->dataWindow();
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->isVisible());
            // The window's last line is the buffer's empty slot: the text ends with a line end.
            const std::string shown = data->reportText()->toPlainText().toStdString();
            // Both sides must agree byte for byte, line endings included, for three charts times
            // four reports.
            EXPECT_EQ(shown, CliReport(shell.program.folder(), QStringList{name} + chart.words))
                << name << " " << chart.entered.EventText;
            // The data buffer keeps adding reports: after each one its count equals the sum of all
            // reports shown so far.
            buffered += shell.state().Buffers.CurrentReportCount();
            EXPECT_EQ(shell.state().Buffers.DataBufferCount(), buffered);  // every report kept
        }
    }
    EXPECT_TRUE(shell.messages.shown.empty());
    // The data window's title is the TitlePrefix followed by "Data".
    EXPECT_EQ(shell.window->dataWindow()->windowTitle().toStdString(),
              "Ann Smith TALVORIN (Tropical zodiac) - Data");
}

// Ctrl+E opens the election finder; a found moment cast from it stops the running clock and
// becomes the election data at the search's place.
TEST(MainWindow, FindElectionOpensTheFinderAndCastsAFoundMoment) {
    Shell shell;
    ASSERT_TRUE(shell.Load());
    ASSERT_EQ(shell.action("mnuElectFind")->shortcut(), QKeySequence("Ctrl+E"));
    shell.Trigger("mnuElectFind");
    ASSERT_NE(shell.window->electionFinder(), nullptr);
    EXPECT_TRUE(shell.window->electionFinder()->isVisible());

    // The clock is turned on again so the test can show that casting a found moment stops it.
    shell.state().Choices.ClockRunning = true;
    EnteredMoment place;
    place.LongitudeDegrees = 77;
    place.WestFlag = false;
    place.LatitudeDegrees = 28;
    place.Zone = -5.5f;
    // The found moment 20:20 becomes hour 8 with the P.M. flag set. The place, the longitude
    // included, is taken from the moment passed as the search's place.
    shell.window->CastElectedMoment(*ParseIsoMoment("2027-03-16T20:20"), place);
    EXPECT_FALSE(shell.state().Choices.ClockRunning);
    EXPECT_FALSE(shell.action("mnuElectionsRunning")->isChecked());
    const EnteredMoment& e = shell.state().Entered;
    EXPECT_EQ(std::tie(e.Year, e.Month, e.Day, e.Hour, e.Minute, e.PmFlag),
              std::make_tuple(2027, 3, 16, 8, 20, 1));
    EXPECT_EQ(e.LongitudeDegrees, 77);
    EXPECT_EQ(shell.state().Chart.Moment.Day, 16);
    EXPECT_EQ(shell.state().Chart.Moment.AmPm, "P.M.");
}

}  // namespace
}  // namespace talvorin
