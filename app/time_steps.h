// The time steps of the election data: a day, an hour or a minute forwards or back, on the
// 12-hour dial with its P.M. flag and across month, year and calendar boundaries.
#pragma once

#include "engine/chart_state.h"

namespace talvorin {

enum class TimeStep { AddDay, SubDay, AddHour, SubHour, AddMinute, SubMinute };

// Moves the date and time fields of `moment` by one step; the place fields are untouched.
// Month lengths follow the civil calendar (Julian to 4 October 1582, Gregorian from 15 October
// 1582), so a step never lands on a day that does not exist.
void ApplyTimeStep(TimeStep step, EnteredMoment& moment);

// How many single steps a repeated step makes for its option value: the value rounded half to
// even to a 16-bit count (32767 at most), or 0 when that is below 1.
int RepeatCount(float optionValue);

}  // namespace talvorin
