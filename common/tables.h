// The program's shared tables: the option table, the orbs of the current orb file and the data
// tables of the program folder. Plain data, filled by their readers and passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/option_names.h"

namespace talvorin {

// The 130 numeric options of OPTIONS.OPT; index n is line n of the file, index 0 is unused.
struct ProgramOptions {
    static constexpr int Count = 130;
    std::array<float, Count + 1> value{};

    float operator[](int n) const { return value.at(static_cast<std::size_t>(n)); }
    float& operator[](int n) { return value.at(static_cast<std::size_t>(n)); }
    float operator[](OptionName name) const { return (*this)[static_cast<int>(name)]; }
    float& operator[](OptionName name) { return (*this)[static_cast<int>(name)]; }
    // The option converted to a 16-bit integer, to the nearest with halves to even.
    int16_t Whole(int n) const;
    int16_t Whole(OptionName name) const { return Whole(static_cast<int>(name)); }
};

// The orbs of the current orb file; index n is line n (aspect code n + 1), index 0 is unused.
struct OrbTable {
    static constexpr int Count = 17;
    std::array<float, Count + 1> value{};

    float operator[](int n) const { return value.at(static_cast<std::size_t>(n)); }
    float& operator[](int n) { return value.at(static_cast<std::size_t>(n)); }
};

// The eight data files of the program folder, 0-based as the files count their values.
struct DataTables {
    static constexpr int HcDataEntries = 121;
    static constexpr int RadiusEntries = 361;
    static constexpr int AlmutenEntries = 361;
    static constexpr int ChironEntries = 60000;
    static constexpr double ChironFirstDay = 2415000.0;  // record d holds Julian day 2415000 + d

    std::array<int16_t, HcDataEntries> HCDATA{};
    std::array<int16_t, RadiusEntries> RADIUS{};
    std::array<int16_t, AlmutenEntries> AlmutenDay1{};
    std::array<int16_t, AlmutenEntries> AlmutenDay2{};
    std::array<int16_t, AlmutenEntries> AlmutenNight1{};
    std::array<int16_t, AlmutenEntries> AlmutenNight2{};
    std::vector<float> ChironGeoLongitude = std::vector<float>(ChironEntries, 0.0f);
    std::vector<float> ChironDeclination = std::vector<float>(ChironEntries, 0.0f);
    std::vector<float> ChironHelioLongitude = std::vector<float>(ChironEntries, 0.0f);
};

}  // namespace talvorin
