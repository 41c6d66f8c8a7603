// The main window TALVORIN: the menu bar built from the menu tree, the wheel, the caption clock
// and the handlers of the chart menus. The state and the logic live in Application; the window
// shows them.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "app/menu_tree.h"
#include "dataview/qt/data_window.h"
#include "dialogs/qt/editor_windows.h"
#include "dialogs/qt/help_window.h"
#include "dialogs/qt/select_file.h"
#include "display/qt/aspect_window.h"
#include "elect/election_time.h"
#include "reports/report_catalog.h"

class QAction;
class QLabel;
class QStatusBar;

namespace talvorin {

class WheelView;
class ElectionFinderWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Shows a modal window and returns when it closes (the title window at start-up); tests
    // replace it.
    using ModalRunner = std::function<void(QDialog&)>;

    explicit MainWindow(Application& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence. False when the program must end (a second copy, or a program file
    // that cannot be read): the message was shown and nothing was written.
    bool Load();
    // The system asks the program to end (shutdown, logout): the window closes as by its close
    // box, and a start-up still running shows nothing more.
    void EndOnRequest();
    // The screen profile of the screen the window is on.
    ScreenProfile ScreenProfileOfScreen() const;

    void SetModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

    QAction* action(std::string_view name) const;
    // True when the item carries a command (items without one are disabled).
    bool HasHandler(std::string_view name) const;
    Application& app() { return app_; }
    WheelView* wheelView() const { return wheel_; }
    QTimer& clockTimer() { return clockTimer_; }

    // The operations of the shell.
    void RecastAndRepaint();
    void RefreshWheelState();
    void ExitProgram();
    // What Esc does here and in the data window: the main window takes the keyboard focus.
    void FocusMainWindow();

    // The handlers of the menu commands.
    void ToggleClockRunning();
    // The chart data dialog, made afresh each time; with OK the chart is cast again.
    void EnterChartData();
    void ToggleHeliocentricChart();
    void ToggleDeclinationChart();
    // 0 American, 1 European.
    void ChooseWheelStyle(int typeChart);
    void ShowAspects();
    void EditOptions();
    void EditOrbFile();
    void ShowAbout();
    void OpenElectionFinder();
    ElectionFinderWindow* electionFinder() const { return electionFinder_.get(); }
    // The election data take the moment at the place (the running clock stops), then recast.
    void CastElectedMoment(LocalSeconds moment, const EnteredMoment& place);
    // "&Print": the full page drawn on the printer, or the half page from the window's image.
    void PrintChartWheel();
    // The print window on PRNTFILE.XXX, as the data window's print items open it.
    void OpenPrintFileWindow();
    void ChooseHouseSystem(char houseSystemCode);
    // One step of the time, or as many as the option `repeatCount` says.
    void StepTime(TimeStep step, std::optional<OptionName> repeatCount = std::nullopt);
    // The report runs into the buffer and the data window shows it.
    void RunReport(ReportKind kind);

    // "&Select new orb file": the file chooser on the program folder's orb files; a chosen file
    // becomes the current orb file and the aspect window is built again from it.
    void SelectNewOrbFile();
    // Closes the help window and opens it anew on the help file `helpFileName`.
    void ShowHelp(std::string_view helpFileName);
    // After the Options window saved and reloaded the options: the title, and the wheel.
    void OptionsSaved();

    // Every second: the caption clock, and once a minute the running clock's cast.
    void RunClockTick();
    // The caption: the title prefix and the present date and time.
    void ShowCaption();
    const AspectWindowHost& aspectWindow() const { return aspects_; }
    DataWindow* dataWindow() const { return dataWindow_.Window(); }
    const HelpWindowHost& helpWindow() const { return help_; }
    OptionsEditor* optionsWindow() const { return optionsEditor_.data(); }
    OrbFileEditor* orbsWindow() const { return orbFileEditor_.data(); }
    AboutWindow* aboutWindow() const { return about_.data(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildMenus();
    // What a menu item does: the handler of its command.
    void RunMenuCommand(const MenuRow& row);
    // Sets every check mark from the application's choices.
    void ShowChoices();
    // The chart's notes (Chiron without a position, a moment outside the accurate span) in the
    // status line, shown only while there are any.
    void ShowChartNotes();
    void Repaint();
    // The two ways of printing the wheel; each returns what to tell the user.
    std::optional<Message> PrintFullChartPage();
    std::optional<Message> PrintHalfChartPage();

    Application& app_;
    WheelView* wheel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;  // made on the first note
    QLabel* chartNotes_ = nullptr;     // the notes, in the status line
    QTimer clockTimer_;
    std::map<std::string, QAction*, std::less<>> actions_;
    ModalRunner runModal_;
    AspectWindowHost aspects_;
    DataWindowHost dataWindow_;
    HelpWindowHost help_;
    QPointer<OptionsEditor> optionsEditor_;
    QPointer<OrbFileEditor> orbFileEditor_;
    QPointer<AboutWindow> about_;
    QFont savedFont_;
    bool ending_ = false;  // the system asked the program to end
    std::unique_ptr<ElectionFinderWindow> electionFinder_;
};

}  // namespace talvorin
