// The zone of a local clock time at a named time zone: the offset the database gives for that
// date and time, daylight saving included, with the cases a user must decide: a time that the
// clocks skipped (spring gap), one they showed twice (autumn overlap), and a date before the place
// kept standard time, where the place's own local mean time is offered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/regional.h"
#include "platform/zone_rules.h"

namespace talvorin {

// One way to read the clock time: the zone in the program's own form (hours west positive) and
// a line that says where it came from.
struct ZoneChoice {
    float zoneHoursWest = 0;
    std::string label;  // "America/New_York, EDT, UT−4, daylight saving time"
};

struct ZoneReading {
    enum class Kind {
        Unknown,       // the database does not know the zone name
        Single,        // one offset: choices[0]
        Gap,           // the clock time was skipped: the offset before and the one after
        Overlap,       // the clock time came twice: the earlier (first) and the later
        LocalMeanTime  // before standard time: the place's mean time first, the zone's second
    } kind = Kind::Unknown;
    std::vector<ZoneChoice> choices;
    std::string note;  // for Unknown, Gap, Overlap and LocalMeanTime: what the user must know
};

// Seconds since 1970-01-01 00:00 of a date and time of the proleptic Gregorian calendar, read as
// Universal Time.
std::int64_t SecondsOfCivil(const LocalDateTime& t);
// The inverse of SecondsOfCivil.
LocalDateTime CivilOfSeconds(std::int64_t seconds);

// "UT−4", "UT+5:30", "UT" (east positive, with the minus sign U+2212 as the label shows it).
std::string OffsetText(int eastSeconds);

// Reads the clock time `local` at zone `zoneName`; longitudeDegEast gives the place's own local
// mean time.
ZoneReading ReadZone(const ZoneRules& rules, const std::string& zoneName,
                     const LocalDateTime& local, double longitudeDegEast);

// The refusal of a zone name the database does not know.
std::string UnknownZoneText(const std::string& zoneName);

// The present moment at the home place: the local date and time and the zone in force there.
struct HomeMoment {
    LocalDateTime local;
    float zoneHoursWest = 0;
    std::string zoneName;  // the home zone it came from; empty for the fixed zone
};
// From the system's Universal Time: in the home zone `zoneName` (daylight saving included) when
// one is set and known, else with the fixed zone `fixedZoneHoursWest` (option 18).
HomeMoment PresentAtHome(const LocalDateTime& utc, const std::string& zoneName,
                         float fixedZoneHoursWest, const ZoneRules* rules);

}  // namespace talvorin
