// The bodies and houses as the reports list them: which bodies have a row, the 10-character body
// names and the 4-character house labels.
#pragma once

#include <string_view>

#include "common/body_names.h"
#include "engine/chart_state.h"

namespace talvorin {

// Whether the reports list a body: Chiron has no position outside its tables and is left out.
bool HasReportedPosition(const ChartState& chart, int body);

// The body's 10-character name; ten blanks for a number that is no body.
std::string_view BodyNameField(int body);

// The house label of cusp index k (1 = the 10th house): "10TH", " 1ST" ...; four blanks for any
// other index.
std::string_view HouseLabel(int cuspIndex);

}  // namespace talvorin
