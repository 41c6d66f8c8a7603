/*
 * Finds places by name, optionally narrowed by comma-separated qualifiers. Both query and names
 * are folded to lower case with single blanks. Each place is graded by how its name holds the
 * first part of the query, and every later part must prefix its region, country or country code.
 * The best grades, the most populous places and then the names come first, up to a limit.
 */
#include "places/place_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace talvorin {

namespace {

// Lower case (ASCII letters; the rest of UTF-8 as it is), blanks trimmed and runs of blanks made
// one.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Leading blanks are dropped because out is still empty; "  New   York " becomes "new
        // york".
        if (std::isspace(u)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += static_cast<char>(std::tolower(u));
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// There is always at least one part: "paris, , fr" gives "paris", "" and "fr".
std::vector<std::string> FoldedParts(std::string_view query) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = query.find(',', start);
        // When no comma is left, comma - start is huge, and substr takes the rest of the text.
        parts.push_back(Folded(query.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// A qualifier after a comma names the region, the country or the country code.
bool Qualifies(const std::string& qualifier, const PlaceRecord& place) {
    // An empty part, as from a doubled comma, narrows nothing.
    if (qualifier.empty()) return true;
    for (const std::string* field : {&place.region, &place.country, &place.countryCode}) {
        // This is a prefix match, so "fr" accepts a country code "FR" as well as a country
        // "France".
        if (Folded(*field).starts_with(qualifier)) return true;
    }
    return false;
}

NameMatch MatchFolded(const std::string& query, const std::string& name) {
    // An empty name matches nothing, so a query such as ", fr" finds no place.
    if (query.empty()) return NameMatch::None;
    if (name == query) return NameMatch::Whole;
    if (name.starts_with(query)) return NameMatch::Start;
    for (std::size_t at = name.find(query); at != std::string::npos;
         at = name.find(query, at + 1)) {
        // At this point at is never 0, because a match at the start has already returned Start;
        // name[at - 1] is therefore in range.
        const char before = name[at - 1];
        if (before == ' ' || before == '-' || before == '\'') return NameMatch::WordStart;
    }
    return name.find(query) != std::string::npos ? NameMatch::Inside : NameMatch::None;
}

}  // namespace

NameMatch MatchName(std::string_view queryName, std::string_view placeName) {
    return MatchFolded(Folded(queryName), Folded(placeName));
}

std::vector<PlaceRecord> SearchPlaces(const std::vector<PlaceRecord>& places,
                                      std::string_view query, std::size_t limit) {
    const std::vector<std::string> parts = FoldedParts(query);
    struct Found {
        NameMatch match;
        const PlaceRecord* place;
    };
    std::vector<Found> found;
    for (const PlaceRecord& place : places) {
        const NameMatch match = MatchFolded(parts.front(), Folded(place.name));
        if (match == NameMatch::None) continue;
        const bool qualified = std::all_of(parts.begin() + 1, parts.end(),
                                           [&](const auto& q) { return Qualifies(q, place); });
        if (qualified) found.push_back({match, &place});
    }
    // The better match first, then the larger population, then the name.
    const auto before = [](const Found& a, const Found& b) {
        // The populations are crossed between the two tuples, so larger populations sort first,
        // while name and country code stay ascending.
        return std::tie(a.match, b.place->population, a.place->name, a.place->countryCode) <
               std::tie(b.match, a.place->population, b.place->name, b.place->countryCode);
    };
    // Only the first kept entries are ordered; a limit of 0 returns an empty list.
    const std::size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      before);
    std::vector<PlaceRecord> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) result.push_back(*found[i].place);
    return result;
}

std::string PlaceTitle(const PlaceRecord& place) {
    std::string title = place.name;
    // The region is left out when it repeats the name, as for a city that is its own region.
    if (!place.region.empty() && place.region != place.name) title += ", " + place.region;
    if (!place.country.empty()) title += ", " + place.country;
    if (!place.countryCode.empty()) title += " (" + place.countryCode + ")";
    return title;
}

DegreesMinutes SplitCoordinate(double signedDeg) {
    const double magnitude = std::fabs(signedDeg);
    // Rounding to whole minutes before the split turns 40.9999 into 41°00' rather than 40°60'. The
    // negative flag needs a nonzero total, so -0.001 does not show as minus zero.
    const long totalMinutes = std::lround(magnitude * 60);
    return {static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60),
            signedDeg < 0 && totalMinutes > 0};
}

}  // namespace talvorin
