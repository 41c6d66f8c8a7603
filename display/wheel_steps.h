// The steps of PaintChart, each drawing one part of the wheel through the Surface. Exposed for
// the printer twins and for tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_file_names.h"
#include "display/wheel.h"
#include "display/wheel_layout.h"

namespace talvorin {

// The kind of chart the context draws.
ChartKind KindOf(const WheelContext& context);
bool IsDeclinationChart(const WheelContext& context);
bool IsHelioChart(const WheelContext& context);

// Sets the coordinate system from StartScale and the area's width/height ratio; returns the
// half-height in chart units.
double SetWheelScale(Surface& surface, const WheelContext& context);

void DrawWheelFrame(Surface& surface, const WheelContext& context);
// halfHeight: the area's half-height in chart units (labels stay inside the area).
// Labels that would meet a box of keepClear move down below it. Returns the inks of the labels.
std::vector<Box> DrawCuspLabels(Surface& surface, const WheelContext& context, double halfHeight,
                                const std::vector<Box>& keepClear = {});
// halfHeight: the area's half-height in chart units (the glyphs stay inside the area); taken:
// the inks already there (the cusp labels), which the glyphs keep clear of.
void DrawInterceptedSigns(Surface& surface, const WheelContext& context, double halfHeight,
                          std::vector<Box> taken = {});
// Measures the entry cells in the wheel's fonts and finds the place of every drawn body.
std::vector<PlacedBody> LayOutBodies(Surface& surface, const WheelContext& context);
// Draws the entries where LayOutBodies placed them.
void DrawBodies(Surface& surface, const WheelContext& context,
                const std::vector<PlacedBody>& placed);
// LayOutBodies, then DrawBodies.
std::vector<PlacedBody> PlaceBodies(Surface& surface, const WheelContext& context);
void DrawBodyEntry(Surface& surface, const WheelContext& context, const PlacedBody& placed);
void DrawAspectLines(Surface& surface, const WheelContext& context,
                     const std::vector<PlacedBody>& placed);
// Lines running into a box of keepClear end in "..." a blank before it.
void DrawCaptionLines(Surface& surface, const WheelContext& context, double halfHeight,
                      const std::vector<Box>& keepClear = {});
// The cells of the caption lines as one box, as DrawCaptionLines prints them.
Box CaptionBlock(Surface& surface, const WheelContext& context, double halfHeight);

// The declination chart's frame and one body of it.
void DrawSingleChartwheelDeclinations(Surface& surface, const WheelContext& context);
void PutPlanetsInChartwheelDeclination(Surface& surface, const WheelContext& context,
                                       const PlacedBody& placed);
// The declination value printed beside a body of the declination chart: its size with one
// decimal, without sign (the half of the wheel tells north from south).
std::string DeclinationValueText(double mappedPosition);

// The bodies drawn in the chart kind: no Nodes and Part of Fortune in the declination chart; no
// Moon, Nodes, Part of Fortune, Ascendant and Midheaven in the heliocentric chart.
bool BodyIsDrawn(const WheelContext& context, int body);

// The parts of the wheel's text that each have a font size and a colour of their own.
enum class WheelElement {
    Caption,
    CuspDegree,
    CuspSign,
    CuspMinute,
    BodyGlyph,
    BodyDegree,
    BodySign,
    BodyMinute,
    Retrograde,
    AspectGlyph,
    VoidMoonGlyph,
};

struct WheelElementRow {
    WheelElement element;
    OptionName size;
    std::optional<OptionName> colour;  // none: the aspect glyph takes its line's colour
    float shippedSize;                 // for a table that does not hold the size
};

// The point size of an element (sizes beyond 200 capped; a table without the size gives the
// shipped one) and its palette colour (black when out of the palette).
double ElementFontSize(const ProgramOptions& options, WheelElement element);
int ElementColour(const ProgramOptions& options, WheelElement element);
// The palette colour of a colour option (black when out of the palette).
int OptionColour(const ProgramOptions& options, OptionName colour);
// The colour of an aspect's line and glyph on the wheel.
int AspectLineColour(const ProgramOptions& options, int aspectCode);

// Digit texts of the wheel.
std::string TensDigit(int n);
std::string TensDigitOrBlank(int n);
std::string UnitsDigit(int n);
// A degree or minute as one text of two digits ("07"), written upright and read left to right.
std::string TwoDigits(int n);

}  // namespace talvorin
