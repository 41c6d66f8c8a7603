// The time-zone database: the offset from Universal Time that a named zone (an IANA name such as
// "America/New_York") had at a moment, daylight saving included. The system's tzdata answers it
// through platform/qt; tests give fixed rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talvorin {

struct ZoneOffset {
    int eastSeconds = 0;       // local time minus Universal Time
    std::string abbreviation;  // "EDT", "GMT"; "LMT" before the place kept standard time
    bool daylight = false;     // daylight saving time is in force

    // The database's own name for the time kept before a standard zone was adopted.
    bool LocalMeanTime() const { return abbreviation == "LMT"; }
};

class ZoneRules {
  public:
    virtual ~ZoneRules() = default;
    // True when the database knows the zone name.
    virtual bool Knows(const std::string& zoneName) const = 0;
    // The offset in force at the Universal Time (seconds since 1970-01-01 00:00 UT); nothing for
    // an unknown zone.
    virtual std::optional<ZoneOffset> OffsetAt(const std::string& zoneName,
                                               std::int64_t utcSeconds) const = 0;
};

}  // namespace talvorin
