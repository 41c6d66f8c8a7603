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
constexpr double kLabelGap = 1.0;  // chart units between the inks of a cusp label's texts
// A label that gives way to the caption or another label stands a blank's width beside it, so
// that the two do not read as one text.
constexpr double kBesideGap = 6.0;

void SetGlyphFont(Surface& surface, double points, bool bold = false) {
    surface.SetFont(GlyphFace, points, bold);
}

// The ink of a text printed in the current font with its top-left corner at (x, y).
Box InkAt(const Surface& surface, double x, double y, const std::string& utf8) {
    const TextInk ink = surface.InkOf(utf8);
    return {x + ink.left, y - ink.top, x + ink.right, y - ink.bottom};
}

void PrintAt(Surface& surface, double x, double y, const std::string& utf8) {
    surface.SetCurrent(x, y);
    surface.PrintText(utf8);
}

void DrawSpoke(Surface& surface, double a, int colour) {
    surface.Line(InnerRing * CosDeg(a), InnerRing * SpokeYFactor * SinDeg(a), OuterRing * CosDeg(a),
                 OuterRing * SpokeYFactor * SinDeg(a), colour);
}

// The three texts of a cusp label: degrees (bold), sign glyph and minutes, each with its font
// and colour and the HCDATA pair (0, 2 or 3) of its first character.
struct LabelText {
    std::string text;
    WheelElement element;
    bool bold;
    int tablePair;
};
std::vector<LabelText> CuspLabelTexts(double longitude) {
    SplitLongitudeResult s = SplitLongitude(longitude);
    return {{TwoDigits(s.DegreeInSign), WheelElement::CuspDegree, true, 0},
            {GlyphText(SignGlyph(s.SignNumber)), WheelElement::CuspSign, false, 2},
            {TwoDigits(s.MinuteOfDegree), WheelElement::CuspMinute, false, 3}};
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

// The cell of some texts in the current font of `points`: the widest text's width, the line's
// height, and the union of their inks as shares of that cell.
Cell MeasureCell(Surface& surface, const std::vector<std::string>& texts, double padX, double padY,
                 double points) {
    Cell cell;
    TextInk ink{1e300, 1e300, -1e300, -1e300};
    for (const std::string& text : texts) {
        cell.width = std::max(cell.width, surface.TextWidth(text));
        cell.height = std::max(cell.height, std::fabs(surface.TextHeight(text)));
        const TextInk t = surface.InkOf(text);
        if (t.right <= t.left) continue;  // no ink at all
        ink = {std::min(ink.left, t.left), std::min(ink.top, t.top), std::max(ink.right, t.right),
               std::max(ink.bottom, t.bottom)};
    }
    if (cell.width > 0 && cell.height > 0 && ink.right > ink.left) {
        cell.inkLeft = ink.left / cell.width;
        cell.inkTop = ink.top / cell.height;
        cell.inkRight = ink.right / cell.width;
        cell.inkBottom = ink.bottom / cell.height;
    }
    cell.padX = padX;
    cell.padY = padY;
    cell.leastScale = TextScale(0, points);
    return cell;
}

// A cell that holds the inks of both.
Cell Union(const Cell& a, const Cell& b) {
    Cell u = a;
    u.width = std::max(a.width, b.width);
    u.height = std::max(a.height, b.height);
    if (u.width <= 0 || u.height <= 0) return u;
    u.inkLeft = std::min(a.inkLeft * a.width, b.inkLeft * b.width) / u.width;
    u.inkRight = std::max(a.inkRight * a.width, b.inkRight * b.width) / u.width;
    u.inkTop = std::min(a.inkTop * a.height, b.inkTop * b.height) / u.height;
    u.inkBottom = std::max(a.inkBottom * a.height, b.inkBottom * b.height) / u.height;
    u.padX = std::max(a.padX, b.padX);
    u.padY = std::max(a.padY, b.padY);
    u.leastScale = std::max(a.leastScale, b.leastScale);
    return u;
}

// "00" to the two-digit text of count - 1.
std::vector<std::string> NumberTexts(int count) {
    std::vector<std::string> texts;
    for (int n = 0; n < count; ++n) texts.push_back(TwoDigits(n));
    return texts;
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

std::string TwoDigits(int n) {
    return TensDigit(n) + UnitsDigit(n);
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

std::vector<Box> DrawCuspLabels(Surface& surface, const WheelContext& context, double halfHeight,
                                const std::vector<Box>& keepClear) {
    std::vector<Box> inks;
    std::vector<Box> rows;  // each label's ink as a whole
    const CuspArray& cusps = context.wheel.WheelCusps;
    const ProgramOptions& o = context.options;
    const double halfWidth = context.StartScale > 0 ? context.StartScale : 287;
    bool european = KindOf(context) == ChartKind::European;
    for (int i = 1; i <= 12; ++i) {
        const std::vector<LabelText> texts = CuspLabelTexts(cusps[i]);
        // Where each text starts in the row: after the one before, and clear of its ink where a
        // glyph's ink reaches past its advance.
        std::vector<double> offsets;
        double width = 0, height = 0, inkTop = 1e300, inkBottom = 0, inkRight = 0;
        for (const LabelText& t : texts) {
            SetGlyphFont(surface, ElementFontSize(o, t.element), t.bold);
            const TextInk ink = surface.InkOf(t.text);
            const double at =
                offsets.empty() ? 0 : std::max(width, inkRight + kLabelGap - ink.left);
            offsets.push_back(at);
            width = at + surface.TextWidth(t.text);
            inkRight = at + ink.right;
            height = std::max(height, std::fabs(surface.TextHeight(t.text)));
            inkTop = std::min(inkTop, ink.top);
            inkBottom = std::max(inkBottom, ink.bottom);
        }
        // The texts stand side by side, read left to right, each at its own height.
        std::vector<double> ys(texts.size());
        double x = 0, y = 0;
        bool fixedPlace = !european || i == 4 || i == 10;
        if (fixedPlace) {
            // The table places the label's first and last characters; at any size the row keeps
            // the end that faces the wheel there and grows away from the ring.
            const std::size_t entry = 10 * static_cast<std::size_t>(i - 1);
            auto table = [&](std::size_t k) { return context.tables.HCDATA[entry + k]; };
            const double first = table(0);
            SetGlyphFont(surface, ElementFontSize(o, WheelElement::CuspMinute));
            const double last = table(8) + surface.TextWidth("0");
            const double middle = (first + last) / 2;
            x = middle < -40 ? last - width : middle > 40 ? first : middle - width / 2;
            // Beside the wheel, larger texts than the table's would reach into the ring.
            // The row's height nearest the wheel's middle is where the ring comes out furthest.
            const double nearest = std::clamp(0.0, table(1) - inkBottom, table(1) - inkTop);
            const double ring = OuterRing * OuterRing - std::pow(nearest / SpokeYFactor, 2);
            const double ringX = ring > 0 ? std::sqrt(ring) + kLabelGap + 1 : 0;
            if (middle < -40) x = std::min(x, -ringX - width);
            if (middle > 40) x = std::max(x, ringX);
            for (std::size_t k = 0; k < texts.size(); ++k) {
                ys[k] = table(2 * static_cast<std::size_t>(texts[k].tablePair) + 1);
            }
            y = ys[0];
        } else {
            double a = EuropeanLabelAngle(cusps, i);
            x = LabelRadius * CosDeg(a) + EuropeanLabelShift(a);
            y = LabelRadius * SinDeg(a);
            std::fill(ys.begin(), ys.end(), y);
        }
        // Near the top and the bottom the row would cross the ring: it moves out just far
        // enough, and never out of the area.
        double moved = LabelClearOfRing(x, y, width, height, halfHeight, inkTop, inkBottom) - y;
        x = std::clamp(x, -halfWidth + 1, std::max(-halfWidth + 1, halfWidth - 1 - width));
        // Clear of what must stay clear (the caption block in the top left corner), and of the
        // labels placed before it that gave way to it too: below it where the ring leaves room
        // there, otherwise beside it (and up as far as the ring needs).
        std::vector<Box> clearOf = keepClear;
        if (!keepClear.empty()) clearOf.insert(clearOf.end(), rows.begin(), rows.end());
        // The row's ink where its texts would print: another label is met by its real ink.
        auto inkOfRow = [&](double atX, double atMoved) {
            Box ink{1e300, -1e300, -1e300, 1e300};
            for (std::size_t k = 0; k < texts.size(); ++k) {
                SetGlyphFont(surface, ElementFontSize(o, texts[k].element), texts[k].bold);
                const double ty = std::clamp(ys[k] + atMoved, -halfHeight + height, halfHeight);
                const Box b = InkAt(surface, atX + offsets[k], ty, texts[k].text);
                ink = {std::min(ink.left, b.left), std::max(ink.top, b.top),
                       std::max(ink.right, b.right), std::min(ink.bottom, b.bottom)};
            }
            return ink;
        };
        // A move away from one box can meet another: a few passes, until none is met.
        for (int pass = 0; pass < 4; ++pass) {
            bool met = false;
            for (std::size_t n = 0; n < clearOf.size(); ++n) {
                const Box& other = clearOf[n];
                const bool label = n >= keepClear.size();
                const Box row = label ? inkOfRow(x, moved) : InkBox(x, y + moved, width, height);
                if (!Overlap(row, other, kLabelGap)) continue;
                met = true;
                const double below = y + moved - (row.top - other.bottom + kLabelGap);
                if (LabelClearOfRing(x, below, width, height, halfHeight, inkTop, inkBottom) ==
                    below) {
                    moved = below - y;
                    continue;
                }
                const double beside = other.right + kBesideGap - (row.left - x);
                const double up = LabelClearOfRing(beside, y + moved, width, height, halfHeight,
                                                   inkTop, inkBottom);
                const Box there =
                    label ? inkOfRow(beside, up - y) : InkBox(beside, up, width, height);
                if (beside + width <= halfWidth && !Overlap(there, other, kLabelGap)) {
                    x = beside;
                    moved = up - y;
                }
            }
            if (!met) break;
        }
        Box rowInk{1e300, -1e300, -1e300, 1e300};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const LabelText& t = texts[k];
            SetGlyphFont(surface, ElementFontSize(o, t.element), t.bold);
            surface.SetForeColour(ElementColour(o, t.element));
            const double y = std::clamp(ys[k] + moved, -halfHeight + height, halfHeight);
            inks.push_back(InkAt(surface, x + offsets[k], y, t.text));
            PrintAt(surface, x + offsets[k], y, t.text);
            rowInk = {std::min(rowInk.left, inks.back().left),
                      std::max(rowInk.top, inks.back().top),
                      std::max(rowInk.right, inks.back().right),
                      std::min(rowInk.bottom, inks.back().bottom)};
        }
        rows.push_back(rowInk);
    }
    return inks;
}

void DrawInterceptedSigns(Surface& surface, const WheelContext& context, double halfHeight,
                          std::vector<Box> taken) {
    const CuspArray& cusps = context.wheel.WheelCusps;
    const double halfWidth = context.StartScale > 0 ? context.StartScale : 287;
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::CuspSign));
    surface.SetForeColour(ElementColour(context.options, WheelElement::CuspSign));
    for (const InterceptedSign& s :
         FindInterceptedSigns(KindOf(context), cusps, ComputeHouseSizes(cusps))) {
        const std::string glyph = GlyphText(SignGlyph(s.sign));
        const double width = surface.TextWidth(glyph),
                     height = std::fabs(surface.TextHeight(glyph));
        auto place = [&](double angle) {
            double x = LabelRadius * CosDeg(angle);
            double y = LabelRadius * SinDeg(angle);
            if (angle > 90 && angle < 270) x -= 20;
            // Its ink clear of the ring, and inside the area, whose corners come close to the
            // ring in a small window.
            const TextInk ink = surface.InkOf(glyph);
            y = LabelClearOfRing(x, y, width, height, halfHeight, ink.top, ink.bottom);
            x = std::clamp(x, -halfWidth, std::max(-halfWidth, halfWidth - width));
            y = std::clamp(y, std::min(halfHeight, -halfHeight + height), halfHeight);
            return std::pair{x, y};
        };
        // At its place or, where a cusp label or another glyph is there, the nearest free place
        // along the ring.
        auto [x, y] = place(s.angle);
        for (int k = 0; k <= 20; ++k) {
            const double step = (k % 2 == 1 ? 1 : -1) * 2.0 * ((k + 1) / 2);
            auto [px, py] = place(Norm360(s.angle + step));
            const Box ink = InkAt(surface, px, py, glyph);
            if (std::none_of(taken.begin(), taken.end(),
                             [&ink](const Box& other) { return Overlap(ink, other, 2); })) {
                x = px, y = py;
                break;
            }
        }
        taken.push_back(InkAt(surface, x, y, glyph));
        PrintAt(surface, x, y, glyph);
    }
}

namespace {

// The ink cells of the entries' texts (and of a declination value) in the wheel's fonts.
void MeasureEntryCells(Surface& surface, const WheelContext& context, LayoutInput& input) {
    const ProgramOptions& o = context.options;
    const float glyphWidth = o[OptionName::ScreenGlyphWidthCorrection];
    const float glyphHeight = o[OptionName::ScreenGlyphHeightCorrection];
    const float digitWidth = o[OptionName::ScreenDigitWidthCorrection];
    const float digitHeight = o[OptionName::ScreenDigitHeightCorrection];
    std::vector<std::string> glyphs = {GlyphText(EarthGlyph)};
    for (int b = 1; b <= BodyCount; ++b) glyphs.push_back(GlyphText(BodyGlyph(b)));
    EntryMetrics& m = input.metrics;
    // Each cell holds the ink of every text it may stand for (any body glyph, any sign, any
    // degree or minute), so that no entry's ink leaves the room the layout gave it.
    const double glyphPoints = ElementFontSize(o, WheelElement::BodyGlyph);
    SetGlyphFont(surface, glyphPoints);
    m.glyph = MeasureCell(surface, glyphs, glyphWidth, glyphHeight, glyphPoints);
    if (context.chart.MoonVoid && BodyIsDrawn(context, Moon)) {
        // The void-of-course Moon's glyph has a font of its own: the cell makes room for it.
        const double moonPoints = ElementFontSize(o, WheelElement::VoidMoonGlyph);
        SetGlyphFont(surface, moonPoints, true);
        m.glyph = Union(m.glyph, MeasureCell(surface, {GlyphText(BodyGlyph(Moon))}, glyphWidth,
                                             glyphHeight, moonPoints));
    }
    const double degreePoints = ElementFontSize(o, WheelElement::BodyDegree);
    SetGlyphFont(surface, degreePoints, true);
    m.degree = MeasureCell(surface, NumberTexts(30), digitWidth, digitHeight, degreePoints);
    input.declinationValue = MeasureCell(surface, {"R23.4"}, 0, 0, degreePoints);
    const double signPoints = ElementFontSize(o, WheelElement::BodySign);
    SetGlyphFont(surface, signPoints);
    std::vector<std::string> signs;
    for (int sign = 1; sign <= 12; ++sign) signs.push_back(GlyphText(SignGlyph(sign)));
    m.sign = MeasureCell(surface, signs, glyphWidth, glyphHeight, signPoints);
    const double minutePoints = ElementFontSize(o, WheelElement::BodyMinute);
    SetGlyphFont(surface, minutePoints);
    m.minute = MeasureCell(surface, NumberTexts(60), digitWidth,
                           digitHeight - (minutePoints >= 9 ? 3 : 0), minutePoints);
    const double retrogradePoints = ElementFontSize(o, WheelElement::Retrograde);
    SetGlyphFont(surface, retrogradePoints);
    m.retrograde = MeasureCell(surface, {GlyphText(RetrogradeGlyph)}, 0, 0, retrogradePoints);
}

// The bodies the wheel shows, each with its position, house and retrograde mark.
std::vector<BodyToPlace> BodiesToPlace(const WheelContext& context, const CuspArray& cusps) {
    std::vector<BodyToPlace> bodies;
    for (int b = 1; b <= BodyCount; ++b) {
        // A position that is no number (a damaged chart) has no place on the wheel.
        if (!BodyIsDrawn(context, b) || !std::isfinite(context.wheel.WheelLongitude[b])) continue;
        BodyToPlace body;
        body.body = b;
        body.position = context.wheel.WheelLongitude[b];
        body.house = BodyHouse(context.chart.HousePositions, b, cusps, body.position);
        const std::string& marks = context.wheel.WheelRetrograde;
        // Seen from the Sun no planet moves backwards: the heliocentric chart shows no mark.
        body.retrograde = b <= Moon && !IsHelioChart(context) &&
                          static_cast<std::size_t>(b) <= marks.size() &&
                          marks[static_cast<std::size_t>(b - 1)] == 'R';
        bodies.push_back(body);
    }
    return bodies;
}

}  // namespace

std::vector<PlacedBody> LayOutBodies(Surface& surface, const WheelContext& context) {
    LayoutInput input;
    input.kind = KindOf(context);
    input.cusps = context.wheel.WheelCusps;
    input.sizes = ComputeHouseSizes(input.cusps);
    input.radius = &context.tables.RADIUS;
    input.halfWidth = context.StartScale > 0 ? context.StartScale : 287;
    MeasureEntryCells(surface, context, input);
    input.bodies = BodiesToPlace(context, input.cusps);
    return PlaceBodiesLayout(input);
}

void DrawBodies(Surface& surface, const WheelContext& context,
                const std::vector<PlacedBody>& placed) {
    const bool declination = KindOf(context) == ChartKind::Declination;
    for (const PlacedBody& p : placed) {
        if (declination) {
            PutPlanetsInChartwheelDeclination(surface, context, p);
        } else {
            DrawBodyEntry(surface, context, p);
        }
    }
}

std::vector<PlacedBody> PlaceBodies(Surface& surface, const WheelContext& context) {
    std::vector<PlacedBody> placed = LayOutBodies(surface, context);
    DrawBodies(surface, context, placed);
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
        {TwoDigits(s.DegreeInSign), WheelElement::BodyDegree, true},
        {GlyphText(SignGlyph(s.SignNumber)), WheelElement::BodySign, false},
        {TwoDigits(s.MinuteOfDegree), WheelElement::BodyMinute, false},
        {GlyphText(RetrogradeGlyph), WheelElement::Retrograde, false},
    };
    for (std::size_t k = 0; k < placed.texts.size() && k < parts.size(); ++k) {
        const Part& part = parts[k];
        const double points = ElementFontSize(context.options, part.element);
        const double size =
            points * (placed.belowLegible ? placed.scale : TextScale(placed.scale, points));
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
            double x1 = r * CosDeg(angle[a]), y1 = 0.96 * r * SinDeg(angle[a]);
            double x2 = r * CosDeg(angle[b]), y2 = 0.96 * r * SinDeg(angle[b]);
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

namespace {

// The caption leaves the right quarter of the area to the cusp labels that give way to it: a
// longer line (the event text is the user's, of any length) is cut there and ends in "...".
double CaptionWidthLimit(const WheelContext& context) {
    const double halfWidth = context.StartScale > 0 ? context.StartScale : 287;
    return 1.5 * halfWidth - 10;
}

std::string CaptionLineShown(const Surface& surface, const WheelContext& context, int i,
                             double limit) {
    const std::string& line = context.chart.CaptionLines[static_cast<std::size_t>(i)];
    if (surface.TextWidth(line) <= limit) return line;
    std::string cut = line;
    while (!cut.empty()) {
        // One character off the end, all of its bytes.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty()) cut.pop_back();
        if (surface.TextWidth(cut + "...") <= limit) break;
    }
    return cut + "...";
}

}  // namespace

Box CaptionBlock(Surface& surface, const WheelContext& context, double halfHeight) {
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::Caption));
    const double left = -(context.StartScale > 0 ? context.StartScale : 287) + 10;
    double width = 0, height = 0;
    for (int i = 1; i <= 7; ++i) {
        const std::string line = CaptionLineShown(surface, context, i, CaptionWidthLimit(context));
        width = std::max(width, surface.TextWidth(line));
        height += std::fabs(surface.TextHeight(line));
    }
    return {left, halfHeight, left + width, halfHeight - height};
}

void DrawCaptionLines(Surface& surface, const WheelContext& context, double halfHeight,
                      const std::vector<Box>& keepClear) {
    SetGlyphFont(surface, ElementFontSize(context.options, WheelElement::Caption));
    surface.SetForeColour(ElementColour(context.options, WheelElement::Caption));
    const double left = -(context.StartScale > 0 ? context.StartScale : 287) + 10;
    const double gap = surface.TextWidth(" ");
    surface.SetCurrent(left, halfHeight);
    for (int i = 1; i <= 7; ++i) {
        const double y = surface.CurrentY();
        const double height = std::fabs(surface.TextHeight("0"));
        // A line ends a blank short of whatever stands beside it.
        double limit = CaptionWidthLimit(context);
        for (const Box& box : keepClear) {
            if (box.bottom < y && box.top > y - height && box.right > left)
                limit = std::min(limit, box.left - gap - left);
        }
        surface.SetCurrent(left, y);
        surface.PrintText(CaptionLineShown(surface, context, i, limit));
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
        const Box captions = CaptionBlock(surface, context, halfHeight);
        DrawInterceptedSigns(surface, context, halfHeight,
                             DrawCuspLabels(surface, context, halfHeight, {captions}));
    }
    std::vector<PlacedBody> placed = PlaceBodies(surface, context);
    if (context.options.Whole(OptionName::AspectLines) == 1)
        DrawAspectLines(surface, context, placed);
    // The declination chart's entries reach the area's top edge: the caption keeps clear of them.
    std::vector<Box> entries;
    if (declination) {
        for (const PlacedBody& p : placed) {
            for (const Box& box : EntryBoxes(p.texts)) entries.push_back(box);
        }
    }
    DrawCaptionLines(surface, context, halfHeight, entries);
}

}  // namespace talvorin
