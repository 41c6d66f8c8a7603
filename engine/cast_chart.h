// CastChart: the single road from a moment and place to a complete chart.
#pragma once

#include <optional>
#include <string>

#include "common/message.h"
#include "common/regional.h"
#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Everything a cast reads besides the election data and the menu choices.
struct CastContext {
    const ProgramOptions& options;
    const RegionalSettings& regional;
    const DataTables& tables;   // the Chiron tables
    LocalDateTime now;          // the present moment at the home place, used while the clock runs
    std::string programFolder;  // for CurrentOrbFile
    // The zone in force at the home place at `now` (hours west) when it comes from the home
    // place's time zone; otherwise the fixed zone of option 18 is used.
    std::optional<float> nowZoneHoursWest = std::nullopt;
};

// Casts into a fresh record and commits it to `chart` only when the cast succeeds. A refused
// home place (running clock) returns its messages and leaves `chart` untouched.
MessageList CastChart(const ChartChoices& choices, const EnteredMoment& entered,
                      const CastContext& context, ChartState& chart);

// Where the declination chart draws a declination (degrees): |d| x 6 for a southern one, d x 6 +
// 180 for a northern one (-10 -> 60, +10 -> 240).
double DeclinationWheelLongitude(double declinationDeg);

}  // namespace talvorin
