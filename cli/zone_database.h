// The time-zone database and the atlas the command line reads: the system's tzdata (through Qt,
// in a build with Qt) and the GeoNames cities.
#pragma once

#include "platform/atlas.h"
#include "platform/zone_rules.h"

namespace talvorin::cli {

// The system's time-zone database; nothing in a build without Qt.
const ZoneRules* SystemZoneRules();
// The atlas of places.
const Atlas& SystemAtlas();

}  // namespace talvorin::cli
