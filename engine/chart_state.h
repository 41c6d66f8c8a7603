// The chart record: the moment and place being cast, the election data the user entered, the
// menu choices a cast reads, and the computed chart that every drawing and report reads.
// Arrays are indexed from 1 as the body and cusp numbers read; element 0 is unused.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/house_systems.h"

namespace talvorin {

inline constexpr int BodyCount = 16;
// Body indices.
enum Body : int {
    Sun = 1,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto,
    Moon,
    NorthNode,
    SouthNode,
    PartOfFortune,
    Ascendant,
    Midheaven,
    Chiron
};

using BodyArray = std::array<double, BodyCount + 1>;  // 1..16
using CuspArray = std::array<double, 14>;             // 1..12 (+ spare 13), 1 = 10th cusp

// The election data: what the data dialog stores and the time steps move.
struct EnteredMoment {
    int Month = 1, Day = 1, Year = 2000;
    int Hour = 12;  // 1..12 on the 12-hour dial
    int Minute = 0;
    bool PmFlag = false;
    int LongitudeDegrees = 0, LongitudeMinutes = 0;
    int LatitudeDegrees = 0, LatitudeMinutes = 0;
    bool WestFlag = true;  // false = East
    bool SouthFlag = false;
    float Zone = 0;  // hours added to local time to give UT (west positive)
    std::string EventText;
    // The IANA time zone the zone was taken from ("America/New_York"); empty when it was typed.
    std::string ZoneName;
};

// The moment and place of the cast, as the engine reads them.
struct ChartMoment {
    int Month = 1, Day = 1, Year = 2000;
    float TimeHHMM = 12.0f;  // 12-hour dial, hours + minutes/100
    std::string AmPm = "A.M.";
    float Zone = 0;
    float LongitudeDM = 0;  // degrees + minutes/100, west positive
    float LatitudeDM = 0;   // degrees + minutes/100, north positive
    std::string EastWest = "WEST", NorthSouth = "NORTH";
    std::string DateText;

    bool operator==(const ChartMoment&) const = default;
};

// What the menus choose for a cast (the program reads the checked items).
struct ChartChoices {
    char HouseSystemCode = LetterOf(DefaultHouseSystem);  // a letter of HouseSystems
    bool ClockRunning = false;
    bool HelioChart = false;
    bool DeclinationChart = false;
};

struct ChartState {
    ChartMoment Moment;

    // Time and angles.
    double UtFraction = 0, DayNumber = 0, JulianDay = 0, CenturiesT = 0;
    double RamcRad = 0, RamcDegrees = 0, ObliquityRad = 0, ObliquityDegrees = 0, LatitudeRad = 0;
    std::string SiderealTimeText;
    double AscendantLongitude = 0, MidheavenLongitude = 0;

    // Zodiacs.
    double Nutation = 0, SvpValue = 0, AyanamsaValue = 0, SvpOffset = 0, AyanamsaOffset = 0;

    // Bodies.
    BodyArray BodyLongitude{}, ZodiacLongitude{}, BodyLatitude{}, BodyDeclination{};
    BodyArray NextDayLongitude{}, DailyMotion{}, HelioLongitude{};
    double MeanNode = 0, NodeLongitude = 0;
    // Set once per cast, by the moment's Moon (not by the next day's).
    std::optional<double> TrueNode;
    // False when the moment lies outside Chiron's tables: Chiron then has no position, and its
    // values (all 0) are neither drawn, aspected nor reported.
    bool ChironKnown = true;

    // Houses.
    char HouseSystemCode = LetterOf(DefaultHouseSystem);
    CuspArray CuspLongitude{}, ComputedCusps{};
    std::string HousePositions = std::string(10 * BodyCount, ' ');
    std::string RetrogradeMarks = std::string(BodyCount, ' ');
    // The marks as the cast found them, kept when a declination chart blanks RetrogradeMarks; the
    // degree strip of the Basics report prints these.
    std::string SavedRetrogradeMarks = std::string(BodyCount, ' ');

    // Captions and flags.
    std::array<std::string, 8> CaptionLines{};  // 1..7
    std::string ChartCaption;
    std::array<std::string, BodyCount + 1> BodyNames{};
    bool NightChart = false, DeclinationChart = false, HelioChart = false, MoonVoid = false;
    // The moment lies outside the years whose positions were checked against a modern ephemeris.
    bool OutsideAccurateSpan = false;
    bool InputError = false;
    std::string CurrentOrbFile;

    bool operator==(const ChartState&) const = default;
};

}  // namespace talvorin
