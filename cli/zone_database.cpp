/*
 * Returns one shared atlas of places, built on the first call.
 */
#include "cli/zone_database.h"

namespace talvorin::cli {

const Atlas& SystemAtlas() {
    static const GeonamesAtlas atlas;
    return atlas;
}

}  // namespace talvorin::cli
