// The chart wheel: what the main window, the printer and the command line draw through a Surface.
#pragma once

#include <string>

#include "common/tables.h"
#include "engine/chart_state.h"
#include "platform/surface.h"

namespace talvorin {

// The copies of the chart that the wheel draws from, taken after every cast.
struct WheelState {
    BodyArray WheelLongitude{};
    CuspArray WheelCusps{};
    std::string WheelRetrograde = std::string(BodyCount, ' ');
};

// Takes the wheel's copies from a freshly cast chart.
WheelState CopyWheelState(const ChartState& chart);

struct WheelContext {
    const ChartState& chart;
    const WheelState& wheel;
    const ProgramOptions& options;
    const DataTables& tables;  // RADIUS and HCDATA
    int TypeChart = 0;         // 0 = American, other = European
    int StartScale = 287;      // half-width of the drawing area in chart units
    // Width and height of the drawing area in pixels (the wheel keeps its aspect).
    double areaWidth = 1024, areaHeight = 768;
};

// Draws the whole wheel (rings, cusps, bodies, captions, aspect lines) for the chart kind.
void PaintChart(Surface& surface, const WheelContext& context);

}  // namespace talvorin
