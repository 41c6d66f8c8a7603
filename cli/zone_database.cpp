#include "cli/zone_database.h"

namespace talvorin::cli {

#ifndef TALVORIN_WITH_QT
// The system's database is read through Qt (qt/system_zone_rules.cpp).
const ZoneRules* SystemZoneRules() {
    return nullptr;
}
#endif

const Atlas& SystemAtlas() {
    static const GeonamesAtlas atlas;
    return atlas;
}

}  // namespace talvorin::cli
