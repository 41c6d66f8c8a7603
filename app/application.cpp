#include "app/application.h"

#include <utility>

#include "app/menu_tree.h"
#include "app/present_moment.h"
#include "app/title.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"

namespace talvorin {

namespace {

const Message AnotherCopyWarning{
    "TALVORIN is already running. For your protection you cannot have more than one copy of "
    "TALVORIN running at a time.",
    "WARNING!", MessageIcon::Critical};

Message InstallationFault(const std::string& text) {
    return {text, "WARNING!", MessageIcon::Critical};
}

}  // namespace

Application::Application(const PlatformServices& services, std::string programFolder,
                         std::string workingFolder)
    : services_(services) {
    state_.ProgramFolder = std::move(programFolder);
    state_.WorkingFolder = std::move(workingFolder);
}

std::string Application::FontPath() const {
    return JoinPath(state_.ProgramFolder, GlyphFontFileName);
}

bool Application::ClaimSingleInstance() {
    if (claimed_) return true;
    claimed_ = services_.instance.Claim();
    if (!claimed_) services_.messages.Show(AnotherCopyWarning);
    return claimed_;
}

StartupOutcome Application::Start(const ScreenProfile& profile) {
    // A second copy reads and writes nothing: the check comes before any file is touched.
    if (!ClaimSingleInstance()) return StartupOutcome::AnotherCopyRunning;
    // Only the one copy writes the program folder, so a temporary left there is from a write that
    // a killed copy never finished.
    RemoveStaleTemporaries(state_.ProgramFolder, WrittenProgramFiles());
    // The wheel's glyphs need the face; without it they fall back to a substitute, quietly.
    fontRegistered_ = services_.fonts.Register(FontPath());
    state_.Settings = LoadSettings(state_.ProgramFolder);
    state_.Regional = services_.regional.Read();
    state_.UserNameLine = ReadUserName(JoinPath(state_.WorkingFolder, "MYNAME"));
    state_.Entered.EventText.clear();
    state_.Profile = profile;
    state_.CurrentOrbFile = JoinPath(state_.ProgramFolder, NatalOrbFileName);
    if (!LoadProgramData()) return StartupOutcome::InstallationFault;
    started_ = true;
    SetMomentToNow(PresentMoment(), state_.Options, state_.Entered);
    Cast();
    return StartupOutcome::Ready;
}

bool Application::LoadProgramData() {
    const std::string optionsError = LoadProgramOptions(state_.ProgramFolder, state_.Options);
    if (!optionsError.empty()) {
        services_.messages.Show(InstallationFault(optionsError));
        return false;
    }
    RebuildTitlePrefix();
    state_.Choices.HouseSystemCode =
        HouseCodeOfItem(HouseItemForOption(state_.Options[OptionName::StartHouseSystem]));
    state_.Choices.ClockRunning = true;
    const std::string dataError = LoadDataFiles(state_.ProgramFolder, state_.Tables);
    if (!dataError.empty()) {
        services_.messages.Show(InstallationFault(dataError));
        return false;
    }
    return true;
}

void Application::RebuildTitlePrefix() {
    state_.TitlePrefix = BuildTitlePrefix(state_.UserNameLine, state_.Options[OptionName::Zodiac]);
}

HomeMoment Application::PresentMoment() const {
    return PresentAtHome(services_.clock.NowUtc(), state_.Settings.HomeZone,
                         state_.Options[OptionName::HomeZone], services_.zones);
}

CastContext Application::CastingContext() const {
    const HomeMoment present = PresentMoment();
    return {state_.Options, state_.Regional,      state_.Tables,
            present.local,  state_.ProgramFolder, present.zoneHoursWest};
}

void Application::Cast() {
    const MessageList messages =
        CastChart(state_.Choices, state_.Entered, CastingContext(), state_.Chart);
    for (const Message& message : messages) services_.messages.Show(message);
    state_.Wheel = CopyWheelState(state_.Chart);
    // Only a cast that went through makes NATAL.ORB current again; a refused one changed nothing.
    if (messages.empty()) state_.CurrentOrbFile = JoinPath(state_.ProgramFolder, NatalOrbFileName);
}

void Application::Step(TimeStep step) {
    state_.Choices.ClockRunning = false;
    ApplyTimeStep(step, state_.Entered);
}

int Application::RepeatCountOfOption(OptionName option) const {
    return RepeatCount(state_.Options[option]);
}

void Application::ChooseHouseSystem(char code) {
    state_.Choices.HouseSystemCode = code;
}

bool Application::ToggleClockRunning() {
    return state_.Choices.ClockRunning = !state_.Choices.ClockRunning;
}

bool Application::ToggleHelioChart() {
    return state_.Choices.HelioChart = !state_.Choices.HelioChart;
}

bool Application::ToggleDeclinationChart() {
    return state_.Choices.DeclinationChart = !state_.Choices.DeclinationChart;
}

void Application::ChooseWheelStyle(int typeChart) {
    state_.Settings.TypeChart = static_cast<int16_t>(typeChart);
}

void Application::Exit() {
    if (exited_) return;
    exited_ = true;
    if (fontRegistered_) services_.fonts.Unregister(FontPath());
    // Settings are written only by a run that started: a second copy or a failed start-up
    // leaves the file of the running or next copy alone.
    if (!started_) return;
    const std::string error = SaveSettings(state_.ProgramFolder, state_.Settings);
    if (!error.empty()) {
        services_.messages.Show({error, "Warning!", MessageIcon::Exclamation});
    }
}

}  // namespace talvorin
