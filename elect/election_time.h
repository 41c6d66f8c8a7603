// Moments of an election search: whole seconds of local civil time in the search's zone. A moment
// counts the seconds from the start of the civil day whose day number (JulianDayNumber) is 0, so
// that the engine's day number and time of day come back out of it without a calendar table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/regional.h"
#include "engine/chart_state.h"

namespace talvorin {

using LocalSeconds = long long;
inline constexpr LocalSeconds SecondsPerDay = 86400;

LocalSeconds ToLocalSeconds(const LocalDateTime& local);
LocalDateTime ToLocalDateTime(LocalSeconds moment);

// The civil day's number and the seconds since its midnight.
long long DayNumberOf(LocalSeconds moment);
int SecondsIntoDay(LocalSeconds moment);

// "2027-03-04T09:12:40".
std::string IsoText(LocalSeconds moment);
// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (24-hour clock, a date of the calendar); nullopt
// for anything else.
std::optional<LocalSeconds> ParseIsoMoment(std::string_view text);

// The election data for a moment (to the minute; the seconds are dropped) at the place, zone and
// event text of `place`.
EnteredMoment EnteredAt(LocalSeconds moment, const EnteredMoment& place);
// The moment of the election data.
LocalSeconds MomentOfEntered(const EnteredMoment& entered);

}  // namespace talvorin
