/*
 * Connects the menu tree, the application state and the wheel view into one window. Each row of
 * MainMenuTree becomes a QAction, and its trigger goes through RunMenuCommand to a handler. Most
 * handlers change the Application's state and then call RecastAndRepaint, which casts, resizes the
 * window to the screen profile, resets the check marks and chart notes, closes the aspect list and
 * repaints the wheel. The one-second timer does not run before Load: it keeps the caption current
 * and recasts when TickClock asks. The editors, the About window and the election finder are made
 * on demand and kept, so asking again raises the same window.
 */
#include "app/qt/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <optional>

#include "app/clock_tick.h"
#include "app/menu_tree.h"
#include "app/qt/wheel_view.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/help_texts.h"
#include "dialogs/option_files.h"
#include "dialogs/qt/chart_data_dialog.h"
#include "dialogs/qt/print_file_window.h"
#include "dialogs/qt/title_window.h"
#include "display/print_chart.h"
#include "elect/qt/finder_window.h"
#include "engine/chart_text.h"
#include "platform/qt/busy_pointer.h"
#include "platform/qt/modal_focus.h"
#include "reports/report_catalog.h"

namespace talvorin {

namespace {

// Gathers the state the data window works on: the buffers, options and folder straight from the
// state, and the data window's font and position fields from the settings. The three callbacks let
// the data window hand Esc, help and printing back to the main window.
DataWindowContext DataWindowContextOf(ApplicationState& s, Messages& messages,
                                      FileDialogs& fileDialogs, std::function<void()> escape,
                                      std::function<void()> help,
                                      std::function<void()> openPrintWindow) {
    IniSettings& ini = s.Settings;
    return DataWindowContext{
        s.Buffers,
        DataWindowSettings{ini.FontSize, ini.FontBold, ini.FontItalic, ini.DataTop, ini.DataLeft,
                           ini.DataHeight, ini.DataWidth},
        s.Options,
        s.ProgramFolder,
        s.Chart.ChartCaption,
        s.TitlePrefix,
        s.DataFontName,
        s.Profile.DisplayScale,
        s.Profile.TwipsPerPixelX,
        s.Profile.TwipsPerPixelY,
        messages,
        fileDialogs,
        std::move(escape),
        std::move(help),
        std::move(openPrintWindow),
    };
}

}  // namespace

// The default modal runner and the data window's callbacks capture this. They run only after
// construction, so the window is complete whenever they are called.
MainWindow::MainWindow(Application& app, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      runModal_([](QDialog& dialog) {
          // The focus guard lives across exec(), so its destructor runs only once the dialog has
          // closed.
          const ReturnFocusAfterModal focus;
          dialog.exec();
      }),
      dataWindow_(DataWindowContextOf(
          app.state(), app.services().messages, app.services().fileDialogs,
          [this] { FocusMainWindow(); }, [this] { ShowHelp(DataWindowHelpFile); },
          [this] { OpenPrintFileWindow(); })) {
    setObjectName("TALVORIN");
    setWindowTitle("TALVORIN");
    // The wheel has this window as its Qt parent, which deletes it.
    wheel_ = new WheelView(app_, this);
    setCentralWidget(wheel_);
    BuildMenus();
    // The interval is set here, but the timer starts only in Load, after a successful start-up.
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, &MainWindow::RunClockTick);
    // A session that ends without closing the window still ends the program in order.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { app_.Exit(); });
}

// Defaulted here rather than in the header: the unique_ptr member needs ElectionFinderWindow to be
// a complete type where it is destroyed.
MainWindow::~MainWindow() = default;

void MainWindow::RunMenuCommand(const MenuRow& row) {
    using C = MenuCommand;
    switch (row.command) {
        case C::None:
            break;
        case C::ExitProgram:
            close();  // the close event ends the program
            break;
        case C::ChooseHouseSystem:
            // The house items are told apart by their names: HouseCodeOfItem turns the item name
            // into the code the application takes.
            ChooseHouseSystem(HouseCodeOfItem(row.name));
            break;
        case C::ShowBasicsReport:
            RunReport(ReportKind::Basics);
            break;
        case C::ShowAlmutensReport:
            RunReport(ReportKind::Almutens);
            break;
        case C::ShowOtherDegreesReport:
            RunReport(ReportKind::OtherDegrees);
            break;
        case C::ShowCosmodynesReport:
            RunReport(ReportKind::Cosmodynes);
            break;
        case C::ToggleHeliocentricChart:
            ToggleHeliocentricChart();
            break;
        case C::ToggleClockRunning:
            ToggleClockRunning();
            break;
        case C::EnterChartData:
            EnterChartData();
            break;
        case C::OpenElectionFinder:
            OpenElectionFinder();
            break;
        case C::AddDay:
            StepTime(TimeStep::AddDay);
            break;
        case C::GoBackDay:
            StepTime(TimeStep::SubDay);
            break;
        case C::AddHour:
            StepTime(TimeStep::AddHour);
            break;
        case C::GoBackHour:
            StepTime(TimeStep::SubHour);
            break;
        case C::AddMinute:
            StepTime(TimeStep::AddMinute);
            break;
        case C::GoBackMinute:
            StepTime(TimeStep::SubMinute);
            break;
        case C::AddMultipleHours:
            // The "multiple" variants take the same steps as the single ones, repeated as many
            // times as the named option says.
            StepTime(TimeStep::AddHour, OptionName::MultipleHoursForward);
            break;
        case C::GoBackMultipleHours:
            StepTime(TimeStep::SubHour, OptionName::MultipleHoursBack);
            break;
        case C::AddMultipleMinutes:
            StepTime(TimeStep::AddMinute, OptionName::MultipleMinutesForward);
            break;
        case C::GoBackMultipleMinutes:
            StepTime(TimeStep::SubMinute, OptionName::MultipleMinutesBack);
            break;
        case C::ShowAspects:
            ShowAspects();
            break;
        case C::PrintChartWheel:
            PrintChartWheel();
            break;
        case C::EditOptions:
            EditOptions();
            break;
        case C::ChooseAmericanWheel:
            // The argument becomes the TypeChart setting: ShowChoices checks the European item for
            // any nonzero value.
            ChooseWheelStyle(0);
            break;
        case C::ChooseEuropeanWheel:
            ChooseWheelStyle(1);
            break;
        case C::SelectNewOrbFile:
            SelectNewOrbFile();
            break;
        case C::EditOrbFile:
            EditOrbFile();
            break;
        case C::ToggleDeclinationChart:
            ToggleDeclinationChart();
            break;
        case C::ShowHelpText:
            // A help row whose name has no help item does nothing.
            if (const HelpItem* help = FindHelpItem(row.name)) ShowHelp(help->fileName);
            break;
        case C::ShowAbout:
            ShowAbout();
            break;
    }
}

// Rows are taken in order. A Menu row opens a new menu bar entry, and the Item and Separator rows
// after it go into that menu, so each of them must come after some Menu row.
void MainWindow::BuildMenus() {
    QMenu* menu = nullptr;
    // Maps a group name to its action group for the whole build, so rows of one group share a
    // group even when other rows come between them.
    std::map<std::string_view, QActionGroup*> groups;
    for (const MenuRow& row : MainMenuTree()) {
        const QString caption = QString::fromUtf8(row.caption.data(), row.caption.size());
        QAction* action = nullptr;
        switch (row.kind) {
            case MenuRowKind::Menu:
                menu = menuBar()->addMenu(caption);
                action = menu->menuAction();
                break;
            case MenuRowKind::Separator:
                action = menu->addSeparator();
                break;
            case MenuRowKind::Command:
                // A Command row is an action on the menu bar itself, with no menu of its own.
                action = menuBar()->addAction(caption);
                break;
            case MenuRowKind::Item:
                action = menu->addAction(caption);
                break;
        }
        action->setObjectName(QString::fromUtf8(row.name.data(), row.name.size()));
        // Every row is registered by name, menus and separators included, so action() can find any
        // of them. A repeated name keeps the last action.
        actions_[std::string(row.name)] = action;
        // Menus and separators take no shortcut, check mark or group, and run no command.
        if (row.kind == MenuRowKind::Menu || row.kind == MenuRowKind::Separator) continue;
        if (!row.shortcut.empty()) {
            action->setShortcut(
                QKeySequence(QString::fromUtf8(row.shortcut.data(), row.shortcut.size())));
        }
        action->setCheckable(row.checkable);
        action->setChecked(row.checkedAtDesign);
        if (!row.group.empty()) {
            QActionGroup*& group = groups[row.group];
            // The first row of a group makes the group. QActionGroup is exclusive by default, so
            // checking one of its items unchecks the others.
            if (group == nullptr) group = new QActionGroup(this);
            group->addAction(action);
        }
        // Items whose behaviour is not part of this window stay visible and disabled.
        const bool handled = row.command != MenuCommand::None;
        action->setEnabled(handled);
        if (handled)
            connect(action, &QAction::triggered, this, [this, &row] { RunMenuCommand(row); });
    }
}

// Returns null for an unknown name. ShowChoices and RefreshWheelState use the result without
// checking, so the names they pass must be in the tree.
QAction* MainWindow::action(std::string_view name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

// Answers from the menu tree rather than from the built actions.
bool MainWindow::HasHandler(std::string_view name) const {
    const MenuRow* row = FindMenuRow(name);
    return row != nullptr && row->command != MenuCommand::None;
}

// Uses the window's screen, or the primary screen before the window has one. With no screen at all
// it returns the default profile.
ScreenProfile MainWindow::ScreenProfileOfScreen() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return ScreenProfile{};
    const double tppx = TwipsPerPixel(screen->logicalDotsPerInchX());
    const double tppy = TwipsPerPixel(screen->logicalDotsPerInchY());
    const QRect size = screen->geometry();
    // The screen size goes over in twips: 1920 pixels at 15 twips per pixel gives 28800.
    return ChooseScreenProfile(size.width() * tppx, size.height() * tppy, tppx, tppy);
}

// The timer is stopped first so that no tick runs while the application starts.
bool MainWindow::Load() {
    clockTimer_.stop();
    // The single-instance check comes before the busy pointer exists, so its warning shows the
    // normal pointer.
    if (!app_.ClaimSingleInstance()) {  // the warning comes without the busy pointer
        app_.Exit();
        return false;
    }
    // Held in an optional so it can be dropped early: before the exit on failure, and before the
    // modal title window.
    std::optional<BusyPointer> busy(std::in_place);
    // Kept so that ExitProgram can put the window's font back.
    savedFont_ = font();
    const StartupOutcome outcome = app_.Start(ScreenProfileOfScreen());
    if (outcome != StartupOutcome::Ready) {
        busy.reset();
        app_.Exit();
        return false;
    }
    ShowChoices();
    RefreshWheelState();
    show();
    clockTimer_.start();
    busy.reset();
    // The title window appears only when the TitleAtStart option is 1 and no end request came
    // during start-up.
    if (app_.state().Options[OptionName::TitleAtStart] == 1 && !ending_) {
        TitleWindow title(this);
        runModal_(title);
    }
    return true;
}

// Because the house items and the wheel-style items each share an exclusive group, checking the
// chosen one clears the rest.
void MainWindow::ShowChoices() {
    const ApplicationState& s = app_.state();
    action(HouseItemOfCode(s.Choices.HouseSystemCode))->setChecked(true);
    action("mnuElectionsRunning")->setChecked(s.Choices.ClockRunning);
    action("mnuHelioChart")->setChecked(s.Choices.HelioChart);
    action("mnuDeclinationChart")->setChecked(s.Choices.DeclinationChart);
    action(s.Settings.TypeChart != 0 ? "mnuCTEuropean" : "mnuCTAmerican")->setChecked(true);
}

void MainWindow::RefreshWheelState() {
    // The wheel's copies are taken by every cast; here the window follows the profile.
    const ScreenProfile& profile = app_.state().Profile;
    // A minimized, maximized or full-screen window keeps its geometry. Only a normal window is
    // sized to the profile.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QSize outer(TwipsToPixels(profile.MainWindowWidth, profile.TwipsPerPixelX),
                          TwipsToPixels(profile.MainWindowHeight, profile.TwipsPerPixelY));
        // The profile gives the outer size and resize() takes the inner size, so the frame is
        // subtracted: an outer width of 640 with 16 pixels of frame resizes to 624.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const int top = screen ? screen->availableGeometry().top() : 0;
        // Keeps the window's x and puts it at the top of the screen's available area.
        move(frameGeometry().x(), top);
        resize(outer - frame);
    }
    // Both wheel-style items are made visible again on every refresh.
    action("mnuCTAmerican")->setVisible(true);
    action("mnuCTEuropean")->setVisible(true);
    ShowChoices();
    ShowChartNotes();
    // The aspect list is a snapshot of one chart: a new chart closes it.
    aspects_.Close();
}

// The status bar and its label are made on the first note, then shown or hidden after that.
void MainWindow::ShowChartNotes() {
    // The status line is there only while the chart has something to say; each note on a line
    // of its own, so that two notes fit the window's width.
    const std::vector<std::string> notes = ChartNoteLines(app_.state().Chart);
    if (notes.empty()) {
        // With no notes and no status bar made yet, nothing is created.
        if (statusBar_ != nullptr) statusBar_->hide();
        return;
    }
    if (statusBar_ == nullptr) {
        statusBar_ = statusBar();
        chartNotes_ = new QLabel(statusBar_);
        chartNotes_->setObjectName("chartNotes");
        // Stretch 1 lets the label take the status line's whole width.
        statusBar_->addWidget(chartNotes_, 1);
    }
    QStringList lines;
    for (const std::string& note : notes) lines << QString::fromStdString(note);
    chartNotes_->setText(lines.join('\n'));
    statusBar_->show();
}

void MainWindow::Repaint() {
    // repaint() paints at once instead of queueing an update, so the wheel is current when this
    // returns.
    wheel_->repaint();
}

// The cast comes before the refresh, so the chart notes and check marks describe the new chart.
void MainWindow::RecastAndRepaint() {
    BusyPointer busy;
    app_.Cast();
    RefreshWheelState();
    Repaint();
}

void MainWindow::EndOnRequest() {
    // Set before close(), so a Load that is still running skips the title window.
    ending_ = true;
    close();
}

void MainWindow::ExitProgram() {
    // The timer stops before the application exits, so no tick reaches it afterwards.
    clockTimer_.stop();
    app_.Exit();
    setFont(savedFont_);
    // Ends the event loop, which also emits aboutToQuit.
    QCoreApplication::quit();
}

void MainWindow::FocusMainWindow() {
    activateWindow();
    raise();
    // The wheel takes the keyboard focus, so keys go to the chart view.
    wheel_->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ExitProgram();
    // Closing is never refused: the program ends first and the event is then accepted.
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc is used here. Every other key goes to QMainWindow.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        FocusMainWindow();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::RunClockTick() {
    const PlatformServices& services = app_.services();
    const LocalDateTime now = app_.PresentMoment().local;
    const ApplicationState& s = app_.state();
    // TickClock builds the caption from the title prefix and the present time, and sets recast
    // when a running clock is due for a new cast.
    const ClockTick tick = TickClock(s.TitlePrefix, now, services.regional.TimeText(now, true),
                                     s.Regional, s.Choices.ClockRunning);
    setWindowTitle(QString::fromStdString(tick.caption));
    if (tick.recast) RecastAndRepaint();
}

void MainWindow::ShowCaption() {
    const PlatformServices& services = app_.services();
    const LocalDateTime now = app_.PresentMoment().local;
    const ApplicationState& s = app_.state();
    // Passing false as the clock state means this call never asks for a cast. Only the caption is
    // used.
    setWindowTitle(QString::fromStdString(
        TickClock(s.TitlePrefix, now, services.regional.TimeText(now, true), s.Regional, false)
            .caption));
}

void MainWindow::ToggleClockRunning() {
    // When the application answers true the chart is cast again. Otherwise only the check marks
    // are updated.
    if (app_.ToggleClockRunning()) {
        RecastAndRepaint();
    } else {
        ShowChoices();
    }
}

void MainWindow::EnterChartData() {
    ApplicationState& s = app_.state();
    // The casting context is taken before the dialog exists, and the dialog gets references to the
    // entered data, choices and chart.
    const CastContext casting = app_.CastingContext();
    ChartDataDialog dialog(
        ChartDataContext{s.Entered, s.Choices, s.Chart, casting, app_.services().messages,
                         app_.services().zones, app_.services().atlas},
        this);
    ShowChoices();  // opening the dialog stopped the running clock
    runModal_(dialog);
    // Any result other than 1 leaves the chart as it was.
    if (dialog.DataDialogResult() == 1) RecastAndRepaint();
}

void MainWindow::ToggleHeliocentricChart() {
    // Takes the same steps as RecastAndRepaint, but without the busy pointer.
    app_.ToggleHelioChart();
    app_.Cast();
    RefreshWheelState();
    Repaint();
}

void MainWindow::ToggleDeclinationChart() {
    app_.ToggleDeclinationChart();
    RecastAndRepaint();
}

void MainWindow::ChooseWheelStyle(int typeChart) {
    BusyPointer busy;
    // Only the drawing style changes, so the chart is repainted without a new cast.
    app_.ChooseWheelStyle(typeChart);
    ShowChoices();
    Repaint();
}

// An orb file that cannot be read leaves the orbs as they were, quietly.
void MainWindow::ShowAspects() {
    ApplicationState& s = app_.state();
    aspects_.Show(this, s.Chart, s.Wheel, s.CurrentOrbFile, s.Orbs);
}

void MainWindow::ChooseHouseSystem(char houseSystemCode) {
    app_.ChooseHouseSystem(houseSystemCode);
    RecastAndRepaint();
}

void MainWindow::StepTime(TimeStep step, std::optional<OptionName> repeatCount) {
    // Without an option there is one step. A count of zero or less takes none. Each step is cast
    // and painted, so every moment in between is shown.
    const int count = !repeatCount ? 1 : app_.RepeatCountOfOption(*repeatCount);
    for (int i = 0; i < count; ++i) {
        app_.Step(step);
        RecastAndRepaint();
    }
}

// The report reads the chart the wheel shows; the orbs come afresh from the current orb file (one
// that cannot be read leaves them as they were, quietly).
void MainWindow::RunReport(ReportKind kind) {
    ApplicationState& s = app_.state();
    // The orb file is read into a copy. The copy replaces the orbs only when ReadOrbFile returns
    // an empty error text.
    OrbTable fresh = s.Orbs;
    if (ReadOrbFile(s.CurrentOrbFile, fresh).empty()) s.Orbs = fresh;
    const ReportInput input{s.Chart,  s.Options,  s.Orbs,
                            s.Tables, s.Regional, s.Chart.SavedRetrogradeMarks};
    // The report writer gets the input by reference. It runs inside this call, before input goes
    // out of scope.
    dataWindow_.RunReport(this, [&](ReportWriter& out) { WriteReport(kind, input, out); });
}

// The finder is made on first use and kept, so a search and its results outlive closing it.
void MainWindow::OpenElectionFinder() {
    // The options, tables and folder references are set when the finder is first made. The entered
    // data and house code are read afresh on every call through the lambdas.
    if (!electionFinder_) {
        ApplicationState& s = app_.state();
        electionFinder_ = std::make_unique<ElectionFinderWindow>(ElectionFinderContext{
            s.Options,
            s.Tables,
            s.ProgramFolder,
            [this] { return app_.state().Entered; },
            [this] { return app_.state().Choices.HouseSystemCode; },
            [this](LocalSeconds moment, const EnteredMoment& place) {
                CastElectedMoment(moment, place);
            },
            [this](LocalSeconds moment, const EnteredMoment& place) {
                CastElectedMoment(moment, place);
                // The second callback casts the chosen moment and then writes the basics report
                // for it.
                RunReport(ReportKind::Basics);
            },
            app_.services().fileDialogs,
        });
    }
    electionFinder_->show();
    electionFinder_->raise();
    electionFinder_->activateWindow();
}

void MainWindow::CastElectedMoment(LocalSeconds moment, const EnteredMoment& place) {
    ApplicationState& s = app_.state();
    // Only the moment and place are new. The event text of the current entry is carried over.
    EnteredMoment entered = EnteredAt(moment, place);
    entered.EventText = s.Entered.EventText;
    s.Entered = entered;
    // The running clock would overwrite the elected moment, so it is stopped and its check mark
    // cleared before the cast.
    s.Choices.ClockRunning = false;
    ShowChoices();
    RecastAndRepaint();
}

}  // namespace talvorin

namespace talvorin {

// An open editor is brought to the front as it is; otherwise it is made and loaded.
void MainWindow::EditOptions() {
    // The QPointer becomes null when the editor is deleted, so a closed editor is made afresh.
    if (!optionsEditor_.isNull()) {
        optionsEditor_->raise();
        optionsEditor_->activateWindow();
        return;
    }
    ApplicationState& s = app_.state();
    Messages& messages = app_.services().messages;
    auto* window = new OptionsEditor(
        s.ProgramFolder, s.Options, messages, [this] { OptionsSaved(); }, this);
    if (!window->LoadOptionsText()) {
        delete window;
        messages.Show({std::string(OptionsFileName) + " File Not Found", "Warning!",
                       MessageIcon::Exclamation});
        return;
    }
    // The pointer is stored only after a successful load. A failed load leaves it null, so the
    // next call tries again.
    optionsEditor_ = window;
    window->show();
}

void MainWindow::OptionsSaved() {
    // The options may change the title prefix, so it is rebuilt before the caption is written.
    app_.RebuildTitlePrefix();
    ShowCaption();
    // With the clock running the chart is the present moment at the home place, which the
    // options hold: it follows them at once rather than at the next minute.
    if (app_.state().Choices.ClockRunning) {
        RecastAndRepaint();
    } else {
        Repaint();
    }
}

void MainWindow::EditOrbFile() {
    // Read before the check, but an editor that is already open stays on the file it was opened
    // with, even if the current orb file has changed since.
    const std::string orbFile = app_.state().CurrentOrbFile;
    if (!orbFileEditor_.isNull()) {  // its unsaved edits are kept
        orbFileEditor_->raise();
        orbFileEditor_->activateWindow();
        return;
    }
    Messages& messages = app_.services().messages;
    auto* window = new OrbFileEditor(orbFile, messages, this);
    if (!window->LoadOrbText()) {
        delete window;
        messages.Show({orbFile + " File Not Found", "Warning!", MessageIcon::Exclamation});
        return;
    }
    orbFileEditor_ = window;
    window->show();
}

void MainWindow::SelectNewOrbFile() {
    ApplicationState& s = app_.state();
    SelectFileDialog chooser(s.ProgramFolder, this);
    chooser.SetPattern("*.ORB");
    // The chooser starts on the current orb file, or on the natal orb file in the program folder
    // when there is none.
    chooser.SelectedFile =
        s.CurrentOrbFile.empty() ? JoinPath(s.ProgramFolder, NatalOrbFileName) : s.CurrentOrbFile;
    chooser.PreselectFile(chooser.SelectedFile);
    runModal_(chooser);
    // An empty selection after the modal means nothing was chosen, and the current file stays.
    if (chooser.SelectedFile.empty()) return;
    s.CurrentOrbFile = chooser.SelectedFile;
    aspects_.Show(this, s.Chart, s.Wheel, s.CurrentOrbFile, s.Orbs);
}

void MainWindow::ShowHelp(std::string_view helpFileName) {
    help_.ShowHelp(this, app_.state().ProgramFolder, helpFileName, app_.services().messages);
}

void MainWindow::ShowAbout() {
    // Made once and kept while it exists; later calls show and raise the same window.
    if (about_.isNull()) about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

// The orbs come afresh from the current orb file, as for the aspect window (one that cannot be
// read leaves them as they were, quietly).
std::optional<Message> MainWindow::PrintFullChartPage() {
    ApplicationState& s = app_.state();
    OrbTable fresh = s.Orbs;
    // Reads the orb file into a copy and adopts it only on an empty error text, as RunReport does.
    if (ReadOrbFile(s.CurrentOrbFile, fresh).empty()) s.Orbs = fresh;
    const WheelContext context{s.Chart, s.Wheel, s.Options, s.Tables, s.Settings.TypeChart};
    return PrintFullPage(app_.services().printer, PrintDocumentName(s.Chart), context, s.Orbs);
}

std::optional<Message> MainWindow::PrintHalfChartPage() {
    // Captures the wheel's pixels as the widget shows them, encodes them as PNG in memory and
    // passes the bytes with the image size.
    const QImage image = wheel_->grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return PrintHalfPage(app_.services().printer, PrintDocumentName(app_.state().Chart),
                         png.toStdString(), image.width(), image.height());
}

void MainWindow::PrintChartWheel() {
    Messages& messages = app_.services().messages;
    const Messages::Answer answer =
        messages.AskYesNoCancel({PrintQuestionText, PrintQuestionTitle, MessageIcon::Question}, 3);
    std::optional<Message> outcome;
    {
        BusyPointer busy;
        if (answer == Messages::Answer::Yes) {
            // The window is maximized before printing, so the half page grabs the wheel at its
            // largest.
            showMaximized();
            outcome = PrintFullChartPage();
        } else if (answer == Messages::Answer::No) {
            // The white background is on only while the image is grabbed, then it is turned off
            // again.
            wheel_->SetWhiteBackground(true);
            showMaximized();
            outcome = PrintHalfChartPage();
            wheel_->SetWhiteBackground(false);
        }
        // Every way out, Cancel's too, leaves the window normal (and the wheel repainted).
        showNormal();
        Repaint();
    }
    // Shown after the block ends, so the message appears without the busy pointer.
    if (outcome) messages.Show(*outcome);
}

void MainWindow::OpenPrintFileWindow() {
    ApplicationState& s = app_.state();
    // A new print window each time. It is deleted if it cannot load; otherwise it belongs to this
    // window as its Qt parent.
    auto* window = new PrintFileWindow(
        {s.ProgramFolder, s.Options, app_.services().messages, app_.services().printer}, this);
    if (!window->Load()) {
        delete window;
        return;
    }
    window->show();
    window->raise();
}

}  // namespace talvorin
