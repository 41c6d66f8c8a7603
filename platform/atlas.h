// The atlas of places: cities with their coordinates, region, country, population and IANA time
// zone, read from the system's GeoNames data (platform/geonames_atlas.cpp).
#pragma once

#include <string>
#include <vector>

namespace talvorin {

struct PlaceRecord {
    std::string name, region, country, countryCode, zoneName;
    double latitudeDeg = 0;   // north positive
    double longitudeDeg = 0;  // east positive
    unsigned population = 0;
};

class Atlas {
  public:
    virtual ~Atlas() = default;
    // Every place of the atlas, read on the first call; empty when the data is not installed.
    virtual const std::vector<PlaceRecord>& Places() const = 0;
};

// The GeoNames cities of the system's libgeonames.
class GeonamesAtlas : public Atlas {
  public:
    const std::vector<PlaceRecord>& Places() const override;

  private:
    mutable std::vector<PlaceRecord> places_;
    mutable bool read_ = false;
};

}  // namespace talvorin
