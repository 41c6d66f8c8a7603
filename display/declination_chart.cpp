/*
 * Draws the declination chart's pieces: twelve spokes and an inner ellipse flattened by
 * SpokeYFactor, and each placed body's glyph with its declination value at its second text place.
 * DeclinationValueText reads the value back from the wheel position, which covers 0..180 for one
 * half and 180..360 for the other.
 */
#include <cmath>

#include "common/angles.h"
#include "common/numeric.h"
#include "display/glyphs.h"
#include "display/wheel_steps.h"

namespace talvorin {

namespace {

constexpr int kLightBlue = 9;
constexpr double kSpokeOuter = 230.0;

}  // namespace

void DrawSingleChartwheelDeclinations(Surface& surface, const WheelContext& context) {
    for (int k = 0; k < 12; ++k) {
        double a = DegToRad(30.0 * k);
        // Each spoke runs from the declination ring out to 230 at the same angle. Its y is scaled
        // by the same factor as the ellipse, so spokes meet the flattened ring.
        surface.Line(DeclinationRadius * std::cos(a),
                     SpokeYFactor * DeclinationRadius * std::sin(a), kSpokeOuter * std::cos(a),
                     SpokeYFactor * kSpokeOuter * std::sin(a),
                     OptionColour(context.options, OptionName::ScreenColourSpokes));
    }
    surface.Ellipse(0, 0, DeclinationRadius, DeclinationRadius * SpokeYFactor,
                    OptionColour(context.options, OptionName::ScreenColourRings));
}

std::string DeclinationValueText(double p) {
    // The north half starts at 180: a body at 0 degrees north reads 0.0 there, not 30.0.
    double size = p < 180 ? p / 6 : (p - 180) / 6;
    return FormatNumber(size, "#0.0");
}

void PutPlanetsInChartwheelDeclination(Surface& surface, const WheelContext& context,
                                       const PlacedBody& placed) {
    const ProgramOptions& o = context.options;
    const int b = placed.body;
    // Bodies with fewer than two text places are skipped: one place holds the glyph, the other the
    // value.
    if (placed.texts.size() < 2) return;
    const double glyphPoints = ElementFontSize(o, WheelElement::BodyGlyph);
    surface.SetFont(GlyphFace, glyphPoints * TextScale(placed.scale, glyphPoints));
    surface.SetForeColour(kLightBlue);
    surface.SetCurrent(placed.texts[0].x, placed.texts[0].y);
    surface.PrintText(GlyphText(BodyGlyph(b)));

    std::string value = DeclinationValueText(context.wheel.WheelLongitude[b]);
    const std::string& marks = context.wheel.WheelRetrograde;
    if (static_cast<std::size_t>(b) <= marks.size() &&
        marks[static_cast<std::size_t>(b - 1)] != ' ')
        value = std::string(1, marks[static_cast<std::size_t>(b - 1)]) + value;
    const double valuePoints = ElementFontSize(o, WheelElement::BodyDegree);
    surface.SetFont(GlyphFace, valuePoints * TextScale(placed.scale, valuePoints), true);
    surface.SetForeColour(ElementColour(o, WheelElement::BodyDegree));
    // The value is centred on its place, whatever its length.
    double width = surface.TextWidth(value);
    double cx = placed.texts[1].x + placed.texts[1].cell.width / 2;
    // Example: a place at 100 with cell width 40 and a value 24 wide starts the text at 108.
    surface.SetCurrent(cx - width / 2, placed.texts[1].y);
    surface.PrintText(value);
}

}  // namespace talvorin
