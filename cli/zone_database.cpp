#include "cli/zone_database.h"

#ifdef TALVORIN_WITH_QT
#include "platform/qt/qt_zone_rules.h"
#endif

namespace talvorin::cli {

const ZoneRules* SystemZoneRules() {
#ifdef TALVORIN_WITH_QT
    static const QtZoneRules rules;
    return &rules;
#else
    return nullptr;
#endif
}

const Atlas& SystemAtlas() {
    static const GeonamesAtlas atlas;
    return atlas;
}

}  // namespace talvorin::cli
