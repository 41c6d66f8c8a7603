/*
 * Builds the ChartMoment a cast reads, from the entered election data or from the present clock
 * with the home place of the options, and checks that home place before a running-clock cast.
 * Places are held as degrees plus minutes/100, with west and north positive, and the direction
 * words follow the signs. The checks return Warning messages rather than failing, and CastChart
 * refuses the cast when any come back.
 */
#include "engine/chart_moment.h"

#include <cmath>

#include "common/numeric.h"

namespace talvorin {

namespace {

// Plain number text with its leading blank trimmed.
std::string Trimmed(double value) {
    std::string text = Str(value);
    // Only a leading blank is dropped; a minus sign stays.
    return text[0] == ' ' ? text.substr(1) : text;
}

void SetDirections(ChartMoment& m) {
    // Longitude 0 reads as WEST and latitude 0 as NORTH.
    m.EastWest = m.LongitudeDM >= 0 ? "WEST" : "EAST";
    m.NorthSouth = m.LatitudeDM < 0 ? "SOUTH" : "NORTH";
}

Message Warning(const char* text) {
    return {text, "Warning!", MessageIcon::Information};
}

// Above 66 degrees 00 minutes, where only the systems that cast at any latitude are cast.
bool LatitudeTooHigh(double degrees, double minutes, char houseSystemCode) {
    // Systems that cast above 66 are never refused. Otherwise 66 deg 00' passes and 66 deg 01'
    // fails, and fabs makes a southern -67 fail too; the minutes count only at exactly 66 degrees.
    if (HouseSystemRowOf(houseSystemCode).castsAbove66) return false;
    degrees = std::fabs(degrees);
    return degrees > 66 || (degrees == 66 && minutes > 0);
}

// The home place's bounds are those of the data dialog, whose boxes take digits only: the values
// are read as stored (single precision), so a number too large for it arrives as an infinity and
// is refused here rather than cast.
bool ZoneIsPlace(float zone) {
    // Accepts zones from -13 to 12 hours inclusive.
    return std::isfinite(zone) && zone >= -13 && zone <= 12;
}

bool DegreesAndMinutes(float degrees, float minutes, float largestDegrees) {
    // Minutes run from 0 to 59 and need not be whole.
    return std::isfinite(degrees) && std::isfinite(minutes) && degrees >= 0 &&
           degrees <= largestDegrees && minutes >= 0 && minutes <= 59;
}

bool LongitudeIsPlace(float degrees, float minutes) {
    return DegreesAndMinutes(degrees, minutes, 180);
}

// Up to the pole and not beyond it, whatever the house system.
bool LatitudeIsPlace(float degrees, float minutes) {
    // 90 deg 00' passes, but 90 deg 01' fails.
    return DegreesAndMinutes(degrees, minutes, 90) && !(degrees == 90 && minutes > 0);
}

}  // namespace

std::string DateTextOf(int month, int day, int year, const RegionalSettings& regional) {
    const std::string m = Trimmed(month), d = Trimmed(day), y = Trimmed(year);
    // Order 1 gives d/m/y, 2 gives y/m/d, and any other value m/d/y.
    switch (regional.DateOrder) {
        case 1:
            return d + "/" + m + "/" + y;
        case 2:
            return y + "/" + m + "/" + d;
        default:
            return m + "/" + d + "/" + y;
    }
}

ChartMoment MomentFromElection(const EnteredMoment& e, const RegionalSettings& regional) {
    ChartMoment m;
    m.Month = e.Month;
    m.Day = e.Day;
    m.Year = e.Year;
    // 10:05 is held as 10.05, so the fraction is minutes/100 and not a decimal of an hour.
    m.TimeHHMM = static_cast<float>(e.Hour + e.Minute / 100.0);
    m.AmPm = e.PmFlag ? "P.M." : "A.M.";
    m.DateText = DateTextOf(e.Month, e.Day, e.Year, regional);
    m.Zone = e.Zone;
    // 74 deg 30' becomes 74.30, and its sign comes from WestFlag.
    const float longitude = static_cast<float>(e.LongitudeDegrees + e.LongitudeMinutes / 100.0);
    m.LongitudeDM = e.WestFlag ? longitude : -longitude;
    const float latitude = static_cast<float>(e.LatitudeDegrees + e.LatitudeMinutes / 100.0);
    m.LatitudeDM = e.SouthFlag ? -latitude : latitude;
    SetDirections(m);
    return m;
}

ChartMoment MomentFromClock(const LocalDateTime& now, const ProgramOptions& options,
                            const RegionalSettings& regional) {
    ChartMoment m;
    m.Month = now.month;
    m.Day = now.day;
    m.Year = now.year;
    // 0 h is 12 A.M., 13-23 h are 1-11 P.M.
    int dialHour = now.hour;
    // Hour 0 becomes 12 A.M., 12 stays 12 P.M., and 13 becomes 1 P.M.
    if (dialHour == 0) dialHour = 12;
    if (dialHour > 12) dialHour -= 12;
    m.TimeHHMM = static_cast<float>(dialHour + now.minute / 100.0);
    m.AmPm = now.hour >= 12 ? "P.M." : "A.M.";
    m.DateText = DateTextOf(now.month, now.day, now.year, regional);
    m.Zone = options[OptionName::HomeZone];
    const float longitude = static_cast<float>(options[OptionName::HomeLongitudeDegrees] +
                                               options[OptionName::HomeLongitudeMinutes] / 100.0);
    // Only -1 means east (or, below, south); any other value gives west or north.
    m.LongitudeDM = options[OptionName::HomeLongitudeEast] == -1 ? -longitude : longitude;
    const float latitude = static_cast<float>(options[OptionName::HomeLatitudeDegrees] +
                                              options[OptionName::HomeLatitudeMinutes] / 100.0);
    m.LatitudeDM = options[OptionName::HomeLatitudeSouth] == -1 ? -latitude : latitude;
    SetDirections(m);
    return m;
}

// Each failing check adds its own message. A latitude that is too high and also out of bounds
// therefore yields both the latitude text and the input-error text.
MessageList CheckHomePlace(const ProgramOptions& options, char houseSystemCode) {
    MessageList messages;
    if (LatitudeTooHigh(options[OptionName::HomeLatitudeDegrees],
                        options[OptionName::HomeLatitudeMinutes], houseSystemCode)) {
        messages.push_back(Warning(LatitudeTooHighText));
    }
    if (!ZoneIsPlace(options[OptionName::HomeZone])) {
        messages.push_back(Warning(NatalInputErrorText));
    }
    if (!LongitudeIsPlace(options[OptionName::HomeLongitudeDegrees],
                          options[OptionName::HomeLongitudeMinutes])) {
        messages.push_back(Warning(NatalInputErrorText));
    }
    if (!LatitudeIsPlace(options[OptionName::HomeLatitudeDegrees],
                         options[OptionName::HomeLatitudeMinutes])) {
        messages.push_back(Warning(NatalInputErrorText));
    }
    return messages;
}

MessageList CheckElectionLatitude(const EnteredMoment& entered, char houseSystemCode) {
    // Only the latitude rule is checked here; the data dialog has already bounded the rest.
    if (!LatitudeTooHigh(entered.LatitudeDegrees, entered.LatitudeMinutes, houseSystemCode)) {
        return {};
    }
    return {Warning(LatitudeTooHighText)};
}

}  // namespace talvorin
