// talvorin-cli wheel and aspects: cast one chart and draw its wheel to a PNG, PDF or SVG file, or
// print the aspect window's list.
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "app/screen_profile.h"
#include "cli/args.h"
#include "cli/cast_options.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "display/wheel.h"
#include "engine/chart_state.h"

#ifdef TALVORIN_WITH_QT
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/painter_surface.h"
#endif

namespace talvorin::cli {

namespace {

// The picture the wheel command writes.
struct WheelPicture {
    std::string out, lowerOut;
    int width = 1024, height = 768;
};

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<std::string> ParsePicture(const Args& args, WheelPicture& picture) {
    picture.out = args.Get("out");
    for (char c : picture.out) {
        picture.lowerOut += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!EndsWith(picture.lowerOut, ".png") && !EndsWith(picture.lowerOut, ".pdf") &&
        !EndsWith(picture.lowerOut, ".svg")) {
        return std::string("--out FILE.png, FILE.pdf or FILE.svg is needed");
    }
    if (args.Has("size")) {
        char x = 0;
        char tail = 0;
        int& width = picture.width;
        int& height = picture.height;
        if (std::sscanf(args.Get("size").c_str(), "%d%c%d%c", &width, &x, &height, &tail) != 3 ||
            (x != 'x' && x != 'X') || width < 100 || height < 100 || width > 10000 ||
            height > 10000) {
            return std::string("--size must be WxH, 100 to 10000 each");
        }
    }
    return std::nullopt;
}

}  // namespace

int RunWheel(int argc, char** argv) {
    WheelPicture picture;
    const CommandOptions own{{"european"}, {"out", "size"}, [&picture](const Args& args) {
                                 return ParsePicture(args, picture);
                             }};
    CastInputs in;
    if (auto failure = ReadCastInputs(argc, argv, own, in)) return Report("wheel", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("wheel", *failure);
#ifdef TALVORIN_WITH_QT
    const int width = picture.width, height = picture.height;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    if (!RegisterApplicationFont(JoinPath(in.folder, GlyphFontFileName))) {
        std::fprintf(stderr, "talvorin-cli wheel: cannot load the glyph font %s\n",
                     GlyphFontFileName);
        return ExitFileProblem;
    }
    WheelState wheel = CopyWheelState(chart);
    WheelContext context{chart, wheel, in.options, in.tables};
    context.TypeChart = in.args.Has("european") ? 1 : 0;
    context.StartScale = StartScaleFor(width, height, context.StartScale);
    context.areaWidth = width;
    context.areaHeight = height;
    auto draw = [&](Surface& surface) { PaintChart(surface, context); };
    bool written = false;
    if (EndsWith(picture.lowerOut, ".pdf")) {
        written = RenderToPdf(picture.out, width, height, draw);
    } else if (EndsWith(picture.lowerOut, ".svg")) {
        written = RenderToSvg(picture.out, width, height, chart.CaptionLines[1], draw);
    } else {
        written =
            RenderToImage(width, height, draw).save(QString::fromStdString(picture.out), "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "talvorin-cli wheel: cannot write %s\n", picture.out.c_str());
        return ExitFileProblem;
    }
    return ExitDone;
#else
    std::fprintf(stderr, "talvorin-cli wheel: built without Qt, no drawing\n");
    return ExitFileProblem;
#endif
}

int RunAspects(int argc, char** argv) {
    CastInputs in;
    if (auto failure = ReadCastInputs(argc, argv, {}, in)) return Report("aspects", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("aspects", *failure);
    OrbTable orbs;
    const std::string orbFile =
        chart.CurrentOrbFile.empty() ? JoinPath(in.folder, NatalOrbFileName) : chart.CurrentOrbFile;
    if (std::string error = ReadOrbFile(orbFile, orbs); !error.empty()) {
        std::fprintf(stderr, "talvorin-cli aspects: %s\n", error.c_str());
        return ExitFileProblem;
    }
    bool helio = chart.HelioChart && !chart.DeclinationChart;
    AspectList list = BuildAspectList(CopyWheelState(chart).WheelLongitude, chart.BodyDeclination,
                                      orbs, helio, chart.ChironKnown);
    const std::string text = AspectListText(list, helio);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitDone;
}

}  // namespace talvorin::cli
