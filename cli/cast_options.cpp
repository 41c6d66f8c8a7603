// The shared moment and choice options of the casting commands.
#include "cli/cast_options.h"
#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include "app/program_files.h"
#include "cli/commands.h"
#include "cli/zone_database.h"
#include "common/calendar.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/chart_data_check.h"
#include "dialogs/option_files.h"
#include "engine/house_systems.h"
#include "places/place_search.h"
#include "places/zone_reading.h"
#include "platform/program_folder.h"

namespace talvorin::cli {

namespace {

const std::vector<std::string> CastSwitches = {"helio", "declination", "now"};
const std::vector<std::string> CastValued = {"date",  "time",   "zone",  "tz",
                                             "lon",   "lat",    "place", "event",
                                             "house", "option", "clock", "folder"};

// A refusal of the command line, with the lines to print.
struct Refusal {
    Refusal(std::string line) : lines{std::move(line)} {}
    explicit Refusal(std::vector<std::string> list) : lines(std::move(list)) {}
    explicit Refusal(const MessageList& messages) {
        for (const Message& m : messages) lines.push_back(m.title + " " + m.text);
    }
    std::vector<std::string> lines;
};

bool WholeNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

bool FullNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

// One run of digits of a typed field and what may follow it.
struct DigitField {
    std::size_t least, most;  // how many digits
    std::string_view then;    // the characters one of which follows (any case); "" for the last
};
struct DigitFields {
    std::vector<std::string> digits;
    std::string separators;  // the characters that followed, in lower case
};

// Reads text made only of the fields of `shape`, one after the other ("2026-12-13", "74w00").
std::optional<DigitFields> ReadDigitFields(std::string_view text,
                                           std::initializer_list<DigitField> shape) {
    DigitFields fields;
    std::size_t at = 0;
    for (const DigitField& field : shape) {
        const std::size_t start = at;
        while (at < text.size() && at - start < field.most && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at - start < field.least) return std::nullopt;
        fields.digits.emplace_back(text.substr(start, at - start));
        if (field.then.empty()) break;
        if (at >= text.size()) return std::nullopt;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        if (field.then.find(c) == std::string_view::npos) return std::nullopt;
        fields.separators += c;
        ++at;
    }
    if (at != text.size()) return std::nullopt;
    return fields;
}

// "YYYY-MM-DD" into the year, month and day boxes (their ranges are the dialog's checks).
std::optional<Refusal> ParseDate(const std::string& text, ChartDataTexts& texts) {
    const auto m = ReadDigitFields(text, {{1, 4, "-"}, {1, 2, "-"}, {1, 2, ""}});
    if (!m) return Refusal{"--date '" + Shown(text) + "' is not YYYY-MM-DD"};
    texts.Year = m->digits[0], texts.Month = m->digits[1], texts.Day = m->digits[2];
    return std::nullopt;
}

// "HH:MM" on the 24-hour clock into the hour box of the 12-hour dial, the P.M. button and the
// minute box.
std::optional<Refusal> ParseTime(const std::string& text, ChartDataTexts& texts) {
    const auto m = ReadDigitFields(text, {{1, 2, ":"}, {2, 2, ""}});
    if (!m) return Refusal{"--time '" + Shown(text) + "' is not HH:MM"};
    const int hour = std::stoi(m->digits[0]);
    // The 24-hour form is the command line's own; the dialog's hour box holds 1 to 12.
    if (hour > 23) return Refusal{"--time: the hour must be 0 to 23"};
    texts.Hour = std::to_string(TwelveHourDial(hour));
    texts.Pm = hour >= 12;
    texts.Minute = m->digits[1];
    return std::nullopt;
}

// "74w00" / "40n43": degrees, the direction letter, minutes, into the two boxes and the
// direction button.
std::optional<Refusal> ParseCoordinate(const std::string& option, const std::string& text,
                                       std::string& degrees, std::string& minutes, bool& negative) {
    const bool lon = option == "lon";
    const auto m = ReadDigitFields(text, {{1, 3, lon ? "we" : "ns"}, {1, 2, ""}});
    if (!m) {
        return Refusal{"--" + option + " '" + Shown(text) + "' is not degrees, " +
                       (option == "lon" ? "w or e" : "n or s") + ", minutes (as " +
                       (option == "lon" ? "74w00" : "40n43") + ")"};
    }
    degrees = m->digits[0], minutes = m->digits[1];
    negative = m->separators == "w" || m->separators == "s";
    return std::nullopt;
}

std::optional<Refusal> ParseClock(const std::string& text, LocalDateTime& clock) {
    const auto m = ReadDigitFields(
        text, {{1, 4, "-"}, {1, 2, "-"}, {1, 2, "t"}, {1, 2, ":"}, {2, 2, ":"}, {2, 2, ""}});
    if (!m || text.find('t') != std::string::npos) {  // the T in capitals, as written
        return Refusal{"--clock '" + Shown(text) + "' is not YYYY-MM-DDTHH:MM:SS"};
    }
    const std::vector<std::string>& d = m->digits;
    clock = {std::stoi(d[0]), std::stoi(d[1]), std::stoi(d[2]),
             std::stoi(d[3]), std::stoi(d[4]), std::stoi(d[5])};
    if (!IsValidDate(clock.year, clock.month, clock.day) || clock.hour > 23 || clock.minute > 59 ||
        clock.second > 59) {
        return Refusal{"--clock: " + Shown(text) + " is not a moment of the calendar"};
    }
    return std::nullopt;
}

std::optional<Refusal> ParseOptionOverride(const std::string& text, CastInputs& request) {
    const auto eq = text.find('=');
    int index = 0;
    double value = 0;
    if (eq == std::string::npos || !WholeNumber(text.substr(0, eq), index) ||
        !FullNumber(text.substr(eq + 1), value)) {
        return Refusal{"--option '" + Shown(text) + "' is not N=VALUE"};
    }
    if (index < 1 || index > ProgramOptions::Count) {
        return Refusal{"--option: N must be 1 to " + std::to_string(ProgramOptions::Count)};
    }
    // The table holds single precision: a value beyond it would be stored as an infinity.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return Refusal{"--option '" + Shown(text) + "': the value is beyond single precision"};
    }
    request.optionOverrides.emplace_back(index, static_cast<float>(value));
    return std::nullopt;
}

// The dialog's refusals, each with the option and the value it is about: the window's message
// alone does not say which of the five options was wrong.
std::vector<std::string> NamedProblems(const std::vector<ChartDataProblem>& problems,
                                       const Args& args) {
    auto named = [&args](const char* option) {
        return std::string("--") + option + " '" + Shown(args.Get(option)) + "'";
    };
    std::vector<std::string> lines;
    for (const ChartDataProblem& p : problems) {
        std::string about;
        switch (p.field) {
            case ChartDataField::Date:
                about = named("date");
                break;
            case ChartDataField::Time:
                about = named("time");
                break;
            case ChartDataField::TimeOrZone:
                about = named("time") + ", " + named("zone");
                break;
            case ChartDataField::Zone:
                about = named("zone");
                break;
            case ChartDataField::ZoneWithDirection:
                about = named("zone") + " with " + named("lon");
                break;
            case ChartDataField::Longitude:
                about = named("lon");
                break;
            case ChartDataField::Latitude:
                about = named("lat");
                break;
        }
        lines.push_back(p.message.title + " " + p.message.text + " (" + about + ")");
    }
    return lines;
}

// --place: the best match of the atlas into the place boxes; returns its time zone.
std::optional<Refusal> ParsePlace(const std::string& query, ChartDataTexts& texts,
                                  std::string& zoneName) {
    const auto found = SearchPlaces(SystemAtlas().Places(), query, 1);
    if (found.empty()) {
        return Refusal{"--place '" + Shown(query) + "' matches no place of the atlas"};
    }
    const PlaceRecord& place = found.front();
    const DegreesMinutes lon = SplitCoordinate(place.longitudeDeg);
    const DegreesMinutes lat = SplitCoordinate(place.latitudeDeg);
    texts.LongDeg = std::to_string(lon.degrees), texts.LongMin = std::to_string(lon.minutes);
    texts.West = lon.negative;
    texts.LatDeg = std::to_string(lat.degrees), texts.LatMin = std::to_string(lat.minutes);
    texts.South = lat.negative;
    zoneName = place.zoneName;
    return std::nullopt;
}

// The zone box from a time zone for the typed moment. A moment the clocks skipped or showed
// twice is refused with the zones to choose from; before standard time the place's local mean
// time is taken, with a note.
std::optional<Refusal> ParseTimeZone(const std::string& option, const std::string& zoneName,
                                     ChartDataTexts& texts, CastInputs& request) {
    const ZoneRules* rules = SystemZoneRules();
    if (rules == nullptr) return Refusal{option + ": this build has no time-zone database"};
    if (!rules->Knows(zoneName)) return Refusal{option + ": " + UnknownZoneText(Shown(zoneName))};
    const auto clock = ClockTimeOfTexts(texts);
    if (!clock) {
        return Refusal{"--date: " + texts.Year + "-" + texts.Month + "-" + texts.Day +
                       " is not a day of the calendar"};
    }
    const ZoneReading reading =
        ReadZone(*rules, zoneName, *clock, LongitudeEastOfTexts(texts).value_or(0));
    using Kind = ZoneReading::Kind;
    if (reading.kind == Kind::Gap || reading.kind == Kind::Overlap) {
        Refusal refusal{reading.note};
        for (const ZoneChoice& choice : reading.choices) {
            refusal.lines.push_back("  --zone " + ZoneFieldText(choice.zoneHoursWest) + "  (" +
                                    choice.label + ")");
        }
        return refusal;
    }
    if (reading.choices.empty()) return Refusal{option + ": " + reading.note};
    if (reading.kind == Kind::LocalMeanTime) {
        request.notes.push_back(reading.note + " Taken: " + reading.choices[0].label + ".");
    }
    texts.Zone = ZoneFieldText(reading.choices[0].zoneHoursWest);
    request.entered.ZoneName = zoneName;
    return std::nullopt;
}

// The election data from the command line. The forms of the options are the command line's own;
// their values fill the data dialog's boxes and are checked and stored by the dialog's own code,
// so that both refuse the same data.
std::optional<Refusal> ParseElection(const Args& args, CastInputs& request) {
    for (const char* required : {"date", "time"}) {
        if (!args.Has(required)) {
            return Refusal{std::string("--") + required + " is needed (or --now)"};
        }
    }
    if (args.Has("zone") && args.Has("tz")) return Refusal{"give --zone or --tz, not both"};
    if (args.Has("place") && (args.Has("lon") || args.Has("lat"))) {
        return Refusal{"give --place or --lon and --lat, not both"};
    }
    if (!args.Has("place")) {
        for (const char* required : {"lon", "lat"}) {
            if (!args.Has(required)) {
                return Refusal{std::string("--") + required + " is needed (or --place)"};
            }
        }
    }
    if (!args.Has("zone") && !args.Has("tz") && !args.Has("place")) {
        return Refusal{"--zone is needed (or --tz)"};
    }
    ChartDataTexts texts;
    if (auto r = ParseDate(args.Get("date"), texts)) return r;
    if (auto r = ParseTime(args.Get("time"), texts)) return r;
    std::string placeZone;
    if (args.Has("place")) {
        if (auto r = ParsePlace(args.Get("place"), texts, placeZone)) return r;
    } else {
        if (auto r =
                ParseCoordinate("lon", args.Get("lon"), texts.LongDeg, texts.LongMin, texts.West)) {
            return r;
        }
        if (auto r =
                ParseCoordinate("lat", args.Get("lat"), texts.LatDeg, texts.LatMin, texts.South)) {
            return r;
        }
    }
    if (args.Has("zone")) {
        double zone = 0;
        if (!FullNumber(args.Get("zone"), zone)) {
            return Refusal{"--zone '" + Shown(args.Get("zone")) + "' is not a number of hours"};
        }
        texts.Zone = args.Get("zone");
    } else if (args.Has("tz")) {
        if (auto r = ParseTimeZone("--tz", args.Get("tz"), texts, request)) return r;
    } else if (auto r = ParseTimeZone("--place", placeZone, texts, request)) {
        return r;
    }
    texts.Event = args.Get("event");

    EnteredMoment& e = request.entered;
    const std::string zoneName = e.ZoneName;
    const MessageList refused = StoreChartData(texts, request.choices.HouseSystemCode, e);
    if (!refused.empty()) {
        return Refusal{
            NamedProblems(FindChartDataProblems(texts, request.choices.HouseSystemCode), args)};
    }
    e.ZoneName = zoneName;

    // Beyond the dialog's checks: the days that the calendar skipped in October 1582 would be
    // cast as days of the Julian calendar after its end.
    if (!IsValidDate(e.Year, e.Month, e.Day)) {
        return Refusal{"--date: " + Shown(args.Get("date")) + " is not a day of the calendar"};
    }
    return std::nullopt;
}

std::vector<std::string> Joined(std::vector<std::string> list,
                                const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

std::optional<Refusal> ParseRequest(int argc, char** argv, const CommandOptions& own, Args& args,
                                    CastInputs& request) {
    const OptionNames names{Joined(CastSwitches, own.flags), Joined(CastValued, own.valued)};
    if (auto error = Args::Parse(argc, argv, 1, names, args)) return Refusal{*error};
    if (args.HelpAsked()) return std::nullopt;
    if (!args.Positional().empty()) {
        return Refusal{"unexpected word '" + Shown(args.Positional().front()) + "'"};
    }
    if (own.check) {
        if (auto text = own.check(args)) return Refusal{*text};
    }

    const std::string house = args.Get("house", std::string(1, LetterOf(DefaultHouseSystem)));
    if (house.size() != 1 || !FindHouseSystem(house[0])) {
        return Refusal{"--house must be one of " + HouseSystemLetters(" ")};
    }
    request.choices.HouseSystemCode = house[0];
    request.choices.HelioChart = args.Has("helio");
    request.choices.DeclinationChart = args.Has("declination");
    request.choices.ClockRunning = args.Has("now");
    for (const auto& text : args.All("option")) {
        if (auto r = ParseOptionOverride(text, request)) return r;
    }
    request.folder = args.Get("folder");
    if (args.Has("folder") && request.folder.empty()) return Refusal{"--folder needs a folder"};

    if (request.choices.ClockRunning) {
        if (args.Has("tz")) {
            const ZoneRules* rules = SystemZoneRules();
            if (rules == nullptr) return Refusal{"--tz: this build has no time-zone database"};
            if (!rules->Knows(args.Get("tz"))) {
                return Refusal{"--tz: " + UnknownZoneText(Shown(args.Get("tz")))};
            }
            request.homeZone = args.Get("tz");
        }
        if (args.Has("clock")) {
            LocalDateTime clock;
            if (auto r = ParseClock(args.Get("clock"), clock)) return r;
            request.clock = clock;
        }
        return std::nullopt;
    }
    if (args.Has("clock")) return Refusal{"--clock goes with --now"};
    return ParseElection(args, request);
}

LocalDateTime SystemUniversalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

// The running clock's moment and zone: --clock is the home place's clock time, its zone that of
// --tz for it (else option 18); without it, the system's Universal Time at the home place.
void SetPresentMoment(CastInputs& in) {
    const float fixedZone = in.options[OptionName::HomeZone];
    if (!in.clock) {
        const HomeMoment present =
            PresentAtHome(SystemUniversalTime(), in.homeZone, fixedZone, SystemZoneRules());
        in.now = present.local;
        in.nowZoneHoursWest = present.zoneHoursWest;
        return;
    }
    in.now = *in.clock;
    if (in.homeZone.empty() || SystemZoneRules() == nullptr) return;
    const ZoneReading reading = ReadZone(*SystemZoneRules(), in.homeZone, in.now, 0);
    if (!reading.choices.empty() && reading.kind != ZoneReading::Kind::LocalMeanTime) {
        in.nowZoneHoursWest = reading.choices[0].zoneHoursWest;
    }
}

CommandFailure Failure(int status, std::string line) {
    return {status, {std::move(line)}};
}

}  // namespace

std::optional<CommandFailure> ParseCastLine(int argc, char** argv, const CommandOptions& own,
                                            CastInputs& in) {
    if (auto refusal = ParseRequest(argc, argv, own, in.args, in)) {
        return CommandFailure{ExitRefused, refusal->lines};
    }
    if (in.args.HelpAsked()) return CommandFailure{ExitDone, {}, true};
    return std::nullopt;
}

std::optional<CommandFailure> ReadCastInputs(int argc, char** argv, const CommandOptions& own,
                                             CastInputs& in) {
    if (auto failure = ParseCastLine(argc, argv, own, in)) return failure;
    if (in.folder.empty()) in.folder = DefaultProgramFolder();
    if (std::string error = LoadProgramOptions(in.folder, in.options); !error.empty()) {
        return Failure(ExitFileProblem, error);
    }
    for (auto [index, value] : in.optionOverrides) in.options[index] = value;
    if (std::string error = LoadDataFiles(in.folder, in.tables); !error.empty()) {
        return Failure(ExitFileProblem, error);
    }
    SetPresentMoment(in);
    for (const std::string& note : in.notes) {
        std::fprintf(stderr, "talvorin-cli: %s\n", note.c_str());
    }
    return std::nullopt;
}

std::optional<CommandFailure> CastInputsChart(const CastInputs& in, ChartState& chart) {
    const MessageList refused = CastChart(in.choices, in.entered, in.Context(), chart);
    if (refused.empty()) return std::nullopt;
    return CommandFailure{ExitRefused, Refusal(refused).lines};
}

int Report(const char* command, const CommandFailure& failure) {
    if (failure.help) return PrintCommandHelp(command);
    for (const std::string& line : failure.lines) {
        // Paths and values in a line came from the command line; each line stays one line.
        std::fprintf(stderr, "talvorin-cli %s: %s\n", command,
                     Shown(line, std::string::npos).c_str());
    }
    return failure.status;
}

std::string DefaultProgramFolder() {
    const ProgramFolderChoice choice =
        ChooseProgramFolder(ProgramFolder(), CurrentUserEnvironment());
    // The installed defaults still serve a command that only reads them.
    if (!choice.problem.empty()) std::fprintf(stderr, "talvorin-cli: %s\n", choice.problem.c_str());
    return choice.folder;
}

std::optional<CommandFailure> ReadChartOrbs(const CastInputs& in, const ChartState& chart,
                                            OrbTable& orbs) {
    const std::string orbFile =
        chart.CurrentOrbFile.empty() ? JoinPath(in.folder, NatalOrbFileName) : chart.CurrentOrbFile;
    if (std::string error = ReadOrbFile(orbFile, orbs); !error.empty()) {
        return CommandFailure{ExitFileProblem, {error}};
    }
    return std::nullopt;
}

}  // namespace talvorin::cli
