// The cities of libgeonames, copied once into plain records.
#include <geonames.h>

#include "platform/atlas.h"

namespace talvorin {

namespace {

// A null text from the library becomes an empty string, so records never hold a null.
std::string TextOf(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

const std::vector<PlaceRecord>& GeonamesAtlas::Places() const {
    if (read_) return places_;
    // The flag is set before reading, so the list is built at most once; a later call returns
    // whatever the first call gathered, even an empty list.
    read_ = true;
    const int count = geonames_get_n_cities();
    // A zero or negative count reserves nothing and skips the loop.
    places_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city) continue;
        places_.push_back(
            {TextOf(geonames_city_get_name(city)), TextOf(geonames_city_get_state(city)),
             TextOf(geonames_city_get_country(city)), TextOf(geonames_city_get_country_code(city)),
             TextOf(geonames_city_get_timezone(city)), geonames_city_get_latitude(city),
             geonames_city_get_longitude(city), geonames_city_get_population(city)});
        // The city is freed only after its texts have been copied into std::string, so no record
        // refers to it.
        geonames_city_free(city);
    }
    return places_;
}

}  // namespace talvorin
