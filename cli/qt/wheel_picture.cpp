#include "cli/wheel_picture.h"

#include <QGuiApplication>
#include <QImage>

#include "app/screen_profile.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "display/wheel.h"
#include "platform/qt/painter_surface.h"

namespace talvorin::cli {

int WriteWheelPicture(const CastInputs& in, const ChartState& chart, const WheelPicture& picture,
                      char* program) {
    const int width = picture.width, height = picture.height;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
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
}

}  // namespace talvorin::cli
