/*
 * Prints a chart wheel on a page. PrinterOptions copies the screen options with the printer's
 * values in their place, and PrinterCoordinatesFor sets the page's coordinate box from the chart
 * type and the paper's shape. PaintChartForPrinter runs the wheel's drawing steps with a context
 * holding those options, then adds the captions and an optional aspect table. PrintFullPage draws
 * all of that on a printer page, while PrintHalfPage prints an image of the window scaled to fit.
 * In these coordinates top lies above bottom, so y grows upward.
 */
#include "display/print_chart.h"

#include <algorithm>
#include <cmath>

#include "display/aspects.h"
#include "display/glyphs.h"
#include "display/wheel_layout.h"
#include "display/wheel_steps.h"

namespace talvorin {

namespace {

constexpr int kBlack = 0, kWhite = 15;

// Each screen option the wheel's steps read, and the printer's option that takes its place.
struct PrinterOptionRow {
    OptionName screen, printer;
};
// Each row copies the printer option's value into the screen option's slot; options not listed
// keep their screen values.
constexpr PrinterOptionRow PrinterOptionRows[] = {
    {OptionName::ScreenGlyphWidthCorrection, OptionName::PrinterGlyphWidthCorrection},
    {OptionName::ScreenDigitWidthCorrection, OptionName::PrinterDigitWidthCorrection},
    {OptionName::ScreenGlyphHeightCorrection, OptionName::PrinterGlyphHeightCorrection},
    {OptionName::ScreenDigitHeightCorrection, OptionName::PrinterDigitHeightCorrection},
    {OptionName::ScreenSizeCaption, OptionName::PrinterSizeCaption},
    {OptionName::ScreenSizeCuspDegree, OptionName::PrinterSizeCuspDegree},
    {OptionName::ScreenSizeCuspSign, OptionName::PrinterSizeCuspSign},
    {OptionName::ScreenSizeCuspMinute, OptionName::PrinterSizeCuspMinute},
    {OptionName::ScreenSizeBodyGlyph, OptionName::PrinterSizeBodyGlyph},
    {OptionName::ScreenSizeBodyDegree, OptionName::PrinterSizeDeclinationBody},
    {OptionName::ScreenSizeBodySign, OptionName::PrinterSizeBodySign},
    {OptionName::ScreenSizeBodyMinute, OptionName::PrinterSizeBodyMinute},
    {OptionName::ScreenSizeRetrograde, OptionName::PrinterSizeRetrograde},
    {OptionName::ScreenSizeAspectGlyph, OptionName::PrinterSizeAspectGlyph},
    {OptionName::ScreenColourCaption, OptionName::PrinterColourCaption},
    {OptionName::ScreenColourCuspDegree, OptionName::PrinterColourCuspDegree},
    {OptionName::ScreenColourCuspSign, OptionName::PrinterColourCuspSign},
    {OptionName::ScreenColourCuspMinute, OptionName::PrinterColourCuspMinute},
    {OptionName::ScreenColourBodyGlyph, OptionName::PrinterColourBodyGlyph},
    {OptionName::ScreenColourBodyDegree, OptionName::PrinterColourBodyDegree},
    {OptionName::ScreenColourBodySign, OptionName::PrinterColourBodySign},
    {OptionName::ScreenColourBodyMinute, OptionName::PrinterColourBodyMinute},
    {OptionName::ScreenColourRetrograde, OptionName::PrinterColourRetrograde},
    {OptionName::ScreenColourHarmoniousLines, OptionName::PrinterColourHarmoniousLines},
    {OptionName::ScreenColourHardLines, OptionName::PrinterColourHardLines},
    {OptionName::ScreenColourQuincunxLines, OptionName::PrinterColourQuincunxLines},
    {OptionName::ScreenColourRings, OptionName::PrinterColourRings},
    {OptionName::ScreenColourSpokes, OptionName::PrinterColourSpokes},
};

// The gap between the wheel's lowest point and the aspect table, in page units: room for the
// cusp label that hangs below the ring.
constexpr double TableGap = 30;

// The printed caption lines: the chart's seven, and "Sidereal" for a sidereal zodiac.
std::vector<std::string> PrintedCaptionLines(const WheelContext& context) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 7; ++i)
        lines.push_back(context.chart.CaptionLines[static_cast<std::size_t>(i)]);
    // Any Zodiac value other than 0 adds the "Sidereal" line.
    if (context.options.Whole(OptionName::Zodiac) != 0) lines.push_back("Sidereal");
    return lines;
}

double CaptionLeft(const PrinterCoordinates& page) {
    return page.left + 30;
}
double CaptionTop(const WheelContext& context, const PrinterCoordinates& page) {
    // A larger offset moves the captions down, since y decreases toward the bottom of the page.
    return page.top - context.options[OptionName::PrintedCaptionOffset];
}

// The cells of the printed caption lines as one box, for the cusp labels to keep clear of.
Box PrintedCaptionBlock(Surface& surface, const WheelContext& context,
                        const PrinterCoordinates& page) {
    // This is the same font DrawPrintedCaptions uses, so the box measures exactly what is printed.
    surface.SetFont(GlyphFace, ElementFontSize(context.options, WheelElement::Caption), false,
                    false);
    double width = 0, height = 0;
    for (const std::string& line : PrintedCaptionLines(context)) {
        width = std::max(width, surface.TextWidth(line));
        height += std::fabs(surface.TextHeight(line));
    }
    const double left = CaptionLeft(page), top = CaptionTop(context, page);
    // The box's bottom lies below its top by the summed line heights.
    return {left, top, left + width, top - height};
}

void DrawPrintedCaptions(Surface& surface, const WheelContext& context,
                         const PrinterCoordinates& page) {
    const ProgramOptions& o = context.options;
    surface.SetFont(GlyphFace, ElementFontSize(o, WheelElement::Caption), false, false);
    surface.SetForeColour(ElementColour(o, WheelElement::Caption));
    surface.SetCurrent(CaptionLeft(page), CaptionTop(context, page));
    for (const std::string& line : PrintedCaptionLines(context)) {
        surface.SetTransparentText(true);
        // Each line starts again at the left margin, keeping the height the surface reached after
        // the previous line.
        surface.SetCurrent(CaptionLeft(page), surface.CurrentY());
        surface.PrintText(line);
    }
}

}  // namespace

int PrinterStartScale(int typeChart) {
    return typeChart == 0 ? 265 : 272;
}

PrinterCoordinates PrinterCoordinatesFor(int typeChart, const PageSize& page) {
    PrinterCoordinates c;
    c.S = PrinterStartScale(typeChart);
    // Example: type 0 gives S 265, left -249, right 250 and top 263.25. A page in 8.5 by 11
    // proportion then puts the bottom near -382.5.
    c.left = 16 - c.S;
    c.right = c.S - 15;
    c.top = c.S / 0.8 - 68;
    // A page of unknown size falls back to an 11 to 8.5 height-to-width ratio, so the box still
    // has a paper-like shape.
    const double ratio = page.widthPoints > 0 && page.heightPoints > 0
                             ? page.heightPoints / page.widthPoints
                             : 11.0 / 8.5;
    c.bottom = c.top - (c.right - c.left) * ratio;
    return c;
}

ProgramOptions PrinterOptions(const ProgramOptions& options) {
    ProgramOptions printer = options;
    for (const PrinterOptionRow& row : PrinterOptionRows)
        printer[row.screen] = options[row.printer];
    // On paper the background is always white (15), whatever either background option holds.
    printer[OptionName::ScreenColourBackground] = kWhite;
    return printer;
}

ProgramOptions WhiteBackgroundOptions(const ProgramOptions& options) {
    ProgramOptions white = options;
    white[OptionName::ScreenColourBackground] = kWhite;
    // Only the background, spokes and harmonious lines change; every other colour keeps its screen
    // value.
    white[OptionName::ScreenColourSpokes] = kBlack;
    white[OptionName::ScreenColourHarmoniousLines] = kBlack;
    return white;
}

std::vector<int> AspectTableBodies(const WheelContext& context) {
    std::vector<int> bodies;
    for (int b : AspectListOrder()) {
        // Bodies left off the wheel, or without a finite longitude, get no row, so the table's
        // size follows the chart.
        if (BodyIsDrawn(context, b) && std::isfinite(context.wheel.WheelLongitude[b]))
            bodies.push_back(b);
    }
    return bodies;
}

double AspectTableTop() {
    // The wheel's lowest point lies OuterRing times SpokeYFactor below the centre, and the table
    // starts TableGap below that.
    return -OuterRing * SpokeYFactor - TableGap;
}

void PrintAspectTable(Surface& surface, const WheelContext& context, const PrinterCoordinates& page,
                      const OrbTable& orbs) {
    const ProgramOptions& o = context.options;
    const std::vector<int> bodies = AspectTableBodies(context);
    const int n = static_cast<int>(bodies.size());
    // A single body has nothing to aspect, so no table is printed.
    if (n < 2) return;
    const double top = AspectTableTop();
    const double room = top - page.bottom;
    float size = o[OptionName::AspectTableFontSize];
    // A size below 1 falls back to 10 points; larger sizes are capped at 200.
    double points = size >= 1 ? std::min<double>(size, 200) : 10;
    double factor = o[OptionName::AspectTableCellHeight];
    // Written this way, a NaN factor fails the first test and also falls back to 1.
    if (!(factor > 0) || factor > 10) factor = 1;
    double cellWidth = 0, cellHeight = 0;
    auto measure = [&] {
        surface.SetFont(GlyphFace, points, false, false);
        const double h = std::fabs(surface.TextHeight(GlyphText(BodyGlyph(Sun))));
        double w = 0;
        for (int b : bodies) w = std::max(w, surface.TextWidth(GlyphText(BodyGlyph(b))));
        // Cells are 1.25 times the glyph height, times the height factor, and at least as wide as
        // that glyph height.
        cellHeight = h * factor * 1.25;
        cellWidth = std::max(w, h) * 1.25;
    };
    measure();
    // A table taller than the room below the wheel, or wider than the page, is printed smaller
    // rather than cut off at the paper's edge.
    const double shrink =
        std::min({1.0, room / (n * cellHeight), (page.right - page.left) / (n * cellWidth)});
    if (shrink < 1) {
        points *= shrink;
        measure();
    }
    const double width = n * cellWidth;
    const double left =
        std::clamp((page.left + page.right) / 2 + o[OptionName::AspectTableOffset] - width / 2,
                   page.left, page.right - width);
    const double bottom = top - n * cellHeight;
    auto put = [&](int row, int column, const std::string& glyph, int colour) {
        surface.SetForeColour(colour);
        const double x = left + column * cellWidth + (cellWidth - surface.TextWidth(glyph)) / 2;
        // Each glyph is centred in its cell; y is measured down from the row's top because y
        // decreases toward the bottom of the page.
        const double y =
            top - row * cellHeight - (cellHeight - std::fabs(surface.TextHeight(glyph))) / 2;
        surface.SetCurrent(x, y);
        surface.PrintText(glyph);
    };
    surface.SetTransparentText(true);
    // A staircase: row i holds the body's glyph on the diagonal and its aspects to the bodies
    // before it; lines frame every cell.
    for (int i = 0; i < n; ++i) {
        const double rowTop = top - i * cellHeight;
        surface.Line(left, rowTop, left + (i + 1) * cellWidth, rowTop, kBlack);
        // Each row draws its top edge over cells 0..i and two verticals from its top down to the
        // table's bottom. The overlapping lines build the staircase, and the last line closes its
        // foot. Example: with 3 bodies, row 1 tops cells 0 and 1 and draws verticals at columns 1
        // and 2.
        surface.Line(left + i * cellWidth, rowTop, left + i * cellWidth, bottom, kBlack);
        surface.Line(left + (i + 1) * cellWidth, rowTop, left + (i + 1) * cellWidth, bottom,
                     kBlack);
        put(i, i, GlyphText(BodyGlyph(bodies[static_cast<std::size_t>(i)])), kBlack);
        for (int j = 0; j < i; ++j) {
            const int a = bodies[static_cast<std::size_t>(i)];
            const int b = bodies[static_cast<std::size_t>(j)];
            // Only j < i is tested, so each pair appears once below the diagonal, judged by the
            // orb file's orbs on the wheel longitudes.
            const int code = ClassifyAspect(
                Separation(context.wheel.WheelLongitude[a], context.wheel.WheelLongitude[b]), orbs);
            if (code == NoAspect) continue;
            put(i, j, GlyphText(AspectGlyph(code)), kBlack);
        }
    }
    surface.Line(left, bottom, left + width, bottom, kBlack);
}

void PaintChartForPrinter(Surface& surface, const WheelContext& context, const PageSize& pageSize,
                          const OrbTable& orbs) {
    const ProgramOptions printerOptions = PrinterOptions(context.options);
    const PrinterCoordinates page = PrinterCoordinatesFor(context.TypeChart, pageSize);
    // The steps read their options through the context, so the printer's take their place.
    const WheelContext onPage{context.chart,     context.wheel,     printerOptions,
                              context.tables,    context.TypeChart, page.S,
                              context.areaWidth, context.areaHeight};
    // The top is passed as larger than the bottom, so y grows upward on this surface.
    surface.SetScale(page.left, page.top, page.right, page.bottom);
    surface.SetBackColour(kWhite);
    surface.SetForeColour(kBlack);
    surface.SetTransparentText(true);
    // A declination chart draws its own spokes and ring and has no cusp labels or intercepted
    // signs.
    if (IsDeclinationChart(onPage)) {
        DrawSingleChartwheelDeclinations(surface, onPage);
    } else {
        DrawWheelFrame(surface, onPage);
        // The captions are measured before the cusp labels are placed, so the labels keep clear of
        // where the captions are printed at the end.
        const Box captions = PrintedCaptionBlock(surface, onPage, page);
        DrawInterceptedSigns(surface, onPage, page.top,
                             DrawCuspLabels(surface, onPage, page.top, {captions}));
    }
    // Bodies are placed after the frame, and the aspect lines are drawn from those places.
    std::vector<PlacedBody> placed = PlaceBodies(surface, onPage);
    if (printerOptions.Whole(OptionName::AspectLines) == 1)
        DrawAspectLines(surface, onPage, placed);
    DrawPrintedCaptions(surface, onPage, page);
    if (printerOptions.Whole(OptionName::PrintAspectTable) != 0)
        PrintAspectTable(surface, onPage, page, orbs);
}

std::optional<Message> PrintFullPage(Printer& printer, const std::string& documentName,
                                     const WheelContext& context, const OrbTable& orbs) {
    Surface* page = printer.Begin(documentName);
    if (!page) {
        return Message{"Nothing was printed. " + printer.LastError(), "Warning!",
                       MessageIcon::Exclamation};
    }
    // The page's real printable size sets the shape of the coordinate box.
    PaintChartForPrinter(*page, context, printer.PrintablePage(), orbs);
    return printer.End();
}

std::optional<Message> PrintHalfPage(Printer& printer, const std::string& documentName,
                                     const std::string& png, int widthPixels, int heightPixels) {
    if (!printer.Begin(documentName)) {
        return Message{"Nothing was printed. " + printer.LastError(), "Warning!",
                       MessageIcon::Exclamation};
    }
    const PageSize page = printer.PrintablePage();
    double width = page.widthPoints;
    // Example: a 540 by 720 page and an 800 by 600 image give 540 by 405. A 600 by 1000 image
    // would need a height of 900, so it is scaled to 432 by 720 and placed 54 from the left. Zero
    // pixel sizes give a height of 0, and nothing is drawn.
    double height = widthPixels > 0 && heightPixels > 0 ? width * heightPixels / widthPixels : 0;
    if (height > page.heightPoints) {
        width *= page.heightPoints / height;
        height = page.heightPoints;
    }
    const bool drawn =
        height > 0 && printer.DrawPicture(png, (page.widthPoints - width) / 2, 0, width, height);
    // End is called even after a failed draw, which closes the job; its message is then replaced
    // by the warning.
    std::optional<Message> ended = printer.End();
    if (!drawn) {
        return Message{"The window's image could not be printed.", "Warning!",
                       MessageIcon::Exclamation};
    }
    return ended;
}

std::string PrintDocumentName(const ChartState& chart) {
    // A chart without a caption still gets a document name.
    return chart.ChartCaption.empty() ? std::string("Chart wheel") : chart.ChartCaption;
}

}  // namespace talvorin
