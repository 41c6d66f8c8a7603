/*
 * Converts SearchSettings to and from "Key=value" lines and reads and writes them in the program
 * folder. Parsing starts from the defaults, and each known key whose value passes its check
 * overwrites one field, so lines without '=', unknown keys and bad values leave the earlier value.
 * HomePlaceOf turns the home options into election data.
 */
#include "elect/search_settings.h"

#include <cmath>
#include <cstdlib>

#include "common/text_file.h"

namespace talvorin {

namespace {

// The whole text must be a base-10 number within the bounds: "15" gives 15, while "15m", "" and
// "0" give nullopt. A number too large for long is clamped by strtol and then fails the range
// check.
std::optional<int> WholeIn(const std::string& text, int low, int high) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

// Keys match exactly and case-sensitively; the value is everything after the first '=', and when a
// key appears twice the later valid line wins.
SearchSettings ParseSearchSettings(std::string_view text) {
    SearchSettings s;
    for (const std::string& line : SplitLines(std::string(text))) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "From" && ParseIsoMoment(value)) s.From = value;
        if (key == "To" && ParseIsoMoment(value)) s.To = value;
        if (key == "Step")
            s.StepMinutes = WholeIn(value, 1, MaxStepMinutes).value_or(s.StepMinutes);
        if (key == "Place" && (value == "home" || value == "entered"))
            s.HomePlace = value == "home";
        // A list that fails to parse keeps the list already held.
        if (key == "Reject") s.Reject = ParseConditions(value, nullptr).value_or(s.Reject);
        if (key == "Score") s.Score = ParseScoreTerms(value, nullptr).value_or(s.Score);
        if (key == "Top") s.Top = WholeIn(value, 1, MaxTopWindows).value_or(s.Top);
    }
    return s;
}

std::string FormatSearchSettings(const SearchSettings& s) {
    return "From=" + s.From + "\r\nTo=" + s.To + "\r\nStep=" + std::to_string(s.StepMinutes) +
           "\r\nPlace=" + (s.HomePlace ? "home" : "entered") +
           "\r\nReject=" + ConditionsText(s.Reject) + "\r\nScore=" + ScoreTermsText(s.Score) +
           "\r\nTop=" + std::to_string(s.Top) + "\r\n";
}

// The file is read up to 65536 bytes; a failed read gives the defaults.
SearchSettings ReadSearchSettings(const std::string& programFolder) {
    const FileText file = ReadWholeFile(JoinPath(programFolder, ElectSettingsFileName), 1u << 16);
    return file.ok() ? ParseSearchSettings(file.content) : SearchSettings{};
}

std::string WriteSearchSettings(const std::string& programFolder, const SearchSettings& settings) {
    return WriteFileAtomically(JoinPath(programFolder, ElectSettingsFileName),
                               FormatSearchSettings(settings));
}

EnteredMoment HomePlaceOf(const ProgramOptions& options) {
    EnteredMoment place;
    place.Zone = options[OptionName::HomeZone];
    place.LongitudeDegrees = Rounded(options[OptionName::HomeLongitudeDegrees]);
    place.LongitudeMinutes = Rounded(options[OptionName::HomeLongitudeMinutes]);
    // Only a stored value of exactly -1 marks the longitude east; any other value gives WestFlag
    // true. South takes only -1 likewise.
    place.WestFlag = options[OptionName::HomeLongitudeEast] != -1;
    place.LatitudeDegrees = Rounded(options[OptionName::HomeLatitudeDegrees]);
    place.LatitudeMinutes = Rounded(options[OptionName::HomeLatitudeMinutes]);
    place.SouthFlag = options[OptionName::HomeLatitudeSouth] == -1;
    return place;
}

}  // namespace talvorin
