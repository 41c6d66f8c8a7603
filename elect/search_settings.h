// The settings of the last search, kept in ELECT.INI in the program folder as "Key=value" lines
// beside TALVORIN.INI, whose ten lines keep their fixed form. A missing file, or a line whose
// value is damaged, leaves the defaults.
#pragma once

#include <string>
#include <string_view>

#include "common/tables.h"
#include "elect/election_search.h"

namespace talvorin {

inline constexpr const char* ElectSettingsFileName = "ELECT.INI";

struct SearchSettings {
    std::string From = "2027-01-01T00:00", To = "2027-02-01T00:00";
    int StepMinutes = 5;
    bool HomePlace = false;  // false: the place of the election data
    std::vector<Condition> Reject = DefaultConditions();
    std::vector<ScoreTerm> Score = DefaultScoreTerms();
    int Top = 50;

    bool operator==(const SearchSettings&) const = default;
};

SearchSettings ParseSearchSettings(std::string_view text);
std::string FormatSearchSettings(const SearchSettings& settings);

SearchSettings ReadSearchSettings(const std::string& programFolder);
// The error text, or an empty one.
std::string WriteSearchSettings(const std::string& programFolder, const SearchSettings& settings);

// The home place of options 18-24 as election data (the moment is not set).
EnteredMoment HomePlaceOf(const ProgramOptions& options);

}  // namespace talvorin
