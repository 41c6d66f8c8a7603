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

// The steps of a cast that searches over many moments of one place share with CastChart. They
// skip the captions, the body names and the orb file, which a search never reads.
//
// From the bodies as ComputeBodies and ComputeChiron leave them (and the cusps): the houses, the
// day or night, the Part of Fortune, the node of option 9, the declinations of the angles, the
// sidereal offsets, ZodiacLongitude and DailyMotion.
void CompleteZodiacPositions(ChartState& chart, const ProgramOptions& options);
// The display arrays of the ordinary wheel (neither heliocentric nor declinations), the house
// positions and MoonVoid, as CastChart leaves them for that wheel.
void CompleteOrdinaryWheel(ChartState& chart, const ProgramOptions& options);
// The ordinary wheel's chart for chart.Moment's place and civil day at a UT fraction of that day
// (to the second or finer), with chart.HouseSystemCode; the same positions CastChart computes.
void CastPositionsAt(ChartState& chart, double utFraction, const ProgramOptions& options,
                     const DataTables& tables);

// Where the declination chart draws a declination (degrees): |d| x 6 for a southern one, d x 6 +
// 180 for a northern one (-10 -> 60, +10 -> 240).
double DeclinationWheelLongitude(double declinationDeg);

}  // namespace talvorin
