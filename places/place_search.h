// Finding a place in the atlas by what the user types: "london", "London, GB",
// "sydney, nova scotia". The best match comes first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atlas.h"

namespace talvorin {

// How a place's name answers the query, best first.
enum class NameMatch { Whole, Start, WordStart, Inside, None };

// The name part of the query (before the first comma) against a place name, ignoring case and
// repeated blanks.
NameMatch MatchName(std::string_view queryName, std::string_view placeName);

// The places whose name matches the query and whose region, country or country code starts with
// each part after a comma; ranked by how the name matches, then by population (larger first),
// then by name. At most `limit` places.
std::vector<PlaceRecord> SearchPlaces(const std::vector<PlaceRecord>& places,
                                      std::string_view query, std::size_t limit = 50);

// One line for a list: "London, England, United Kingdom (GB)".
std::string PlaceTitle(const PlaceRecord& place);

// Degrees and whole minutes of a coordinate, its direction apart (minutes rounded, 60 carried).
struct DegreesMinutes {
    int degrees = 0, minutes = 0;
    bool negative = false;  // west or south
};
DegreesMinutes SplitCoordinate(double signedDeg);

}  // namespace talvorin
