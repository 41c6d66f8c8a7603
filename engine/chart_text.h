// The text block printed on the wheel and the coordinate text shared with the report header.
#pragma once

#include <string>
#include <vector>

#include "common/regional.h"
#include "engine/chart_state.h"

namespace talvorin {

// |value| formatted "##0.00" with the decimal point replaced by the lower-case first letter of
// the direction word: (74.00, "WEST") -> "74w00", (-40.43, "SOUTH") -> "40s43".
std::string FormatCoordinate(double value, const std::string& direction);

// The name of the system of a letter; any other letter is computed as Regiomontanus and named so.
std::string HouseSystemName(char houseSystemCode);

// Caption line 3: "10.30 A.M. ( 5)".
std::string TimeCaptionOf(const ChartMoment& moment, const RegionalSettings& regional);

// CaptionLines 1-7 from ChartCaption, Moment, SiderealTimeText and HouseSystemCode.
void BuildCaptionLines(ChartState& chart, const RegionalSettings& regional);

inline constexpr char ChironUnknownNote[] =
    "Chiron: no position outside its tables (11 Dec 1899 to 18 Mar 2064), not shown.";
inline constexpr char OutsideSpanNote[] =
    "Outside 1800-2099, the span checked for accuracy: positions are approximate.";

// The notes that go with a chart, for its status: Chiron without a position, a moment outside
// the accurate span. None when there is nothing to say.
std::vector<std::string> ChartNoteLines(const ChartState& chart);
// The same notes on one line, two blanks apart; empty when there is nothing to say.
std::string ChartNotes(const ChartState& chart);

}  // namespace talvorin
