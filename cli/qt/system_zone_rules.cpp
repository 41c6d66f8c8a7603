/*
 * Returns one shared zone rules object, built on the first call.
 */
#include "cli/zone_database.h"
#include "platform/qt/qt_zone_rules.h"

namespace talvorin::cli {

const ZoneRules* SystemZoneRules() {
    static const QtZoneRules rules;
    return &rules;
}

}  // namespace talvorin::cli
