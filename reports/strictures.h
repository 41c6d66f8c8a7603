// Strictures and warnings: the considerations before judgement of a horary chart. One line for
// each condition that holds, in a fixed order, under a title line; an empty line closes it.
#pragma once

#include <string_view>
#include <vector>

#include "reports/report_input.h"

namespace talvorin {

void WriteStrictures(const ReportInput& in, ReportWriter& out);

// The eight strictures in the report's order, each with its message.
inline constexpr int StrictureCount = 8;
std::string_view StrictureMessage(int index);  // index 0..7
bool StrictureHolds(int index, const ChartState& chart);

// The messages of the strictures that hold for the chart, in the report's order.
std::vector<std::string_view> StricturesThatHold(const ChartState& chart);

// The degree within its sign of a longitude in [0, 360) (what is left after taking away whole
// signs); a negative value is returned as it is.
double DegreeInSign(double longitude);

// Saturn's house number as the house positions record it (the first two characters of its
// field), 0 when the field is missing.
int SaturnHouse(const ChartState& chart);

}  // namespace talvorin
