// The eight house systems, one row each: everything the program says or does about a house system
// (its letter, its name, its menu item, whether it casts beyond 66 degrees of latitude, and the
// function that casts its cusps) is read from this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvorin {

struct HouseInputs {
    double ramcRad = 0, obliquityRad = 0, latitudeRad = 0;  // latitude north positive
    double ascendantDeg = 0, midheavenDeg = 0;
};

// Cusps by house number, 1 = the Ascendant's side, 10 = the Midheaven's side; entry 0 is unused.
using HouseCusps = std::array<double, 13>;

// The cusp functions of the systems (engine/houses.cpp).
HouseCusps PlacidusHouses(const HouseInputs& in);
HouseCusps RegiomontanusHouses(const HouseInputs& in);
HouseCusps KochHouses(const HouseInputs& in);
HouseCusps CampanusHouses(const HouseInputs& in);
HouseCusps PorphyryHouses(const HouseInputs& in);
HouseCusps EqualHouses(const HouseInputs& in);
HouseCusps MeridianHouses(const HouseInputs& in);
HouseCusps MorinusHouses(const HouseInputs& in);

// In menu order, which is also the order of the start-up option (1 = Placidus).
enum class HouseSystem : int {
    Placidus,
    Regiomontanus,
    Koch,
    Campanus,
    Porphyry,
    Equal,
    Meridian,
    Morinus,
};

struct HouseSystemRow {
    HouseSystem system;
    char letter;                   // the chart's HouseSystemCode and --house of the command line
    std::string_view name;         // the caption line
    std::string_view menuItem;     // the menu item's name
    std::string_view menuCaption;  // "&" marks the access key
    std::string_view menuShortcut;
    bool castsAbove66;  // casts at any latitude; the others refuse beyond 66 deg 00'
    HouseCusps (*cusps)(const HouseInputs&);
};

inline constexpr std::array<HouseSystemRow, 8> HouseSystems{{
    {HouseSystem::Placidus, 'P', "Placidus", "mnuHousePlacidus", "&Placidus", "Ctrl+F2", false,
     PlacidusHouses},
    {HouseSystem::Regiomontanus, 'R', "Regiomontanus", "mnuHouseRegiomontanus", "&Regiomontanus",
     "Ctrl+F3", false, RegiomontanusHouses},
    {HouseSystem::Koch, 'K', "Koch", "mnuHouseKoch", "&Koch", "Ctrl+F4", false, KochHouses},
    {HouseSystem::Campanus, 'C', "Campanus", "mnuHouseCampanus", "&Campanus", "Ctrl+F5", false,
     CampanusHouses},
    {HouseSystem::Porphyry, 'O', "Porphyry", "mnuHousePorphyry", "P&orphyry", "Ctrl+F6", false,
     PorphyryHouses},
    {HouseSystem::Equal, 'E', "Equal", "mnuHouseEqual", "&Equal", "Ctrl+F7", false, EqualHouses},
    {HouseSystem::Meridian, 'M', "Meridian", "mnuHouseMeridian", "&Meridian", "Ctrl+F8", true,
     MeridianHouses},
    {HouseSystem::Morinus, 'I', "Morinus", "mnuHouseMorinus", "Mor&inus", "Ctrl+F9", true,
     MorinusHouses},
}};

constexpr bool HouseSystemsInEnumOrder() {
    for (std::size_t i = 0; i < HouseSystems.size(); ++i) {
        if (static_cast<std::size_t>(HouseSystems[i].system) != i) return false;
    }
    return true;
}
static_assert(HouseSystemsInEnumOrder(), "one row per house system, in enum order");

// The system a chart is cast in by default.
inline constexpr HouseSystem DefaultHouseSystem = HouseSystem::Placidus;

constexpr const HouseSystemRow& RowOf(HouseSystem system) {
    return HouseSystems[static_cast<std::size_t>(system)];
}

constexpr char LetterOf(HouseSystem system) {
    return RowOf(system).letter;
}

// The system of a letter, or nothing for a letter of no system (letters are upper case).
constexpr std::optional<HouseSystem> FindHouseSystem(char letter) {
    for (const HouseSystemRow& row : HouseSystems) {
        if (row.letter == letter) return row.system;
    }
    return std::nullopt;
}

// The row a chart's letter is cast and named by: a letter of no system has always been cast as
// Regiomontanus.
constexpr const HouseSystemRow& HouseSystemRowOf(char letter) {
    return RowOf(FindHouseSystem(letter).value_or(HouseSystem::Regiomontanus));
}

// The letters of every system in table order, `separator` between them: "P|R|K|...".
inline std::string HouseSystemLetters(std::string_view separator) {
    std::string text;
    for (const HouseSystemRow& row : HouseSystems) {
        if (!text.empty()) text += separator;
        text += row.letter;
    }
    return text;
}

}  // namespace talvorin
