// The steps of PaintChart, each drawing one part of the wheel through the Surface. Exposed for
// the printer twins and for tests.
#pragma once

#include <string>
#include <vector>

#include "display/wheel.h"
#include "display/wheel_layout.h"

namespace talvorin {

inline constexpr const char* GlyphFace = "DAZEDO";

// The kind of chart the context draws.
ChartKind KindOf(const WheelContext& context);
bool IsDeclinationChart(const WheelContext& context);
bool IsHelioChart(const WheelContext& context);

// Sets the coordinate system from StartScale and the area's width/height ratio; returns the
// half-height in chart units.
double SetWheelScale(Surface& surface, const WheelContext& context);

void DrawWheelFrame(Surface& surface, const WheelContext& context);
// halfHeight: the area's half-height in chart units (labels stay inside the area).
void DrawCuspLabels(Surface& surface, const WheelContext& context, double halfHeight);
void DrawInterceptedSigns(Surface& surface, const WheelContext& context);
// Measures the entry cells in the current fonts and places every drawn body.
std::vector<PlacedBody> PlaceBodies(Surface& surface, const WheelContext& context);
void DrawBodyEntry(Surface& surface, const WheelContext& context, const PlacedBody& placed);
void DrawAspectLines(Surface& surface, const WheelContext& context,
                     const std::vector<PlacedBody>& placed);
void DrawCaptionLines(Surface& surface, const WheelContext& context, double halfHeight);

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

// The point size of font option n (sizes beyond 200 capped; a table without the size gives the
// shipped one) and the palette colour of colour option n (black when out of the palette).
double OptionFontSize(const ProgramOptions& options, int n);
int OptionColour(const ProgramOptions& options, int n);

// Digit texts of the wheel.
std::string TensDigit(int n);
std::string TensDigitOrBlank(int n);
std::string UnitsDigit(int n);

}  // namespace talvorin
