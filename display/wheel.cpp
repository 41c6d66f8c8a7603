#include "display/wheel.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/aspect_table.h"
#include "common/numeric.h"
#include "display/aspects.h"
#include "display/glyphs.h"
#include "display/wheel_steps.h"

namespace talvorin {

namespace {

constexpr int kBlack = 0;

void SetGlyphFont(Surface& surface, double points, bool bold = false) {
    surface.SetFont(GlyphFace, points, bold);
}

void PrintAt(Surface& surface, double x, double y, const std::string& utf8) {
    surface.SetCurrent(x, y);
    surface.PrintText(utf8);
}

double CosD(double a) {
    return std::cos(DegToRad(a));
}
double SinD(double a) {
    return std::sin(DegToRad(a));
}

void DrawSpoke(Surface& surface, double a, int colour) {
    surface.Line(InnerRing * CosD(a), InnerRing * SpokeYFactor * SinD(a), OuterRing * CosD(a),
                 OuterRing * SpokeYFactor * SinD(a), colour);
}

// The five characters of a cusp label: degree tens and units (bold), sign glyph, minute tens
// and units, each with its font and colour.
struct LabelChar {
    std::string text;
    WheelElement element;
    bool bold;
};
std::vector<LabelChar> CuspLabelChars(double longitude) {
    SplitLongitudeResult s = SplitLongitude(longitude);
    return {{TensDigitOrBlank(s.DegreeInSign), WheelElement::CuspDegree, true},
            {UnitsDigit(s.DegreeInSign), WheelElement::CuspDegree, true},
            {GlyphText(SignGlyph(s.SignNumber)), WheelElement::CuspSign, false},
            {TensDigit(s.MinuteOfDegree), WheelElement::CuspMinute, false},
            {UnitsDigit(s.MinuteOfDegree), WheelElement::CuspMinute, false}};
}

// The screen's options of each element.
constexpr WheelElementRow WheelElements[] = {
    {WheelElement::Caption, OptionName::ScreenSizeCaption, OptionName::ScreenColourCaption, 10},
    {WheelElement::CuspDegree, OptionName::ScreenSizeCuspDegree, OptionName::ScreenColourCuspDegree,
     9},
    {WheelElement::CuspSign, OptionName::ScreenSizeCuspSign, OptionName::ScreenColourCuspSign, 12},
    {WheelElement::CuspMinute, OptionName::ScreenSizeCuspMinute, OptionName::ScreenColourCuspMinute,
     7},
    {WheelElement::BodyGlyph, OptionName::ScreenSizeBodyGlyph, OptionName::ScreenColourBodyGlyph,
     16},
    {WheelElement::BodyDegree, OptionName::ScreenSizeBodyDegree, OptionName::ScreenColourBodyDegree,
     9},
    {WheelElement::BodySign, OptionName::ScreenSizeBodySign, OptionName::ScreenColourBodySign, 12},
    {WheelElement::BodyMinute, OptionName::ScreenSizeBodyMinute, OptionName::ScreenColourBodyMinute,
     7},
    {WheelElement::Retrograde, OptionName::ScreenSizeRetrograde, OptionName::ScreenColourRetrograde,
     9},
    {WheelElement::AspectGlyph, OptionName::ScreenSizeAspectGlyph, std::nullopt, 12},
    {WheelElement::VoidMoonGlyph, OptionName::VoidMoonGlyphSize, OptionName::VoidMoonGlyphColour,
     16},
};

const WheelElementRow& RowOf(WheelElement element) {
    for (const WheelElementRow& row : WheelElements) {
        if (row.element == element) return row;
    }
    return WheelElements[0];
}

Cell Measure(Surface& surface, const std::string& text, double addWidth, double addHeight) {
    return {surface.TextWidth(text) + addWidth, std::fabs(surface.TextHeight(text)) + addHeight};
}

}  // namespace

std::string TensDigit(int n) {
    return std::string(1, static_cast<char>('0' + std::abs(n / 10) % 10));
}

std::string TensDigitOrBlank(int n) {
    return n / 10 == 0 ? std::string(" ") : TensDigit(n);
}

std::string UnitsDigit(int n) {
    return std::string(1, static_cast<char>('0' + std::abs(n) % 10));
}

double ElementFontSize(const ProgramOptions& options, WheelElement element) {
    const WheelElementRow& row = RowOf(element);
    float size = options[row.size];
    if (size >= 1) return std::min(size, 200.0f);
    // A table without the size (not loaded yet): the shipped sizes.
    return row.shippedSize;
}

int ElementColour(const ProgramOptions& options, WheelElement element) {
    const WheelElementRow& row = RowOf(element);
    return row.colour ? OptionColour(options, *row.colour) : kBlack;
}

int OptionColour(const ProgramOptions& options, OptionName colour) {
    int c = options.Whole(colour);
    return c >= 0 && c <= 15 ? c : kBlack;
}

int AspectLineColour(const ProgramOptions& options, int aspectCode) {
    switch (AspectRowOf(aspectCode).family) {
        case AspectFamily::Harmonious:
            return OptionColour(options, OptionName::ScreenColourHarmoniousLines);
        case AspectFamily::Quincunx:
            return OptionColour(options, OptionName::ScreenColourQuincunxLines);
        default:
            return OptionColour(options, OptionName::ScreenColourHardLines);
    }
}

ChartKind KindOf(const WheelContext& context) {
    if (IsDeclinationChart(context)) return ChartKind::Declination;
    return context.TypeChart == 0 ? ChartKind::American : ChartKind::European;
}

bool IsDeclinationChart(const WheelContext& context) {
    return context.chart.DeclinationChart;
}

bool IsHelioChart(const WheelContext& context) {
    return context.chart.HelioChart && !context.chart.DeclinationChart;
}

bool BodyIsDrawn(const WheelContext& context, int body) {
    if (body == NorthNode || body == SouthNode || body == PartOfFortune) {
        return !IsDeclinationChart(context) && !IsHelioChart(context);
    }
    if (body == Moon || body == Ascendant || body == Midheaven) return !IsHelioChart(context);
    if (body == Chiron) return context.chart.ChironKnown;  // no position outside its tables
    return true;
}

WheelState CopyWheelState(const ChartState& chart) {
    WheelState w;
    w.WheelLongitude = chart.BodyLongitude;
    w.WheelCusps = chart.CuspLongitude;
    w.WheelRetrograde = chart.RetrogradeMarks;
    return w;
}

double SetWheelScale(Surface& surface, const WheelContext& context) {
    double s = context.StartScale > 0 ? context.StartScale : 287;
    double ratio = context.areaWidth > 0 && context.areaHeight > 0
                       ? context.areaHeight / context.areaWidth
                       : 0.75;
    double half = s * ratio;
    surface.SetScale(-s, half, s, -half);
    return half;
}

void DrawWheelFrame(Surface& surface, const WheelContext& context) {
    const ProgramOptions& o = context.options;
    ChartKind kind = KindOf(context);
    for (int h = 1; h <= 12; ++h) {
        DrawSpoke(surface, SpokeAngle(kind, context.wheel.WheelCusps, h),
                  OptionColour(o, OptionName::ScreenColourSpokes));
    }
    // The rings carry the spokes' vertical factor, so every spoke meets them.
    surface.Ellipse(0, 0, OuterRing, OuterRing * SpokeYFactor,
                    OptionColour(o, OptionName::ScreenColourRings));
    surface.Ellipse(0, 0, InnerRing, InnerRing * SpokeYFactor,
                    OptionColour(o, OptionName::ScreenColourRings));
}

void DrawCuspLabels(Surface& surface, const WheelContext& context, double halfHeight) {
    const CuspArray& cusps = context.wheel.WheelCusps;
    bool european = KindOf(context) == ChartKind::European;
    for (int i = 1; i <= 12; ++i) {
        std::vector<LabelChar> chars = CuspLabelChars(cusps[i]);
        bool fixedPlace = !european || i == 4 || i == 10;
        double x = 0, y = 0;
        if (!fixedPlace) {
            double a = EuropeanLabelAngle(cusps, i);
            x = LabelRadius * CosD(a) + EuropeanLabelShift(a);
            y = LabelRadius * SinD(a);
            // The row hangs down from its point: near the top and the bottom it would cross the
            // ring, so it moves out just far enough.
            double width = 0, height = 0;
            for (const LabelChar& ch : chars) {
                SetGlyphFont(surface, ElementFontSize(context.options, ch.element), ch.bold);
                width += surface.TextWidth(ch.text);
                height = std::max(height, std::fabs(surface.TextHeight(ch.text)));
            }
            y = LabelClearOfRing(x, y, width, height, halfHeight);
        }
        for (std::size_t k = 0; k < chars.size(); ++k) {
            const LabelChar& ch = chars[k];
            SetGlyphFont(surface, ElementFontSize(context.options, ch.element), ch.bold);
            surface.SetForeColour(ElementColour(context.options, ch.element));
            if (fixedPlace) {
                std::size_t entry = 10 * static_cast<std::size_t>(i - 1) + 2 * k;
                x = context.tables.HCDATA[entry];
                y = context.tables.HCDATA[entry + 1];
            }
            PrintAt(surface, x, y, ch.text);
            x += surface.TextWidth(ch.text);
        }
    }
}

void DrawInterceptedSigns(Surface& surface, const WheelContext& context) {
    const CuspArray& cusps = context.wheel.WheelCusps;
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::CuspSign));
    surface.SetForeColour(ElementColour(context.options, WheelElement::CuspSign));
    for (const InterceptedSign& s :
         FindInterceptedSigns(KindOf(context), cusps, ComputeHouseSizes(cusps))) {
        double x = LabelRadius * CosD(s.angle);
        double y = LabelRadius * SinD(s.angle);
        if (s.angle > 90 && s.angle < 270) x -= 20;
        PrintAt(surface, x, y, GlyphText(SignGlyph(s.sign)));
    }
}

std::vector<PlacedBody> PlaceBodies(Surface& surface, const WheelContext& context) {
    const ProgramOptions& o = context.options;
    LayoutInput input;
    input.kind = KindOf(context);
    input.cusps = context.wheel.WheelCusps;
    input.sizes = ComputeHouseSizes(input.cusps);
    input.radius = &context.tables.RADIUS;

    const std::string glyph = GlyphText(EarthGlyph);
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::BodyGlyph));
    EntryMetrics& m = input.metrics;
    // The glyph's own cell is the widest body glyph's, so that no glyph's ink leaves it.
    m.glyphText = Measure(surface, glyph, 0, 0);
    for (int b = 1; b <= BodyCount; ++b) {
        m.glyphText.width = std::max(m.glyphText.width, surface.TextWidth(GlyphText(BodyGlyph(b))));
    }
    const float glyphWidth = o[OptionName::ScreenGlyphWidthCorrection];
    const float glyphHeight = o[OptionName::ScreenGlyphHeightCorrection];
    const float digitWidth = o[OptionName::ScreenDigitWidthCorrection];
    const float digitHeight = o[OptionName::ScreenDigitHeightCorrection];
    m.glyph = Measure(surface, glyph, glyphWidth, glyphHeight);
    if (context.chart.MoonVoid && BodyIsDrawn(context, Moon)) {
        // The void-of-course Moon's glyph has a font of its own: every cell makes room for it.
        SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::VoidMoonGlyph), true);
        Cell moon = Measure(surface, GlyphText(BodyGlyph(Moon)), 0, 0);
        m.glyphText.width = std::max(m.glyphText.width, moon.width);
        m.glyphText.height = std::max(m.glyphText.height, moon.height);
        m.glyph.width = std::max(m.glyph.width, moon.width + glyphWidth);
        m.glyph.height = std::max(m.glyph.height, moon.height + glyphHeight);
    }
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::BodyDegree), true);
    m.degree = Measure(surface, "0", digitWidth, digitHeight);
    input.declinationValue = Measure(surface, "R23.4", 0, 0);
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::BodySign));
    m.sign = Measure(surface, GlyphText(SignGlyph(1)), glyphWidth, glyphHeight);
    const double minuteSize = ElementFontSize(context.options, WheelElement::BodyMinute);
    SetGlyphFont(surface, minuteSize);
    m.minute = Measure(surface, "0", digitWidth, digitHeight - (minuteSize >= 9 ? 3 : 0));
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::Retrograde));
    m.retrograde = Measure(surface, GlyphText(RetrogradeGlyph), 0, 0);

    for (int b = 1; b <= BodyCount; ++b) {
        // A position that is no number (a damaged chart) has no place on the wheel.
        if (!BodyIsDrawn(context, b) || !std::isfinite(context.wheel.WheelLongitude[b])) continue;
        BodyToPlace body;
        body.body = b;
        body.position = context.wheel.WheelLongitude[b];
        body.house = BodyHouse(context.chart.HousePositions, b, input.cusps, body.position);
        const std::string& marks = context.wheel.WheelRetrograde;
        // Seen from the Sun no planet moves backwards: the heliocentric chart shows no mark.
        body.retrograde = b <= Moon && !IsHelioChart(context) &&
                          static_cast<std::size_t>(b) <= marks.size() &&
                          marks[static_cast<std::size_t>(b - 1)] == 'R';
        input.bodies.push_back(body);
    }
    std::vector<PlacedBody> placed = PlaceBodiesLayout(input);
    for (const PlacedBody& p : placed) {
        if (input.kind == ChartKind::Declination) {
            PutPlanetsInChartwheelDeclination(surface, context, p);
        } else {
            DrawBodyEntry(surface, context, p);
        }
    }
    return placed;
}

void DrawBodyEntry(Surface& surface, const WheelContext& context, const PlacedBody& placed) {
    const ProgramOptions& o = context.options;
    const int b = placed.body;
    SplitLongitudeResult s = SplitLongitude(context.wheel.WheelLongitude[b]);
    int glyph = IsHelioChart(context) && b == Sun ? EarthGlyph : BodyGlyph(b);
    bool moonVoid = b == Moon && context.chart.MoonVoid;

    struct Part {
        std::string text;
        WheelElement element;
        bool bold;
    };
    std::vector<Part> parts = {
        {GlyphText(glyph), moonVoid ? WheelElement::VoidMoonGlyph : WheelElement::BodyGlyph,
         moonVoid},
        {TensDigitOrBlank(s.DegreeInSign), WheelElement::BodyDegree, true},
        {UnitsDigit(s.DegreeInSign), WheelElement::BodyDegree, true},
        {GlyphText(SignGlyph(s.SignNumber)), WheelElement::BodySign, false},
        {TensDigit(s.MinuteOfDegree), WheelElement::BodyMinute, false},
        {UnitsDigit(s.MinuteOfDegree), WheelElement::BodyMinute, false},
        {GlyphText(RetrogradeGlyph), WheelElement::Retrograde, false},
    };
    for (std::size_t k = 0; k < placed.texts.size() && k < parts.size(); ++k) {
        const Part& part = parts[k];
        double size = ElementFontSize(context.options, part.element) * placed.scale;
        SetGlyphFont(surface, size, part.bold);
        surface.SetForeColour(ElementColour(o, part.element));
        PrintAt(surface, placed.texts[k].x, placed.texts[k].y, part.text);
    }
    // The retrograde mark leaves the minutes' colour as the current one.
    if (placed.texts.size() == parts.size())
        surface.SetForeColour(ElementColour(o, WheelElement::BodyMinute));
}

void DrawAspectLines(Surface& surface, const WheelContext& context,
                     const std::vector<PlacedBody>& placed) {
    const ProgramOptions& o = context.options;
    bool declination = IsDeclinationChart(context);
    double r = declination ? DeclinationRadius : InnerRing;
    double angle[BodyCount + 1];
    bool drawn[BodyCount + 1] = {};
    for (const PlacedBody& p : placed) {
        angle[p.body] = p.angle;
        drawn[p.body] = true;
    }
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::AspectGlyph));
    std::vector<int> bodies = WheelAspectBodies(IsHelioChart(context));
    std::vector<Box> glyphs;  // aspect glyphs drawn so far
    // Each pair once: drawing it again from the other end would only repeat the same strokes.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            int a = bodies[i], b = bodies[j];
            if (!drawn[a] || !drawn[b]) continue;
            double sep =
                Separation(context.wheel.WheelLongitude[a], context.wheel.WheelLongitude[b]);
            int code = ClassifyWheelAspect(sep, o, declination);
            if (code == NoAspect) continue;
            int colour = AspectLineColour(o, code);
            double x1 = r * CosD(angle[a]), y1 = 0.96 * r * SinD(angle[a]);
            double x2 = r * CosD(angle[b]), y2 = 0.96 * r * SinD(angle[b]);
            surface.Line(x1, y1, x2, y2, colour);
            std::string g = GlyphText(AspectGlyph(code));
            surface.SetForeColour(colour);
            Cell cell{surface.TextWidth(g), std::fabs(surface.TextHeight(g))};
            double t = PlaceAspectGlyph(x1, y1, x2, y2, cell, glyphs);
            double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
            PrintAt(surface, x - cell.width / 2, y + cell.height / 2, g);
        }
    }
}

void DrawCaptionLines(Surface& surface, const WheelContext& context, double halfHeight) {
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::Caption));
    surface.SetForeColour(ElementColour(context.options, WheelElement::Caption));
    double left = -(context.StartScale > 0 ? context.StartScale : 287);
    surface.SetCurrent(left + 10, halfHeight);
    for (int i = 1; i <= 7; ++i) {
        double y = surface.CurrentY();
        surface.SetCurrent(left + 10, y);
        surface.PrintText(context.chart.CaptionLines[static_cast<std::size_t>(i)]);
    }
}

void PaintChart(Surface& surface, const WheelContext& context) {
    surface.SetBackColour(OptionColour(context.options, OptionName::ScreenColourBackground));
    surface.Clear();
    double halfHeight = SetWheelScale(surface, context);
    surface.SetForeColour(kBlack);
    surface.SetTransparentText(true);
    bool declination = IsDeclinationChart(context);
    if (declination) {
        DrawSingleChartwheelDeclinations(surface, context);
    } else {
        DrawWheelFrame(surface, context);
        DrawCuspLabels(surface, context, halfHeight);
        DrawInterceptedSigns(surface, context);
    }
    std::vector<PlacedBody> placed = PlaceBodies(surface, context);
    if (context.options.Whole(OptionName::AspectLines) == 1)
        DrawAspectLines(surface, context, placed);
    DrawCaptionLines(surface, context, halfHeight);
}

}  // namespace talvorin
