/*
 * Converts between calendar dates and seconds from 1970, and reads a wall-clock time against a
 * named zone's rules. ReadZone treats the clock time as if it were Universal Time and tests the
 * offsets in force a day before and a day after. It then sorts the result into one offset, a gap,
 * an overlap or local mean time, and turns each into a ZoneChoice that carries hours west and a
 * label. PresentAtHome works the other way round: it adds the zone's offset at a UT instant and
 * falls back to a fixed hours-west zone. Offsets pass in seconds east, and HoursWest flips the
 * sign for the choices.
 */
#include "places/zone_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace talvorin {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr const char* MinusSign = "\u2212";

// Days from 1970-01-01 of a proleptic Gregorian date (the civil-from-days pair of H. Hinnant).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the last months of the previous year, so each year runs from
    // March to February and a leap day is the last day of its year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For the epoch itself, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4·146097 +
    // 135080 − 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// Seconds east become hours west: −18000 gives 5.0.
float HoursWest(int eastSeconds) {
    return static_cast<float>(-eastSeconds / 3600.0);
}

std::string Label(const std::string& zoneName, const ZoneOffset& offset) {
    const char* kind = offset.LocalMeanTime() ? "local mean time of the zone"
                       : offset.daylight      ? "daylight saving time"
                                              : "standard time";
    std::string label = zoneName + ", ";
    // The abbreviation is left out when the database gives none.
    if (!offset.abbreviation.empty()) label += offset.abbreviation + ", ";
    return label + OffsetText(offset.eastSeconds) + ", " + kind;
}

ZoneChoice ChoiceOf(const std::string& zoneName, const ZoneOffset& offset) {
    return {HoursWest(offset.eastSeconds), Label(zoneName, offset)};
}

// Only minutes are shown. The year is padded to four digits, so the first ten characters are the
// date; the local mean time note cuts out exactly those.
std::string ClockText(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

}  // namespace

std::int64_t SecondsOfCivil(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * SecondsPerDay + t.hour * 3600 + t.minute * 60 +
           t.second;
}

LocalDateTime CivilOfSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / SecondsPerDay;
    std::int64_t rest = seconds % SecondsPerDay;
    // A negative remainder moves one day back: −1 second gives days −1 and rest 86399, which is
    // 23:59:59 of the day before the epoch.
    if (rest < 0) rest += SecondsPerDay, --days;
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return {year,
            month,
            day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60),
            static_cast<int>(rest % 60)};
}

// Seconds beyond whole minutes are dropped: 19800 gives UT+5:30, and −17762 gives 4 hours 56
// minutes, so UT−4:56.
std::string OffsetText(int eastSeconds) {
    if (eastSeconds == 0) return "UT";
    const int magnitude = std::abs(eastSeconds);
    const int hours = magnitude / 3600, minutes = magnitude % 3600 / 60;
    std::string text = std::string("UT") + (eastSeconds < 0 ? MinusSign : "+");
    text += std::to_string(hours);
    if (minutes != 0) text += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return text;
}

std::string UnknownZoneText(const std::string& zoneName) {
    return "'" + zoneName +
           "' is not a time zone of the time-zone database (a name such as America/New_York)";
}

ZoneReading ReadZone(const ZoneRules& rules, const std::string& zoneName,
                     const LocalDateTime& local, double longitudeDegEast) {
    ZoneReading reading;
    if (!rules.Knows(zoneName)) {
        reading.note = UnknownZoneText(zoneName);
        return reading;
    }
    // The clock time read as if it were Universal Time; an offset o fits when the zone had o at
    // the instant wall - o. Offsets a day either side are the candidates: no zone changed its
    // clocks by a day or more in one step.
    const std::int64_t wall = SecondsOfCivil(local);
    const auto before = rules.OffsetAt(zoneName, wall - SecondsPerDay);
    const auto after = rules.OffsetAt(zoneName, wall + SecondsPerDay);
    // When either neighbouring offset is missing, the reading comes back as Unknown with an empty
    // note.
    if (!before || !after) return reading;
    std::vector<ZoneOffset> fits;
    // Example: a zone moves from UT−5 to UT−4 at 07:00 UT, and the local time is 02:30. The
    // candidate UT−5 points to 07:30 UT, where the zone already has UT−4, and the candidate UT−4
    // points to 06:30 UT, where it still has UT−5. Neither fits, so the time is a gap.
    for (const ZoneOffset& candidate : {*before, *after}) {
        const auto actual = rules.OffsetAt(zoneName, wall - candidate.eastSeconds);
        if (!actual || actual->eastSeconds != candidate.eastSeconds) continue;
        // When no change lies near, both candidates are the same offset; this keeps one copy, so
        // one fitting offset counts once.
        const bool seen = std::any_of(fits.begin(), fits.end(), [&](const ZoneOffset& f) {
            return f.eastSeconds == actual->eastSeconds;
        });
        if (!seen) fits.push_back(*actual);
    }

    if (fits.empty()) {
        reading.kind = ZoneReading::Kind::Gap;
        reading.choices = {ChoiceOf(zoneName, *before), ChoiceOf(zoneName, *after)};
        reading.note = ClockText(local) + " does not exist in " + zoneName +
                       ": the clocks were moved forward over it. Choose a zone.";
        return reading;
    }
    if (fits.size() == 2) {
        // The earlier instant has the larger eastward offset.
        std::sort(fits.begin(), fits.end(), [](const ZoneOffset& a, const ZoneOffset& b) {
            return a.eastSeconds > b.eastSeconds;
        });
        // Example: a change from UT−4 back to UT−5 at 06:00 UT, with local time 01:30. It fits
        // both offsets, because 05:30 UT is still UT−4 and 06:30 UT is already UT−5; UT−4 is
        // listed first.
        reading.kind = ZoneReading::Kind::Overlap;
        reading.choices = {ChoiceOf(zoneName, fits[0]), ChoiceOf(zoneName, fits[1])};
        reading.note = ClockText(local) + " came twice in " + zoneName +
                       ": the clocks were moved back over it. Choose a zone.";
        return reading;
    }
    const ZoneOffset& offset = fits.front();
    if (offset.LocalMeanTime()) {
        reading.kind = ZoneReading::Kind::LocalMeanTime;
        // Four minutes of time for each degree of longitude east of Greenwich.
        const int meanEastSeconds = static_cast<int>(std::lround(longitudeDegEast * 240));
        reading.choices = {{static_cast<float>(-longitudeDegEast / 15),
                            "local mean time at the place, " + OffsetText(meanEastSeconds)},
                           ChoiceOf(zoneName, offset)};
        reading.note = zoneName + " kept no standard time on " + ClockText(local).substr(0, 10) +
                       ": local mean time is offered.";
        return reading;
    }
    reading.kind = ZoneReading::Kind::Single;
    reading.choices = {ChoiceOf(zoneName, offset)};
    return reading;
}

HomeMoment PresentAtHome(const LocalDateTime& utc, const std::string& zoneName,
                         float fixedZoneHoursWest, const ZoneRules* rules) {
    const std::int64_t utcSeconds = SecondsOfCivil(utc);
    // The home zone is used only when rules exist, a name is set and the database gives an offset
    // at that instant. Otherwise the fixed zone applies.
    if (rules && !zoneName.empty()) {
        if (const auto offset = rules->OffsetAt(zoneName, utcSeconds)) {
            return {CivilOfSeconds(utcSeconds + offset->eastSeconds),
                    HoursWest(offset->eastSeconds), zoneName};
        }
    }
    // Option 18 in hours west; the home time is Universal Time less it, to the second.
    const auto westSeconds = static_cast<std::int64_t>(std::lround(fixedZoneHoursWest * 3600.0));
    return {CivilOfSeconds(utcSeconds - westSeconds), fixedZoneHoursWest, {}};
}

}  // namespace talvorin
