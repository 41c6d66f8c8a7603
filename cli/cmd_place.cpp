// talvorin-cli place QUERY: the places of the atlas that match, best first, as text lines or as
// one JSON object.
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/zone_database.h"
#include "places/place_search.h"

namespace talvorin::cli {

namespace {

// --limit defaults to 10 and must lie in 1 to 1000.
constexpr std::size_t DefaultLimit = 10, MostLimit = 1000;

// "51n31", "0w08": degrees, the direction letter, two-digit minutes.
std::string CoordinateText(double signedDeg, char positive, char negative) {
    // The sign is carried only by the letter that dm.negative selects, so the degrees are printed
    // without a sign.
    const DegreesMinutes dm = SplitCoordinate(signedDeg);
    char text[16];
    std::snprintf(text, sizeof text, "%d%c%02d", dm.degrees, dm.negative ? negative : positive,
                  dm.minutes);
    return text;
}

// One line per place: the title, latitude, longitude, zone name and population, with two blanks
// between the groups.
std::string PlaceLine(const PlaceRecord& p) {
    return PlaceTitle(p) + "  " + CoordinateText(p.latitudeDeg, 'n', 's') + " " +
           CoordinateText(p.longitudeDeg, 'e', 'w') + "  " + p.zoneName + "  population " +
           std::to_string(p.population);
}

// The keys always come in this fixed order. Texts pass through JsonString for escaping, and
// coordinates pass through JsonNumber, which writes null for a value that is not finite.
std::string PlaceJson(const PlaceRecord& p) {
    return "{\"Name\": " + JsonString(p.name) + ", \"Region\": " + JsonString(p.region) +
           ", \"Country\": " + JsonString(p.country) +
           ", \"CountryCode\": " + JsonString(p.countryCode) +
           ", \"Latitude\": " + JsonNumber(p.latitudeDeg) +
           ", \"Longitude\": " + JsonNumber(p.longitudeDeg) +
           ", \"Population\": " + std::to_string(p.population) +
           ", \"TimeZone\": " + JsonString(p.zoneName) + "}";
}

// Every refusal of place goes to stderr with exit status 2, which means refused input.
int Refuse(const std::string& text) {
    std::fprintf(stderr, "talvorin-cli place: %s\n", text.c_str());
    return 2;
}

}  // namespace

int RunPlace(int argc, char** argv) {
    Args args;
    if (auto error = Args::Parse(argc, argv, 1, OptionNames{{"json"}, {"limit"}}, args)) {
        return Refuse(*error);
    }
    if (args.HelpAsked()) return PrintCommandHelp(argv[0]);
    // Exactly one positional word is accepted, so a query with blanks has to reach the program as
    // one quoted shell word.
    if (args.Positional().size() != 1) return Refuse("give one QUERY (quoted when it has blanks)");
    std::size_t limit = DefaultLimit;
    if (args.Has("limit")) {
        const std::string text = args.Get("limit");
        char* end = nullptr;
        // strtoul wraps a leading minus, so "-1" becomes a huge value and fails the range test.
        // Empty text has to be refused separately, because it would read as 0 with end on the
        // terminator.
        const unsigned long value = std::strtoul(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || value < 1 || value > MostLimit) {
            return Refuse("--limit must be 1 to " + std::to_string(MostLimit));
        }
        limit = value;
    }
    const std::string& query = args.Positional().front();
    const auto places = SearchPlaces(SystemAtlas().Places(), query, limit);
    // When nothing matches, nothing is written to stdout and the exit status is 2.
    if (places.empty()) return Refuse("no place matches '" + query + "'");
    if (args.Has("json")) {
        std::string json = "{\"Query\": " + JsonString(query) + ",\n\"Places\": [\n";
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Every place except the last is followed by a comma, which keeps the Places array
            // valid JSON.
            json += "  " + PlaceJson(places[i]) + (i + 1 < places.size() ? ",\n" : "\n");
        }
        json += "]}\n";
        std::fwrite(json.data(), 1, json.size(), stdout);
    } else {
        for (const PlaceRecord& p : places) std::printf("%s\n", PlaceLine(p).c_str());
    }
    return 0;
}

}  // namespace talvorin::cli
