// The main window's one-second clock: the caption it writes and whether the running clock recasts.
#pragma once

#include <string>
#include <string_view>

#include "common/regional.h"

namespace talvorin {

// True when the seconds field of a regional time text reads "00": the field after the second
// occurrence of the time separator (the first of ':', '.' or ',' found, in that order of
// preference). A text without a seconds field never reads 00.
bool SecondsFieldIsZero(std::string_view timeText);

struct ClockTick {
    std::string caption;  // the new window caption
    bool recast = false;  // the running clock's once-a-minute recast is due
};

// One tick: the caption is the title prefix, the date as "dd mmm yyyy", five blanks and the time
// text; a recast is due when the clock runs and the seconds read 00.
ClockTick TickClock(const std::string& titlePrefix, const LocalDateTime& now,
                    const std::string& timeText, const RegionalSettings& regional,
                    bool clockRunning);

}  // namespace talvorin
