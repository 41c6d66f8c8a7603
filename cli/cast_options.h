// The moment and choice options that cast, wheel and aspects share (--date --time --zone --tz
// --lon --lat --place --event --house --helio --declination --option N=VALUE --now --clock
// --folder): the command line read into the menu choices and the election data through the data
// dialog's own checks, and the program files loaded, ready for a cast.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/args.h"
#include "common/regional.h"
#include "common/tables.h"
#include "engine/cast_chart.h"
#include "engine/chart_state.h"

namespace talvorin::cli {

constexpr int ExitDone = 0, ExitFileProblem = 1, ExitRefused = 2;

// Why a command stops: its exit status and the lines it prints, each after
// "talvorin-cli COMMAND: ".
struct CommandFailure {
    int status = ExitRefused;
    std::vector<std::string> lines;
    bool help = false;  // --help was asked for: the command's help is printed, status 0
};

// A command's own options beside the shared ones.
struct CommandOptions {
    std::vector<std::string> flags;   // switches without a value
    std::vector<std::string> valued;  // options that take the next word
    // Checks the command's own options before any file is read; returns the refusal text.
    std::function<std::optional<std::string>(const Args&)> check;
};

// Everything a cast reads, from the command line and the program folder.
struct CastInputs {
    Args args;  // the whole line, for the command's own options
    ChartChoices choices;
    EnteredMoment entered;
    std::string folder;  // --folder, or the folder of the executable
    std::vector<std::pair<int, float>> optionOverrides;  // --option N=VALUE, in order
    std::optional<LocalDateTime> clock;                  // --clock, for the running clock
    std::string homeZone;            // --tz with --now: the home place's time zone
    std::vector<std::string> notes;  // what the user should know of the zone taken
    ProgramOptions options;          // OPTIONS.OPT with the --option overrides
    DataTables tables;               // the eight data files
    RegionalSettings regional;
    LocalDateTime now;  // --clock, or the system's Universal Time at the home place
    std::optional<float> nowZoneHoursWest;  // the home zone's offset at `now`, when known

    CastContext Context() const {
        return {options, regional, tables, now, folder, nowZoneHoursWest};
    }
};

// Reads the command line alone into `in` (choices, election data, folder, overrides, clock):
// refused, ExitRefused with the reason; --help, a failure whose `help` is set.
std::optional<CommandFailure> ParseCastLine(int argc, char** argv, const CommandOptions& own,
                                            CastInputs& in);

// Reads the command line (refused: ExitRefused) and loads OPTIONS.OPT and the data files (a
// missing or damaged one: ExitFileProblem, naming it).
std::optional<CommandFailure> ReadCastInputs(int argc, char** argv, const CommandOptions& own,
                                             CastInputs& in);

// Casts the chart of `in`; the engine's refusal (the running clock's home place) is ExitRefused
// with its messages.
std::optional<CommandFailure> CastInputsChart(const CastInputs& in, ChartState& chart);

// Reads the orbs of the chart's orb file (the folder's NATAL.ORB when none was chosen): a missing
// or damaged file is ExitFileProblem, naming it.
std::optional<CommandFailure> ReadChartOrbs(const CastInputs& in, const ChartState& chart,
                                            OrbTable& orbs);

// Prints the failure's lines on standard error and returns its exit status.
int Report(const char* command, const CommandFailure& failure);

}  // namespace talvorin::cli
