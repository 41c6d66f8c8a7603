// talvorin-cli wheel: cast one chart and draw its wheel to a PNG, PDF or SVG file, or as the
// printer's full or half page into a PDF.
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "cli/args.h"
#include "cli/cast_options.h"
#include "cli/commands.h"
#include "cli/qt_door.h"
#include "engine/chart_state.h"

namespace talvorin::cli {

namespace {

// One side of --size: digits only, read without wrapping around (4294968320 is not 1024).
bool ParseSide(std::string_view text, int& side) {
    // from_chars reports out-of-range instead of wrapping. end must reach the end of the text, so
    // "1024px" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // text.front() is reached only after the empty test, because && stops at the first false
    // operand.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() &&
           text.front() != '-' && side >= 100 && side <= 10000;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // The split is at the first x or X, so "1024x768" gives 1024 and 768. "1024x768x2" is refused
    // because "768x2" has trailing text.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string_view view(text);
    return ParseSide(view.substr(0, x), width) && ParseSide(view.substr(x + 1), height);
}

// Fills picture and returns a message on the first bad option. lowerOut is a lower-case copy used
// only for the extension tests, so "Chart.PNG" passes while out keeps its own spelling.
std::optional<std::string> ParsePicture(const Args& args, WheelPicture& picture) {
    picture.out = args.Get("out");
    for (char c : picture.out) {
        picture.lowerOut += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!EndsWith(picture.lowerOut, ".png") && !EndsWith(picture.lowerOut, ".pdf") &&
        !EndsWith(picture.lowerOut, ".svg")) {
        return std::string("--out FILE.png, FILE.pdf or FILE.svg is needed");
    }
    // --page accepts only full or half, and only together with a PDF output.
    if (args.Has("page")) {
        picture.page = args.Get("page");
        if (picture.page != "full" && picture.page != "half")
            return std::string("--page must be full or half");
        if (!EndsWith(picture.lowerOut, ".pdf"))
            return std::string("--page writes a PDF: --out FILE.pdf is needed");
    }
    // Without --size, width and height keep the values WheelPicture starts with.
    if (args.Has("size") && !ParseSize(args.Get("size"), picture.width, picture.height)) {
        return "--size '" + Shown(args.Get("size")) + "' must be WxH, 100 to 10000 each";
    }
    return std::nullopt;
}

}  // namespace

int RunWheel(int argc, char** argv) {
    WheelPicture picture;
    // The check captures picture by reference, so what it parses is the picture that
    // WriteWheelPicture later draws.
    const CommandOptions own{{"european"}, {"out", "size", "page"}, [&picture](const Args& args) {
                                 return ParsePicture(args, picture);
                             }};
    CastInputs in;
    if (auto failure = ReadCastInputs(argc, argv, own, in)) return Report("wheel", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("wheel", *failure);
    // The exit status is whatever WriteWheelPicture returns.
    return WriteWheelPicture(in, chart, picture, argv[0]);
}

}  // namespace talvorin::cli
