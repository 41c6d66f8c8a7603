// The election data set to the present moment at the home place of the options.
#pragma once

#include "common/regional.h"
#include "common/tables.h"
#include "engine/chart_state.h"
#include "places/zone_reading.h"

namespace talvorin {

// Fills `moment` with the present at the home place on the 12-hour dial (P.M. from the hour,
// 12-23), the zone in force there and the home place: longitude options 19/20 (West when option
// 21 is 0), latitude options 22/23 (South when option 24 is not 0). The zone name is the home
// zone's when the zone came from it. The event text becomes "Now".
void SetMomentToNow(const HomeMoment& now, const ProgramOptions& options, EnteredMoment& moment);

}  // namespace talvorin
