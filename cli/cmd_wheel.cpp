// talvorin-cli wheel and aspects: cast one chart and draw its wheel to a PNG, PDF or SVG file (or
// as the printer's full or half page into a PDF), or print the aspect window's list.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/screen_profile.h"
#include "cli/args.h"
#include "cli/cast_options.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "display/print_chart.h"
#include "display/wheel.h"
#include "engine/chart_state.h"

#ifdef TALVORIN_WITH_QT
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_printer.h"
#endif

namespace talvorin::cli {

namespace {

// The picture the wheel command writes.
struct WheelPicture {
    std::string out, lowerOut;
    std::string page;  // "full" or "half": the printed page; empty: the window's picture
    int width = 1024, height = 768;
};

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// One side of --size: digits only, read without wrapping around (4294968320 is not 1024).
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() &&
           text.front() != '-' && side >= 100 && side <= 10000;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string_view view(text);
    return ParseSide(view.substr(0, x), width) && ParseSide(view.substr(x + 1), height);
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
    if (args.Has("page")) {
        picture.page = args.Get("page");
        if (picture.page != "full" && picture.page != "half")
            return std::string("--page must be full or half");
        if (!EndsWith(picture.lowerOut, ".pdf"))
            return std::string("--page writes a PDF: --out FILE.pdf is needed");
    }
    if (args.Has("size") && !ParseSize(args.Get("size"), picture.width, picture.height)) {
        return "--size '" + Shown(args.Get("size")) + "' must be WxH, 100 to 10000 each";
    }
    return std::nullopt;
}

#ifdef TALVORIN_WITH_QT
// The printed page into the PDF of --out: the full page with the orbs of the chart's orb file, or
// the half page from the wheel's picture on a white background.
int PrintPage(const WheelPicture& picture, const WheelContext& context, const std::string& folder,
              const ChartState& chart) {
    QtPrinter printer(PrintablePageSurface);
    printer.SetPdfFile(picture.out);
    std::optional<Message> failure;
    if (picture.page == "full") {
        OrbTable orbs;
        const std::string orbFile = chart.CurrentOrbFile.empty()
                                        ? JoinPath(folder, NatalOrbFileName)
                                        : chart.CurrentOrbFile;
        if (std::string error = ReadOrbFile(orbFile, orbs); !error.empty()) {
            std::fprintf(stderr, "talvorin-cli wheel: %s\n", error.c_str());
            return ExitFileProblem;
        }
        failure = PrintFullPage(printer, PrintDocumentName(chart), context, orbs);
    } else {
        const ProgramOptions white = WhiteBackgroundOptions(context.options);
        WheelContext window{context.chart,     context.wheel,     white,
                            context.tables,    context.TypeChart, context.StartScale,
                            context.areaWidth, context.areaHeight};
        const QImage image = RenderToImage(picture.width, picture.height,
                                           [&](Surface& surface) { PaintChart(surface, window); });
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        failure = PrintHalfPage(printer, PrintDocumentName(chart), png.toStdString(), image.width(),
                                image.height());
    }
    if (failure) {
        std::fprintf(stderr, "talvorin-cli wheel: %s\n", failure->text.c_str());
        return ExitFileProblem;
    }
    return ExitDone;
}
#endif

}  // namespace

int RunWheel(int argc, char** argv) {
    WheelPicture picture;
    const CommandOptions own{{"european"}, {"out", "size", "page"}, [&picture](const Args& args) {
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
    const std::string fontPath = JoinPath(in.folder, GlyphFontFileName);
    if (!RegisterApplicationFont(fontPath)) {
        const FileText font = ReadWholeFile(fontPath, 32u << 20);
        return Report("wheel", {ExitFileProblem,
                                {"cannot load the glyph font " + fontPath + " " +
                                 (font.ok() ? std::string("(not a font)") : font.error)}});
    }
    WheelState wheel = CopyWheelState(chart);
    WheelContext context{chart, wheel, in.options, in.tables};
    context.TypeChart = in.args.Has("european") ? 1 : 0;
    context.StartScale = StartScaleFor(width, height, context.StartScale);
    context.areaWidth = width;
    context.areaHeight = height;
    if (!picture.page.empty()) return PrintPage(picture, context, in.folder, chart);
    auto draw = [&](Surface& surface) { PaintChart(surface, context); };
    std::string error;
    if (EndsWith(picture.lowerOut, ".pdf")) {
        error = RenderToPdf(picture.out, width, height, draw);
    } else if (EndsWith(picture.lowerOut, ".svg")) {
        error = RenderToSvg(picture.out, width, height, chart.CaptionLines[1], draw);
    } else {
        error = SavePng(RenderToImage(width, height, draw), picture.out);
    }
    if (!error.empty()) return Report("wheel", {ExitFileProblem, {picture.out + " " + error}});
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
        return Report("aspects", {ExitFileProblem, {error}});
    }
    bool helio = chart.HelioChart && !chart.DeclinationChart;
    AspectList list = BuildAspectList(CopyWheelState(chart).WheelLongitude, chart.BodyDeclination,
                                      orbs, helio, chart.ChironKnown);
    const std::string text = AspectListText(list, helio);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitDone;
}

}  // namespace talvorin::cli
