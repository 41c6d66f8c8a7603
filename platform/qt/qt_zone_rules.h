// The time-zone database of the system (tzdata) through QTimeZone.
#pragma once

#include "platform/zone_rules.h"

namespace talvorin {

class QtZoneRules : public ZoneRules {
  public:
    bool Knows(const std::string& zoneName) const override;
    std::optional<ZoneOffset> OffsetAt(const std::string& zoneName,
                                       std::int64_t utcSeconds) const override;
};

}  // namespace talvorin
