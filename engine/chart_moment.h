// The moment and place of a cast, from the election data or from the running clock at the home
// place of the options, and the checks of that home place.
#pragma once

#include <string>

#include "common/message.h"
#include "common/regional.h"
#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Month, day and year as plain numbers joined by "/" in the regional date order.
std::string DateTextOf(int month, int day, int year, const RegionalSettings& regional);

// The election data as the engine reads it (Zone, place as degrees + minutes/100, directions).
ChartMoment MomentFromElection(const EnteredMoment& entered, const RegionalSettings& regional);

// The present moment (hour 0-23 folded onto the 12-hour dial) at the home place of options
// 18-24. P.M. is taken from the hour itself, whatever the regional clock.
ChartMoment MomentFromClock(const LocalDateTime& now, const ProgramOptions& options,
                            const RegionalSettings& regional);

// The home-place checks of the running clock: one message per failing group (title "Warning!",
// information icon); empty when the place can be cast. A system that casts above 66 degrees
// takes any latitude up to the pole. The groups are the zone, the longitude and the latitude,
// each held to the data dialog's bounds (degrees and minutes not negative, nothing infinite or
// not a number).
MessageList CheckHomePlace(const ProgramOptions& options, char houseSystemCode);

// The election data's latitude beyond 66 deg 00' under a system that does not cast there,
// reached by changing the house system after the data dialog checked it: the semi-arcs of
// Placidus and Koch have no value there, so the cast is refused with the latitude message.
MessageList CheckElectionLatitude(const EnteredMoment& entered, char houseSystemCode);

inline constexpr const char* LatitudeTooHighText =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";
inline constexpr const char* NatalInputErrorText =
    "Error in natal input data section. Please correct.";

}  // namespace talvorin
