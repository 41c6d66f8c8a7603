/*
 * Draws the cast chart's wheel into a file from the command line. WriteWheelPicture starts an
 * offscreen Qt application, registers the glyph font from the input folder and sizes a wheel
 * context to the picture. It then either hands off to PrintPage for a printed page or picks PDF,
 * SVG or PNG by the name's ending. PrintPage prints either the full page with the chart's orbs or
 * the wheel, rendered on white, as the half page.
 */
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <optional>

#include "app/screen_profile.h"
#include "cli/commands.h"
#include "cli/qt_door.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "display/print_chart.h"
#include "display/wheel.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_printer.h"

namespace talvorin::cli {

namespace {

// The printed page into the PDF of --out: the full page with the orbs of the chart's orb file, or
// the half page from the wheel's picture on a white background.
int PrintPage(const WheelPicture& picture, const WheelContext& context, const CastInputs& in,
              const ChartState& chart) {
    QtPrinter printer(PrintablePageSurface);
    printer.SetPdfFile(picture.out);
    std::optional<Message> failure;
    // Any page value other than "full", "half" included, takes the half-page branch.
    if (picture.page == "full") {
        OrbTable orbs;
        if (auto refused = ReadChartOrbs(in, chart, orbs)) return Report("wheel", *refused);
        failure = PrintFullPage(printer, PrintDocumentName(chart), context, orbs);
    } else {
        // The half page paints on a white background: a copy of the context carries the white
        // options, while chart, wheel and tables stay shared.
        const ProgramOptions white = WhiteBackgroundOptions(context.options);
        WheelContext window{context.chart,     context.wheel,     white,
                            context.tables,    context.TypeChart, context.StartScale,
                            context.areaWidth, context.areaHeight};
        const QImage image = RenderToImage(picture.width, picture.height,
                                           [&](Surface& surface) { PaintChart(surface, window); });
        // The image goes through an in-memory PNG, whose bytes the half-page print takes together
        // with the image's size.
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

}  // namespace

int WriteWheelPicture(const CastInputs& in, const ChartState& chart, const WheelPicture& picture,
                      char* program) {
    const int width = picture.width, height = picture.height;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const std::string fontPath = JoinPath(in.folder, GlyphFontFileName);
    if (!RegisterApplicationFont(fontPath)) {
        // After a failed registration the file is read, up to 32 MiB, only to tell a missing or
        // unreadable file from one that is not a font.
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
    // A page request skips the choice by ending: the printer writes a PDF to picture.out whatever
    // its name.
    if (!picture.page.empty()) return PrintPage(picture, context, in, chart);
    auto draw = [&](Surface& surface) { PaintChart(surface, context); };
    std::string error;
    // The lower-case name is tested, so ".PDF" counts too; any other ending gives a PNG.
    if (EndsWith(picture.lowerOut, ".pdf")) {
        error = RenderToPdf(picture.out, width, height, draw);
    } else if (EndsWith(picture.lowerOut, ".svg")) {
        error = RenderToSvg(picture.out, width, height, chart.CaptionLines[1], draw);
    } else {
        error = SavePng(RenderToImage(width, height, draw), picture.out);
    }
    if (!error.empty()) return Report("wheel", {ExitFileProblem, {picture.out + " " + error}});
    return ExitDone;
}

}  // namespace talvorin::cli
