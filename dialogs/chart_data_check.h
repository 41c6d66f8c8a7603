// The chart data dialog's logic without its widgets: the texts of its fields, the checks of what
// was typed, the store into the election data, and the texts the dialog shows (the angles, the
// local time, the zone's sign, the hour field's own corrections).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"
#include "common/regional.h"
#include "engine/chart_state.h"
#include "engine/midheaven_time.h"

namespace talvorin {

// What the dialog's text boxes hold and which option buttons are set.
struct ChartDataTexts {
    std::string Event, Month, Day, Year, Hour, Minute, Zone;
    std::string LongDeg, LongMin, LatDeg, LatMin;
    bool Pm = false, West = true, South = false;
};

// The dialog's messages.
extern const Message ElectionDataError;
extern const Message LatitudeTooHigh;
extern const Message EmptyBirthHour;
extern const Message TypingTooFast;

// The fields as the dialog shows them when it opens: each whole number as its decimal text, the
// zone as the shortest plain decimal text of its single-precision value.
ChartDataTexts TextsOfEnteredMoment(const EnteredMoment& entered);

// The checks of the typed data, in order; every failed check adds its message (so several
// failures give several messages). An empty list means the data may be stored. The latitude
// limit of 66 degrees applies unless the house system casts above it; a latitude beyond the
// pole is refused in every system.
MessageList CheckChartData(const ChartDataTexts& texts, char houseSystemCode);
// The box of the first failed check (the one to correct first), or null when every check passed.
std::string ChartDataTexts::*FirstFailedField(const ChartDataTexts& texts, char houseSystemCode);

// The group of fields a failed check is about, for a caller that names it (the command line).
enum class ChartDataField { Date, Time, TimeOrZone, Zone, ZoneWithDirection, Longitude, Latitude };
struct ChartDataProblem {
    Message message;
    ChartDataField field;
};
// The same checks with the field group of each failure.
std::vector<ChartDataProblem> FindChartDataProblems(const ChartDataTexts& texts,
                                                    char houseSystemCode);

// Checks, then stores into `entered` only when every check passed. Returns the check messages.
MessageList StoreChartData(const ChartDataTexts& texts, char houseSystemCode,
                           EnteredMoment& entered);

// The characters a text box lets through: digits only, the zone's digits with "." and "-", or
// anything (the event).
enum class FieldKeys { Digits, Zone, Any };
bool AcceptsKey(FieldKeys keys, char key);
bool AcceptsText(FieldKeys keys, std::string_view text);

// The zone text after E (west false: minus its magnitude) or W (its magnitude) was chosen; a
// text that is not a number is left as it is.
std::string ZoneTextFor(std::string_view zoneText, bool west);

// What the hour field does with its new text: nothing, show a message, or put a corrected text
// (0 reads 12; above 12 loses twelves and sets P.M.).
struct HourFieldRevision {
    enum class Kind { Keep, Replace, EmptyField, TooFast } kind = Kind::Keep;
    std::string text;  // the replacement, for Replace
    bool setPm = false;
};
HourFieldRevision ReviseHourText(std::string_view text);

// "05 ARI 07": whole degree within the sign, the sign's abbreviation, the rounded minutes (60
// shows as 59, the degree is not carried).
std::string AngleText(double longitudeDeg);

// The zone box's text for a zone, as the dialog shows it on opening.
std::string ZoneFieldText(float zone);

// The date and time the boxes give, on the 24-hour clock; nothing while they do not hold a day of
// the calendar and a time of the 12-hour dial.
std::optional<LocalDateTime> ClockTimeOfTexts(const ChartDataTexts& texts);

// The longitude of the place boxes in degrees east (west negative); nothing while they do not
// hold whole numbers.
std::optional<double> LongitudeEastOfTexts(const ChartDataTexts& texts);

// A clock time in the regional medium style: "09:15 PM", or "21:15" with the 24-hour clock.
std::string MediumTimeText(const LocalClockTime& time, const RegionalSettings& regional);

}  // namespace talvorin
