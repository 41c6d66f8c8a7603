/*
 * Drives the chart data dialog through real Qt widgets, typing keys and clicking as a user would.
 * A fixture casts a New York chart first, then opens a fresh dialog over references to the entered
 * moment, chart choices, chart, casting context and a recording message sink, optionally with zone
 * rules and an atlas. The tests cover the focus order and captions, how the boxes fill on opening,
 * hour folding, key filtering, selection on focus, and the zone sign. They also cover refusals on
 * OK with their messages and focus, Cancel, Midheaven stepping, New Angles, and the place search
 * with date-driven time zones and skipped clock times.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/chart_data_check.h"
#include "dialogs/qt/chart_data_dialog.h"
#include "dialogs/qt/place_search_dialog.h"
#include "engine/cast_chart.h"
#include "platform/qt/qt_zone_rules.h"
#include "platform/recording_services.h"

// Lets gtest print a QString in failure output as quoted text; it sits in the global namespace,
// where QString lives, so argument-dependent lookup finds it.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace talvorin {
namespace {

// The dialog writes into `entered` and `chart`, as the OK and New Angles tests show, so tests read
// results straight from these members.
class ChartDataDialogTest : public ::testing::Test {
  protected:
    // The chart is cast before any dialog opens, because the angle labels read it. ClockRunning is
    // set afterwards so that each test can see opening the dialog clear it.
    ChartDataDialogTest() {
        // Christmas night 2026 in New York, cast.
        entered.EventText = "Launch";
        entered.Month = 12, entered.Day = 25, entered.Year = 2026;
        entered.Hour = 9, entered.Minute = 15, entered.PmFlag = true;
        entered.Zone = 5, entered.LongitudeDegrees = 74, entered.WestFlag = true;
        entered.LatitudeDegrees = 40, entered.LatitudeMinutes = 43;
        CastChart(choices, entered, casting, chart);
        choices.ClockRunning = true;
    }

    // Replacing the unique_ptr destroys the previous dialog, so table tests can reopen with new
    // settings. Showing it gives focus and visibility checks a real window.
    ChartDataDialog& Open(const ZoneRules* zones = nullptr, const Atlas* atlas = nullptr) {
        dialog = std::make_unique<ChartDataDialog>(
            ChartDataContext{entered, choices, chart, casting, messages, zones, atlas});
        dialog->show();
        return *dialog;
    }
    template <typename W = QLineEdit>
    W* Find(const char* name) {
        W* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Replaces a box's text by typing, as a user who selected it all would.
    void Type(const char* box, const QString& keys) {
        // A key click on an empty string sends nothing, so an empty replacement is typed as
        // Backspace over the selection.
        QLineEdit* edit = Find(box);
        edit->selectAll();
        if (keys.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }
    // Clicks near the left edge, where a radio button has its circle.
    void Click(const char* name) {
        QAbstractButton* b = Find<QAbstractButton>(name);
        // Clicks with a real mouse press and release, so the button reacts as it would to a user
        // rather than through a direct call.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    QString Text(const char* box) { return Find(box)->text(); }
    QString LabelText(const char* name) { return Find<QLabel>(name)->text(); }
    // The message texts in the order they were shown, so tests can check both which refusals
    // appeared and their order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Message& m : messages.shown) texts.push_back(m.text);
        return texts;
    }

    // One set of data tables, built on first use and kept for every test in the run.
    static DataTables& Tables() {
        static DataTables tables;
        return tables;
    }
    ProgramOptions options;
    RegionalSettings regional;
    // Uses `options`, `regional` and the shared tables, which are declared or built before it,
    // together with a default local time.
    CastContext casting{options, regional, Tables(), LocalDateTime{}, "."};
    EnteredMoment entered;
    ChartChoices choices;
    ChartState chart;
    RecordingMessages messages;
    // Declared last, so it is destroyed first, before the members the dialog writes into.
    std::unique_ptr<ChartDataDialog> dialog;
};

// Walks the focus chain from the event box, skipping widgets that never take focus such as labels
// and group boxes, and compares the first 24 focusable widgets with the expected order.
TEST_F(ChartDataDialogTest, ShowsItsControlsInTabOrderWithTheirCaptions) {
    ChartDataDialog& d = Open();
    EXPECT_EQ(d.windowTitle(), "Election Data");
    const std::vector<std::string> order = {
        "txtEvent", "txtMonth",      "txtDay",     "txtYear",    "txtBirthHour", "txtBirthMinute",
        "txtTZ",    "cboZoneChoice", "txtLongDeg", "txtLongMin", "txtLatDeg",    "txtLatMin",
        "optAM",    "optPM",         "optEast",    "optWest",    "optNorth",     "optSouth",
        "cmdOK",    "cmdCancel",     "Command4",   "Command2",   "Command3",     "cmdPlace"};
    std::vector<std::string> walked;
    QWidget* w = Find<QWidget>("txtEvent");
    for (std::size_t i = 0; i < order.size(); ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        walked.push_back(w->objectName().toStdString());
    }
    EXPECT_EQ(walked, order);

    const std::pair<const char*, const char*> captions[] = {{"lblEvent", "Event"},
                                                            {"lblMonth", "Birth Month"},
                                                            {"lblDay", "Birth Day"},
                                                            {"lblYear", "Birth Year"},
                                                            {"lblBirthHour", "Birth Hour"},
                                                            {"lblBirthMinute", "Birth Minute"},
                                                            {"lblBirthTZ", "Time Zone . . ."},
                                                            {"lblLongDeg", "Long Degrees"},
                                                            {"lblLongMin", "Long Minutes"},
                                                            {"lblLatDeg", "Lat Degrees"},
                                                            {"lblLatMin", "Lat Minutes"},
                                                            {"Label2", "Asc"},
                                                            {"Label1", "MC"}};
    for (auto [name, caption] : captions) EXPECT_EQ(LabelText(name), caption) << name;
    const std::pair<const char*, const char*> buttons[] = {
        {"optAM", "AM"},   {"optPM", "PM"},         {"optEast", "E"},
        {"optWest", "W"},  {"optNorth", "N"},       {"optSouth", "S"},
        {"cmdOK", "OK"},   {"cmdCancel", "Cancel"}, {"Command4", "New Angles"},
        {"Command2", "+"}, {"Command3", "-"},       {"cmdPlace", "Place\u2026"}};
    for (auto [name, caption] : buttons) {
        EXPECT_EQ(Find<QAbstractButton>(name)->text(), caption) << name;
    }
    // The radio pairs sit in group boxes, whose "title" property carries the group caption.
    EXPECT_EQ(Find<QAbstractButton>("optAM")->parentWidget()->property("title"), "Am/Pm");
    EXPECT_EQ(Find<QAbstractButton>("optEast")->parentWidget()->property("title"), "Ea/We");
    EXPECT_EQ(Find<QAbstractButton>("optSouth")->parentWidget()->property("title"), "No/So");
}

// An east zone of -5.5 with South opens as "-5.5" with E and S checked. The MC and Asc labels show
// the cast chart's values, and Label4 shows the typed time as 09:15 PM.
TEST_F(ChartDataDialogTest, OpensWithTheElectionDataAndStopsTheClock) {
    entered.Zone = -5.5f, entered.WestFlag = false, entered.SouthFlag = true;
    Open();
    EXPECT_FALSE(choices.ClockRunning);
    EXPECT_EQ(Text("txtEvent"), "Launch");
    EXPECT_EQ(Text("txtMonth"), "12");
    EXPECT_EQ(Text("txtBirthHour"), "9");
    EXPECT_EQ(Text("txtTZ"), "-5.5");
    EXPECT_EQ(Text("txtLatMin"), "43");
    EXPECT_TRUE(Find<QRadioButton>("optPM")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optEast")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optSouth")->isChecked());
    EXPECT_EQ(LabelText("Label5"), QString::fromStdString(AngleText(chart.ZodiacLongitude[15])));
    EXPECT_EQ(LabelText("Label3"), QString::fromStdString(AngleText(chart.ZodiacLongitude[14])));
    EXPECT_EQ(LabelText("Label4"), "09:15 PM");
    EXPECT_TRUE(messages.shown.empty());
}

// Each row reopens with P.M. cleared, so the PM button shows only what the typed hour set, for
// example "24" gives "12" with PM.
TEST_F(ChartDataDialogTest, HourFieldReadsZeroAsTwelveAndFoldsTheAfternoon) {
    struct Row {
        const char* typed;
        const char* shown;
        bool pm;
    } rows[] = {{"0", "12", false}, {"15", "3", true}, {"24", "12", true}, {"11", "11", false}};
    for (const Row& r : rows) {
        entered.PmFlag = false;
        Open();
        Type("txtBirthHour", r.typed);
        EXPECT_EQ(Text("txtBirthHour"), r.shown) << r.typed;
        EXPECT_EQ(Find<QRadioButton>("optPM")->isChecked(), r.pm) << r.typed;
    }
    EXPECT_TRUE(messages.shown.empty());
    // Emptying the hour box warns at once with EmptyBirthHour, without waiting for OK.
    Type("txtBirthHour", "");
    EXPECT_EQ(Shown(), std::vector<std::string>{EmptyBirthHour.text});
}

// The same keys give different results by box: digit boxes keep "12", the zone keeps "1-.2", and
// the event box takes everything.
TEST_F(ChartDataDialogTest, NumericBoxesSwallowOtherKeys) {
    Open();
    const std::pair<const char*, const char*> rows[] = {
        {"txtMonth", "12"}, {"txtLatDeg", "12"}, {"txtTZ", "1-.2"}, {"txtEvent", "1a-.2 x"}};
    for (auto [box, kept] : rows) {
        Type(box, "1a-.2 x");
        EXPECT_EQ(Text(box), kept) << box;
    }
}

// The window must be active and events processed before the selection can be checked; the short
// waits let queued focus handling run.
TEST_F(ChartDataDialogTest, ABoxSelectsItsWholeTextOnFocus) {
    ChartDataDialog& d = Open();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::qWait(20);
    EXPECT_EQ(Find("txtEvent")->selectedText(), "Launch");  // the first box, as it opens
    QLineEdit* day = Find("txtDay");
    day->deselect();
    // After the explicit deselect, only the dialog's own focus handling can reselect "25".
    QTest::mouseClick(day, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_TRUE(day->hasFocus());
    EXPECT_EQ(day->selectedText(), "25");
}

// E and W rewrite the zone text's sign at once. A minus sign typed after choosing W is refused on
// OK, matching the "zone -5 west" check.
TEST_F(ChartDataDialogTest, EastAndWestTurnTheZonesSign) {
    Open();
    Click("optEast");
    EXPECT_EQ(Text("txtTZ"), "-5");
    Click("optWest");
    EXPECT_EQ(Text("txtTZ"), "5");
    Type("txtTZ", "-5");  // typed after choosing W: refused
    Click("cmdOK");
    EXPECT_EQ(Shown(), std::vector<std::string>{ElectionDataError.text});
}

// `focus` is null for rows that pass; a refused row names the box the dialog must focus after
// showing its messages.
struct RefusalRow {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::string> shown;
    const char* focus = nullptr;  // the box that gets the focus after the messages
    char houseSystem = 'P';
};

// Per row: clear the messages, set the house system, keep a copy of the moment, and reopen the
// dialog. Putting the row name in the event box lets a passing OK prove it stored, since EventText
// then equals the row name.
TEST_F(ChartDataDialogTest, OkShowsEachFailedCheckAndKeepsWhatWasTyped) {
    const std::string E = ElectionDataError.text, L = LatitudeTooHigh.text;
    const RefusalRow rows[] = {
        {"passes", {{"txtYear", "1"}}, {}},
        {"month 0", {{"txtMonth", "0"}}, {E}, "txtMonth"},
        {"day 32", {{"txtDay", "32"}}, {E}, "txtDay"},
        {"31 April", {{"txtMonth", "4"}, {"txtDay", "31"}}, {E}, "txtDay"},
        {"year 2100", {{"txtYear", "2100"}}, {E}, "txtYear"},
        {"date empty", {{"txtMonth", ""}, {"txtDay", ""}, {"txtYear", ""}}, {E, E}, "txtMonth"},
        {"minute 60 and longitude 181",
         {{"txtBirthMinute", "60"}, {"txtLongDeg", "181"}},
         {E, E},
         "txtBirthMinute"},
        {"latitude 66 00", {{"txtLatDeg", "66"}, {"txtLatMin", "00"}}, {}},
        {"latitude 66 01", {{"txtLatDeg", "66"}, {"txtLatMin", "01"}}, {L}, "txtLatDeg"},
        {"latitude 66 01, Meridian", {{"txtLatDeg", "66"}, {"txtLatMin", "01"}}, {}, nullptr, 'M'},
        {"latitude 70 00, Morinus", {{"txtLatDeg", "70"}, {"txtLatMin", "0"}}, {}, nullptr, 'I'},
    };
    for (const RefusalRow& row : rows) {
        messages.shown.clear();
        choices.HouseSystemCode = row.houseSystem;
        const EnteredMoment before = entered;
        ChartDataDialog& d = Open();
        for (auto [box, text] : row.typed) Type(box, text);
        Find("txtEvent")->setText(row.what);
        Click("cmdOK");
        EXPECT_EQ(Shown(), row.shown) << row.what;
        const bool refused = !row.shown.empty();
        // DataDialogResult is 1 for an accepted OK and 0 otherwise; a refused dialog stays open
        // with the typed texts still in place.
        EXPECT_EQ(d.DataDialogResult(), refused ? 0 : 1) << row.what;
        EXPECT_EQ(d.isVisible(), refused) << row.what;
        EXPECT_EQ(entered.EventText, refused ? before.EventText : row.what) << row.what;
        if (refused) {
            for (auto [box, text] : row.typed) EXPECT_EQ(Text(box), text) << row.what;
            ASSERT_NE(d.focusWidget(), nullptr) << row.what;
            // Focus goes to the first failing box in check order: with minute 60 and longitude 181
            // it is the minute box, and with all date boxes empty it is the month.
            EXPECT_EQ(d.focusWidget()->objectName().toStdString(), row.focus) << row.what;
        }
        // Restoring the moment keeps a passing row's store from changing the next row's starting
        // data.
        entered = before;
    }
}

// Cancel returns 0, closes the dialog, and leaves the moment as it was before opening.
TEST_F(ChartDataDialogTest, CancelChangesNothing) {
    const EnteredMoment before = entered;
    ChartDataDialog& d = Open();
    Type("txtEvent", "Other");
    Type("txtDay", "3");
    Click("cmdCancel");
    EXPECT_EQ(d.DataDialogResult(), 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(entered.EventText, before.EventText);
    EXPECT_EQ(entered.Day, before.Day);
}

// Each + or - press moves the target Midheaven a quarter degree, so four make one. Label4 shows
// the clock time that brings that Midheaven, while the typed minute stays 15. Four presses back
// restore the opening MC, time and Asc.
TEST_F(ChartDataDialogTest, FourPlusPressesTurnTheMidheavenOneDegree) {
    ChartDataDialog& d = Open();
    const double mc = d.TargetMidheaven();
    for (int i = 0; i < 4; ++i) Click("Command2");
    EXPECT_EQ(d.TargetMidheaven(), mc + 1.0);
    EXPECT_EQ(LabelText("Label5"), QString::fromStdString(AngleText(mc + 1.0)));
    // About four minutes of clock time later; the typed time stays.
    EXPECT_EQ(LabelText("Label4"), "09:19 PM");
    EXPECT_EQ(Text("txtBirthMinute"), "15");
    for (int i = 0; i < 4; ++i) Click("Command3");
    EXPECT_EQ(d.TargetMidheaven(), mc);
    EXPECT_EQ(LabelText("Label4"), "09:15 PM");
    EXPECT_EQ(LabelText("Label3"), QString::fromStdString(AngleText(chart.ZodiacLongitude[14])));
}

// New Angles stores the typed minute into `entered` and recasts the chart while the dialog stays
// open; the chart's TimeHHMM of 9.45 reads as 9 h 45 min.
TEST_F(ChartDataDialogTest, NewAnglesStoresAndCastsAtOnce) {
    ChartDataDialog& d = Open();
    Type("txtBirthMinute", "45");
    Click("Command4");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(entered.Minute, 45);
    EXPECT_FLOAT_EQ(chart.Moment.TimeHHMM, 9.45f);
    EXPECT_EQ(LabelText("Label5"), QString::fromStdString(AngleText(chart.ZodiacLongitude[15])));
    EXPECT_EQ(LabelText("Label4"), "09:45 PM");
    Click("cmdCancel");
    EXPECT_EQ(entered.Minute, 45);  // Cancel does not undo "New Angles"
}

// The caller recasts after OK: the chart then shows what was typed.
TEST_F(ChartDataDialogTest, OkThenTheRecastShowsTheEnteredMoment) {
    // Starting from a default moment makes every stored value come from typing; the dialog itself
    // does not cast, so the test casts after OK.
    entered = EnteredMoment{};
    ChartDataDialog& d = Open();
    const std::pair<const char*, const char*> typed[] = {
        {"txtEvent", "Opening"}, {"txtMonth", "12"},       {"txtDay", "25"},   {"txtYear", "2026"},
        {"txtBirthHour", "9"},   {"txtBirthMinute", "15"}, {"txtTZ", "5"},     {"txtLongDeg", "74"},
        {"txtLongMin", "00"},    {"txtLatDeg", "40"},      {"txtLatMin", "43"}};
    for (auto [box, text] : typed) Type(box, text);
    Click("optPM");
    Click("optWest");
    Click("optNorth");
    Click("cmdOK");
    ASSERT_EQ(d.DataDialogResult(), 1);
    EXPECT_TRUE(messages.shown.empty());
    CastChart(choices, entered, casting, chart);
    EXPECT_EQ(chart.CaptionLines[1], "Opening - election chart");
    EXPECT_EQ(chart.CaptionLines[2], "25 Dec 2026");
    EXPECT_EQ(chart.CaptionLines[3], "9.15 P.M. ( 5)");
    EXPECT_EQ(chart.CaptionLines[4], "74w00");
    EXPECT_EQ(chart.CaptionLines[5], "40n43");
}

// A small atlas: two places called Sydney.
class TwoSydneys : public Atlas {
  public:
    // Hands the search its two records.
    const std::vector<PlaceRecord>& Places() const override { return places_; }

  private:
    // Both records share the name, so the search must pick one; the Australian one is filled in
    // below: 151.20732 E gives 151° 12' and -33.86785 gives 33° 52' S.
    std::vector<PlaceRecord> places_ = {
        {"Sydney", "Nova Scotia", "Canada", "CA", "America/Glace_Bay", 46.1351, -60.1831, 105968},
        {"Sydney", "New South Wales", "Australia", "AU", "Australia/Sydney", -33.86785, 151.20732,
         4627345},
    };
};

// A search that finds nothing says so, and there is nothing to pick.
TEST(PlaceSearch, ASearchThatFindsNothingSaysSo) {
    // The "no place" label stays hidden until something is typed. Lowercase "sydney" matches both
    // records, so matching ignores case.
    const TwoSydneys atlas;
    PlaceSearchDialog search(atlas);
    auto* query = search.findChild<QLineEdit*>("txtPlaceQuery");
    auto* noPlace = search.findChild<QLabel*>("lblNoPlace");
    auto* ok = search.findChild<QPushButton*>("cmdPlaceOK");
    ASSERT_TRUE(query && noPlace && ok);
    EXPECT_TRUE(noPlace->isHidden());  // nothing typed yet
    QTest::keyClicks(query, "xyzzy");
    EXPECT_FALSE(noPlace->isHidden());
    EXPECT_FALSE(ok->isEnabled());
    query->setText("sydney");
    EXPECT_TRUE(noPlace->isHidden());
    EXPECT_TRUE(ok->isEnabled());
}

// With an atlas place, the zone comes from the zone rules for the typed date until the user types
// a zone.
TEST_F(ChartDataDialogTest, PlacedZoneFollowsTheDateUntilAZoneIsTyped) {
    const QtZoneRules zones;
    const TwoSydneys atlas;
    Open(&zones, &atlas);
    EXPECT_EQ(LabelText("lblZoneSource"), "Time zone: entered");

    // The search opens modally: type, the best match is selected, OK.
    QTimer::singleShot(0, [] {
        QWidget* search = QApplication::activeModalWidget();
        ASSERT_NE(search, nullptr);
        QTest::keyClicks(search->findChild<QLineEdit*>("txtPlaceQuery"), "sydney");
        search->findChild<QPushButton*>("cmdPlaceOK")->click();
    });
    Find<QPushButton>("cmdPlace")->click();
    EXPECT_EQ(Text("txtLongDeg"), "151");
    EXPECT_EQ(Text("txtLongMin"), "12");
    EXPECT_TRUE(Find<QRadioButton>("optEast")->isChecked());
    EXPECT_EQ(Text("txtLatDeg"), "33");
    EXPECT_EQ(Text("txtLatMin"), "52");
    EXPECT_TRUE(Find<QRadioButton>("optSouth")->isChecked());
    // 25 December: summer in Sydney.
    EXPECT_EQ(Text("txtTZ"), "-11");
    EXPECT_EQ(LabelText("lblZoneSource"), "Australia/Sydney, AEDT, UT+11, daylight saving time");
    Type("txtMonth", "7");
    EXPECT_EQ(Text("txtTZ"), "-10");
    EXPECT_EQ(LabelText("lblZoneSource"), "Australia/Sydney, AEST, UT+10, standard time");

    // A typed zone is the user's: the date no longer changes it, and OK keeps no zone name.
    Type("txtTZ", "-9.5");
    EXPECT_EQ(LabelText("lblZoneSource"), "Time zone: entered");
    Type("txtMonth", "1");
    EXPECT_EQ(Text("txtTZ"), "-9.5");
    Find<QPushButton>("cmdOK")->click();
    EXPECT_EQ(entered.Zone, -9.5f);
    EXPECT_EQ(entered.ZoneName, "");
}

// 2:30 A.M. on 8 March 2026 is skipped in New York, so the dialog offers two zones and shows the
// standard one, 5, until the daylight entry is chosen.
TEST_F(ChartDataDialogTest, SkippedClockTimeIsFlaggedAndTheUserChoosesTheZone) {
    const QtZoneRules zones;
    entered.ZoneName = "America/New_York";
    entered.Month = 3, entered.Day = 8, entered.Hour = 2, entered.Minute = 30;
    entered.PmFlag = false;
    Open(&zones);
    QComboBox* choice = Find<QComboBox>("cboZoneChoice");
    EXPECT_FALSE(choice->isHidden());
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(Text("txtTZ"), "5");
    EXPECT_TRUE(LabelText("lblZoneSource").startsWith("2026-03-08 02:30 does not exist"));
    // Emits the combo box's activated signal directly, as a user's choice would, which selects the
    // daylight entry, 4.
    choice->activated(1);
    EXPECT_EQ(Text("txtTZ"), "4");
    EXPECT_TRUE(LabelText("lblZoneSource").endsWith("EDT, UT\u22124, daylight saving time"));
    // An hour later the time is plain daylight time: no choice.
    Type("txtBirthHour", "3");
    EXPECT_TRUE(choice->isHidden());
    EXPECT_EQ(Text("txtTZ"), "4");
    Find<QPushButton>("cmdOK")->click();
    EXPECT_EQ(entered.Zone, 4.0f);
    EXPECT_EQ(entered.ZoneName, "America/New_York");
}

}  // namespace
}  // namespace talvorin
