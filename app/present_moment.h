// The election data set to the present moment at the home place of the options.
#pragma once

#include "common/regional.h"
#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Fills `moment` with `now` on the 12-hour dial (P.M. from the hour, 12-23) and the home place:
// zone option 18, longitude options 19/20 (West when option 21 is 0), latitude options 22/23
// (South when option 24 is not 0). The event text becomes "Now".
void SetMomentToNow(const LocalDateTime& now, const ProgramOptions& options, EnteredMoment& moment);

}  // namespace talvorin
