// The application: the state that lives for the whole run (settings, regional conventions,
// options, data tables, election data, menu choices, the chart and the wheel's copy of it) and
// the operations of the shell on it: start-up, casting, time steps, the chart menus and the end.
// The main window holds one and calls it; nothing here needs a window.
#pragma once

#include <string>

#include "app/program_files.h"
#include "app/screen_profile.h"
#include "app/time_steps.h"
#include "common/regional.h"
#include "common/tables.h"
#include "dataview/data_buffer.h"
#include "display/wheel.h"
#include "engine/cast_chart.h"
#include "engine/chart_state.h"
#include "places/zone_reading.h"
#include "platform/atlas.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/zone_rules.h"

namespace talvorin {

struct PlatformServices {
    Messages& messages;
    FileDialogs& fileDialogs;
    Fonts& fonts;
    Regional& regional;
    Clock& clock;
    SingleInstance& instance;
    Printer& printer;
    const ZoneRules* zones = nullptr;  // the time-zone database; none: fixed zones only
    const Atlas* atlas = nullptr;      // the places of the "Place..." search; none: no search
};

struct ApplicationState {
    std::string ProgramFolder;
    std::string WorkingFolder;  // where "MYNAME" is read
    IniSettings Settings;
    RegionalSettings Regional;
    std::string UserNameLine, TitlePrefix;
    std::string DataFontName = "COURIER NEW";
    std::string CurrentOrbFile;
    OrbTable Orbs;  // the orbs of the current orb file, read when the aspect window opens
    ScreenProfile Profile;
    ProgramOptions Options;
    DataTables Tables;
    EnteredMoment Entered;
    ChartChoices Choices;
    ChartState Chart;
    WheelState Wheel;
    DataBuffers Buffers;  // the report lines since start-up or the last "Clear all data"
};

enum class StartupOutcome {
    Ready,               // the first chart is cast
    AnotherCopyRunning,  // the warning was shown; the program ends
    InstallationFault    // a program file could not be read; its message was shown
};

class Application {
  public:
    Application(const PlatformServices& services, std::string programFolder,
                std::string workingFolder);

    ApplicationState& state() { return state_; }
    const ApplicationState& state() const { return state_; }
    const PlatformServices& services() const { return services_; }

    // The start-up sequence up to the first cast, for a screen of the given profile: the single
    // instance, the glyph font, the settings, the regional conventions, the user's name, the
    // options and title, the house system of option 27 with the clock running, the data files,
    // the present moment and the first cast. Shows any failure through Messages.
    StartupOutcome Start(const ScreenProfile& profile);

    // The first step of the start-up on its own, so that the window can show its busy pointer
    // only once this is known to be the one copy: true when no other copy runs (and this one
    // now holds the claim); otherwise the warning is shown. Start calls it when not yet done.
    bool ClaimSingleInstance();

    // CastChart on the current choices and election data, then the wheel's copy. Messages from
    // the cast (a refused home place) are shown; the previous chart then stays.
    void Cast();

    // What a cast reads besides the choices and the election data, "now" taken from the clock.
    CastContext CastingContext() const;
    // The present at the home place: the clock's Universal Time in the home zone of the settings
    // when one is set, else with the fixed zone of option 18.
    HomeMoment PresentMoment() const;

    // A time step: the clock stops running and the election data move by one step.
    void Step(TimeStep step);
    // The single steps a repeated step makes by its option (the multiple hours or minutes).
    int RepeatCountOfOption(OptionName option) const;

    void ChooseHouseSystem(char code);
    // Returns the new state of the switch.
    bool ToggleClockRunning();
    bool ToggleHelioChart();
    bool ToggleDeclinationChart();
    // 0 = American, 1 = European.
    void ChooseWheelStyle(int typeChart);
    // The title prefix again from the user's name and option 123 (after the options change).
    void RebuildTitlePrefix();

    // The orderly end: the glyph font is removed and TALVORIN.INI written. Runs once; later
    // calls do nothing.
    void Exit();
    bool exited() const { return exited_; }

    std::string FontPath() const;

  private:
    bool LoadProgramData();

    PlatformServices services_;
    ApplicationState state_;
    bool fontRegistered_ = false;
    bool claimed_ = false;
    bool started_ = false;
    bool exited_ = false;
};

}  // namespace talvorin
