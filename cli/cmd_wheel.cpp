// talvorin-cli wheel and aspects: cast one chart and draw its wheel to a PNG or PDF file, or print
// the aspect window's list.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/program_files.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "common/calendar.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "display/wheel.h"
#include "engine/cast_chart.h"

#ifdef TALVORIN_WITH_QT
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/painter_surface.h"
#endif

namespace talvorin::cli {

namespace {

constexpr int ExitDone = 0, ExitFileProblem = 1, ExitRefused = 2;

// The moment, place and choices of a cast, as the cast command takes them.
struct WheelRequest {
    ChartChoices choices;
    EnteredMoment entered;
    std::optional<LocalDateTime> clock;
    std::vector<std::pair<int, float>> overrides;
    std::string folder;
};

const std::vector<std::string> kFlags = {"helio", "declination", "now", "european"};

std::optional<std::string> ParseCoordinate(const std::string& name, const std::string& text,
                                           const std::string& letters, int& degrees, int& minutes,
                                           bool& negative) {
    std::smatch m;
    const std::regex form("(\\d{1,3})([" + letters + "])(\\d{1,2})", std::regex::icase);
    if (!std::regex_match(text, m, form)) return "--" + name + " '" + text + "' is malformed";
    degrees = std::stoi(m[1]);
    minutes = std::stoi(m[3]);
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(m[2].str()[0])));
    negative = letter == 'w' || letter == 's';
    if (minutes > 59) return "--" + name + ": the minutes must be 0 to 59";
    if (degrees > (name == "lon" ? 180 : 90)) return "--" + name + ": too many degrees";
    return std::nullopt;
}

std::optional<std::string> ParseMoment(const Args& args, WheelRequest& r) {
    for (const char* needed : {"date", "time", "zone", "lon", "lat"}) {
        if (!args.Has(needed)) return std::string("--") + needed + " is needed (or --now)";
    }
    std::smatch m;
    const std::string date = args.Get("date"), time = args.Get("time");
    static const std::regex dateForm(R"((\d{1,4})-(\d{1,2})-(\d{1,2}))");
    static const std::regex timeForm(R"((\d{1,2}):(\d{2}))");
    EnteredMoment& e = r.entered;
    if (!std::regex_match(date, m, dateForm)) return "--date '" + date + "' is not YYYY-MM-DD";
    e.Year = std::stoi(m[1]);
    e.Month = std::stoi(m[2]);
    e.Day = std::stoi(m[3]);
    if (e.Year < 1 || e.Year > 2099 || !IsValidDate(e.Year, e.Month, e.Day)) {
        return "--date: " + date + " is not a day of the calendar";
    }
    if (!std::regex_match(time, m, timeForm)) return "--time '" + time + "' is not HH:MM";
    int hour = std::stoi(m[1]);
    e.Minute = std::stoi(m[2]);
    if (hour > 23 || e.Minute > 59) return "--time: " + time + " is not a time of day";
    e.PmFlag = hour >= 12 ? 1 : 0;
    e.Hour = hour % 12 == 0 ? 12 : hour % 12;
    char* end = nullptr;
    const std::string zone = args.Get("zone");
    double z = std::strtod(zone.c_str(), &end);
    if (zone.empty() || *end != '\0' || !std::isfinite(z) || z < -13 || z > 12) {
        return "--zone '" + zone + "' is not -13 to 12 hours (west positive)";
    }
    e.Zone = static_cast<float>(z);
    bool west = false, south = false;
    if (auto err = ParseCoordinate("lon", args.Get("lon"), "we", e.LongitudeDegrees,
                                   e.LongitudeMinutes, west)) {
        return err;
    }
    if (auto err = ParseCoordinate("lat", args.Get("lat"), "ns", e.LatitudeDegrees,
                                   e.LatitudeMinutes, south)) {
        return err;
    }
    e.WestFlag = west ? 1 : 0;
    e.SouthFlag = south ? 1 : 0;
    e.EventText = args.Get("event");
    return std::nullopt;
}

std::optional<std::string> ParseRequest(const Args& args, WheelRequest& r) {
    const std::string house = args.Get("house", "P");
    if (house.size() != 1 || std::string("PRKCOEMI").find(house[0]) == std::string::npos) {
        return std::string("--house must be one of P R K C O E M I");
    }
    r.choices.HouseSystemCode = house[0];
    r.choices.HelioChart = args.Has("helio");
    r.choices.DeclinationChart = args.Has("declination");
    r.choices.ClockRunning = args.Has("now");
    for (const std::string& text : args.All("option")) {
        auto eq = text.find('=');
        char* end = nullptr;
        int index = eq == std::string::npos ? 0 : std::atoi(text.substr(0, eq).c_str());
        double value = eq == std::string::npos ? 0 : std::strtod(text.c_str() + eq + 1, &end);
        if (index < 1 || index > ProgramOptions::Count || !end || *end != '\0') {
            return "--option '" + text + "' is not N=VALUE with N 1 to 130";
        }
        r.overrides.emplace_back(index, static_cast<float>(value));
    }
    r.folder = args.Get("folder");
    if (r.choices.ClockRunning) {
        if (args.Has("clock")) {
            LocalDateTime c;
            if (std::sscanf(args.Get("clock").c_str(), "%d-%d-%dT%d:%d:%d", &c.year, &c.month,
                            &c.day, &c.hour, &c.minute, &c.second) != 6 ||
                !IsValidDate(c.year, c.month, c.day) || c.hour > 23 || c.minute > 59 ||
                c.second > 59) {
                return std::string("--clock is not YYYY-MM-DDTHH:MM:SS");
            }
            r.clock = c;
        }
        return std::nullopt;
    }
    return ParseMoment(args, r);
}

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string text(path, static_cast<std::size_t>(n));
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? "." : text.substr(0, slash);
}

LocalDateTime SystemLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Everything a wheel needs: the program files and the cast chart.
struct CastResult {
    std::string folder;
    ProgramOptions options;
    DataTables tables;
    ChartState chart;
};

int CastFromArgs(const char* command, const Args& args, CastResult& out) {
    WheelRequest request;
    if (auto error = ParseRequest(args, request)) {
        std::fprintf(stderr, "talvorin-cli %s: %s\n", command, error->c_str());
        return ExitRefused;
    }
    out.folder = request.folder.empty() ? ExecutableFolder() : request.folder;
    for (const std::string& error :
         {LoadProgramOptions(out.folder, out.options), LoadDataFiles(out.folder, out.tables)}) {
        if (!error.empty()) {
            std::fprintf(stderr, "talvorin-cli %s: %s\n", command, error.c_str());
            return ExitFileProblem;
        }
    }
    for (auto [index, value] : request.overrides) out.options[index] = value;
    const RegionalSettings regional;
    const CastContext context{out.options, regional, out.tables,
                              request.clock.value_or(SystemLocalTime()), out.folder};
    const MessageList refused = CastChart(request.choices, request.entered, context, out.chart);
    if (!refused.empty()) {
        for (const Message& m : refused) {
            std::fprintf(stderr, "talvorin-cli %s: %s %s\n", command, m.title.c_str(),
                         m.text.c_str());
        }
        return ExitRefused;
    }
    return ExitDone;
}

bool ParseArgs(const char* command, int argc, char** argv, Args& args) {
    if (auto error = Args::Parse(argc, argv, 1, kFlags, args)) {
        std::fprintf(stderr, "talvorin-cli %s: %s\n", command, error->c_str());
        return false;
    }
    if (!args.Positional().empty()) {
        std::fprintf(stderr, "talvorin-cli %s: unexpected word '%s'\n", command,
                     args.Positional().front().c_str());
        return false;
    }
    return true;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int RunWheel(int argc, char** argv) {
    Args args;
    if (!ParseArgs("wheel", argc, argv, args)) return ExitRefused;
    const std::string out = args.Get("out");
    std::string lower;
    for (char c : out) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!EndsWith(lower, ".png") && !EndsWith(lower, ".pdf")) {
        std::fprintf(stderr, "talvorin-cli wheel: --out FILE.png or FILE.pdf is needed\n");
        return ExitRefused;
    }
    int width = 1024, height = 768;
    if (args.Has("size")) {
        char x = 0;
        char tail = 0;
        if (std::sscanf(args.Get("size").c_str(), "%d%c%d%c", &width, &x, &height, &tail) != 3 ||
            (x != 'x' && x != 'X') || width < 100 || height < 100 || width > 10000 ||
            height > 10000) {
            std::fprintf(stderr, "talvorin-cli wheel: --size must be WxH, 100 to 10000 each\n");
            return ExitRefused;
        }
    }
    CastResult cast;
    if (int status = CastFromArgs("wheel", args, cast); status != ExitDone) return status;
#ifdef TALVORIN_WITH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    if (!RegisterApplicationFont(JoinPath(cast.folder, "dazedo.ttf"))) {
        std::fprintf(stderr, "talvorin-cli wheel: cannot load the glyph font dazedo.ttf\n");
        return ExitFileProblem;
    }
    WheelState wheel = CopyWheelState(cast.chart);
    WheelContext context{cast.chart, wheel, cast.options, cast.tables};
    context.TypeChart = args.Has("european") ? 1 : 0;
    context.StartScale =
        width >= height ? static_cast<int>(std::lround(225.0 * width / height)) : 244;
    context.areaWidth = width;
    context.areaHeight = height;
    auto draw = [&](Surface& surface) { PaintChart(surface, context); };
    bool written =
        EndsWith(lower, ".pdf")
            ? RenderToPdf(out, width, height, draw)
            : RenderToImage(width, height, draw).save(QString::fromStdString(out), "PNG");
    if (!written) {
        std::fprintf(stderr, "talvorin-cli wheel: cannot write %s\n", out.c_str());
        return ExitFileProblem;
    }
    return ExitDone;
#else
    std::fprintf(stderr, "talvorin-cli wheel: built without Qt, no drawing\n");
    return ExitFileProblem;
#endif
}

int RunAspects(int argc, char** argv) {
    Args args;
    if (!ParseArgs("aspects", argc, argv, args)) return ExitRefused;
    CastResult cast;
    if (int status = CastFromArgs("aspects", args, cast); status != ExitDone) return status;
    OrbTable orbs;
    const std::string orbFile = cast.chart.CurrentOrbFile.empty()
                                    ? JoinPath(cast.folder, "NATAL.ORB")
                                    : cast.chart.CurrentOrbFile;
    if (std::string error = ReadOrbFile(orbFile, orbs); !error.empty()) {
        std::fprintf(stderr, "talvorin-cli aspects: %s\n", error.c_str());
        return ExitFileProblem;
    }
    bool helio = cast.chart.HelioChart && !cast.chart.DeclinationChart;
    AspectList list = BuildAspectList(CopyWheelState(cast.chart).WheelLongitude,
                                      cast.chart.BodyDeclination, orbs, helio);
    const std::string text = AspectListText(list, helio);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitDone;
}

}  // namespace talvorin::cli
