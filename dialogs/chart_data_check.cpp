#include "dialogs/chart_data_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/calendar.h"
#include "common/numeric.h"
#include "common/zodiac_position.h"
#include "platform/regional_format.h"

namespace talvorin {

const Message ElectionDataError{"Error in election data. Please correct.", "Warning!",
                                MessageIcon::Information};
const Message LatitudeTooHigh{
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house "
    "systems.",
    "Warning!", MessageIcon::Information};
const Message EmptyBirthHour{"Please fill in a value for birth hour.", "Warning!",
                             MessageIcon::Information};
const Message TypingTooFast{"You are typing too fast. Please slow down.", "Warning!",
                            MessageIcon::Information};

namespace {

constexpr int LargestHourText = 32767;  // the hour is read as a 16-bit whole number
constexpr char Backspace = 8;

// The numbers of the text boxes, read as far as they are numbers (an empty box reads 0).
struct FieldValues {
    double month, day, year, hour, minute, zone, longDeg, longMin, latDeg, latMin;
};

FieldValues ValuesOf(const ChartDataTexts& t) {
    return {ValueOf(t.Month),  ValueOf(t.Day),   ValueOf(t.Year),    ValueOf(t.Hour),
            ValueOf(t.Minute), ValueOf(t.Zone),  ValueOf(t.LongDeg), ValueOf(t.LongMin),
            ValueOf(t.LatDeg), ValueOf(t.LatMin)};
}

bool AnyEmpty(std::initializer_list<const std::string*> texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string* s) { return s->empty(); });
}

// A plain decimal number: an optional leading minus, digits with at most one point.
bool IsPlainNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto points = std::count(text.begin(), text.end(), '.');
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits > 0 && points <= 1 && digits + points == static_cast<long>(text.size());
}

// The zone box takes "-" and "." anywhere; a text that is not one number ("5-3", "--5") is
// refused rather than stored as whatever its first characters read.
bool ZoneOutOfRange(const std::string& text, double zone) {
    return zone > 12 || zone < -13 || (!text.empty() && !IsPlainNumber(text));
}

// A day beyond the length of its month (31 April, 29 February of a common year) would be cast
// for a day of the next month.
bool DayOutOfRange(const FieldValues& v) {
    if (v.month > 12 || v.day > 31 || v.year > 2099) return true;
    if (v.month < 1) return false;  // a month of 0 is refused on its own
    return v.day > DaysInMonth(static_cast<int>(v.month), RoundHalfEven16(v.year));
}

bool LatitudeAboveLimit(const FieldValues& v) {
    return v.latDeg > 66 || (v.latDeg == 66 && v.latMin > 0);
}

// The systems that cast above 66 degrees take any latitude up to the pole; beyond it there is no
// place to cast for.
bool LatitudeBeyondPole(const FieldValues& v) {
    return v.latDeg > 90 || (v.latDeg == 90 && v.latMin > 0);
}

// The shortest text that reads back as x, without an exponent: the zone box and its check take
// plain decimals only, so "1e-04" would be refused when the dialog opens again. A value too long
// to write out falls back to the exponent form.
template <typename Real>
std::string ShortestText(Real x) {
    if (x == 0) x = 0;  // no "-0"
    char buf[64];
    auto [end, error] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (error != std::errc{}) end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    return std::string(buf, end);
}

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

ChartDataTexts TextsOfEnteredMoment(const EnteredMoment& e) {
    ChartDataTexts t;
    t.Event = e.EventText;
    t.Month = std::to_string(e.Month);
    t.Day = std::to_string(e.Day);
    t.Year = std::to_string(e.Year);
    t.Hour = std::to_string(e.Hour);
    t.Minute = std::to_string(e.Minute);
    t.Zone = ShortestText(e.Zone);
    t.LongDeg = std::to_string(e.LongitudeDegrees);
    t.LongMin = std::to_string(e.LongitudeMinutes);
    t.LatDeg = std::to_string(e.LatitudeDegrees);
    t.LatMin = std::to_string(e.LatitudeMinutes);
    t.Pm = e.PmFlag;
    t.West = e.WestFlag;
    t.South = e.SouthFlag;
    return t;
}

namespace {

using TextField = std::string ChartDataTexts::*;

// One check of the typed data: whether it failed, its message, the field it names on the command
// line and the box to correct in the dialog.
struct FieldCheck {
    bool failed;
    const Message* message;
    ChartDataField field;
    TextField box;
};

// The first box of the list whose text is empty, or null.
TextField FirstEmpty(const ChartDataTexts& t, std::initializer_list<TextField> fields) {
    for (TextField f : fields) {
        if ((t.*f).empty()) return f;
    }
    return nullptr;
}

std::vector<FieldCheck> RunChecks(const ChartDataTexts& t, char houseSystemCode) {
    using F = ChartDataField;
    using T = ChartDataTexts;
    const FieldValues v = ValuesOf(t);
    const bool latitudeLimited = !HouseSystemRowOf(houseSystemCode).castsAbove66;
    const TextField zeroDate = v.month == 0 ? &T::Month : v.day == 0 ? &T::Day : &T::Year;
    const TextField wrongDay = v.month > 12 ? &T::Month : v.year > 2099 ? &T::Year : &T::Day;
    return {
        {v.month == 0 || v.day == 0 || v.year == 0, &ElectionDataError, F::Date, zeroDate},
        {AnyEmpty({&t.Month, &t.Day, &t.Year}), &ElectionDataError, F::Date,
         FirstEmpty(t, {&T::Month, &T::Day, &T::Year})},
        {AnyEmpty({&t.Hour, &t.Minute, &t.Zone}), &ElectionDataError, F::TimeOrZone,
         FirstEmpty(t, {&T::Hour, &T::Minute, &T::Zone})},
        {AnyEmpty({&t.LongDeg, &t.LongMin}), &ElectionDataError, F::Longitude,
         FirstEmpty(t, {&T::LongDeg, &T::LongMin})},
        {AnyEmpty({&t.LatDeg, &t.LatMin}), &ElectionDataError, F::Latitude,
         FirstEmpty(t, {&T::LatDeg, &T::LatMin})},
        {v.zone < -2 && t.West, &ElectionDataError, F::ZoneWithDirection, &T::Zone},
        {latitudeLimited && LatitudeAboveLimit(v), &LatitudeTooHigh, F::Latitude, &T::LatDeg},
        {DayOutOfRange(v), &ElectionDataError, F::Date, wrongDay},
        {v.hour > 12 || v.minute > 59, &ElectionDataError, F::Time,
         v.hour > 12 ? &T::Hour : &T::Minute},
        {ZoneOutOfRange(t.Zone, v.zone), &ElectionDataError, F::Zone, &T::Zone},
        {v.longDeg > 180 || v.longMin > 59, &ElectionDataError, F::Longitude,
         v.longDeg > 180 ? &T::LongDeg : &T::LongMin},
        {v.latMin > 59 || LatitudeBeyondPole(v), &ElectionDataError, F::Latitude,
         v.latMin > 59 ? &T::LatMin : &T::LatDeg},
    };
}

}  // namespace

std::vector<ChartDataProblem> FindChartDataProblems(const ChartDataTexts& t, char houseSystemCode) {
    std::vector<ChartDataProblem> problems;
    for (const FieldCheck& check : RunChecks(t, houseSystemCode)) {
        if (check.failed) problems.push_back({*check.message, check.field});
    }
    return problems;
}

MessageList CheckChartData(const ChartDataTexts& t, char houseSystemCode) {
    MessageList messages;
    for (const ChartDataProblem& p : FindChartDataProblems(t, houseSystemCode)) {
        messages.push_back(p.message);
    }
    return messages;
}

std::string ChartDataTexts::*FirstFailedField(const ChartDataTexts& t, char houseSystemCode) {
    for (const FieldCheck& check : RunChecks(t, houseSystemCode)) {
        if (check.failed) return check.box;
    }
    return nullptr;
}

MessageList StoreChartData(const ChartDataTexts& t, char houseSystemCode, EnteredMoment& e) {
    MessageList messages = CheckChartData(t, houseSystemCode);
    if (!messages.empty()) return messages;
    const FieldValues v = ValuesOf(t);
    e.EventText = t.Event;
    e.Month = RoundHalfEven16(v.month);
    e.Day = RoundHalfEven16(v.day);
    e.Year = RoundHalfEven16(v.year);
    e.Hour = RoundHalfEven16(v.hour);
    e.Minute = RoundHalfEven16(v.minute);
    e.PmFlag = t.Pm;
    e.Zone = static_cast<float>(v.zone);
    e.LongitudeDegrees = RoundHalfEven16(v.longDeg);
    e.LongitudeMinutes = RoundHalfEven16(v.longMin);
    e.WestFlag = t.West;
    e.LatitudeDegrees = RoundHalfEven16(v.latDeg);
    e.LatitudeMinutes = RoundHalfEven16(v.latMin);
    e.SouthFlag = t.South;
    return messages;
}

bool AcceptsKey(FieldKeys keys, char key) {
    if (keys == FieldKeys::Any || key == Backspace || (key >= '0' && key <= '9')) return true;
    return keys == FieldKeys::Zone && (key == '.' || key == '-');
}

bool AcceptsText(FieldKeys keys, std::string_view text) {
    return std::all_of(text.begin(), text.end(), [keys](char c) { return AcceptsKey(keys, c); });
}

std::string ZoneTextFor(std::string_view zoneText, bool west) {
    if (!IsPlainNumber(zoneText)) return std::string(zoneText);
    const double magnitude = std::fabs(ValueOf(zoneText));
    return ShortestText(west ? magnitude : -magnitude);
}

HourFieldRevision ReviseHourText(std::string_view text) {
    using Kind = HourFieldRevision::Kind;
    if (text.empty()) return {Kind::EmptyField, "", false};
    // The text must read as a 16-bit whole number.
    int h = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return {Kind::TooFast, "", false};
        h = h * 10 + (c - '0');
        if (h > LargestHourText) return {Kind::TooFast, "", false};
    }
    if (h == 0) return {Kind::Replace, "12", false};
    if (h <= 12) return {Kind::Keep, "", false};
    // Each correction runs the field's check again: 25 becomes 13, then 1, with P.M.
    while (h > 12) h -= 12;
    return {Kind::Replace, std::to_string(h), true};
}

std::string AngleText(double longitudeDeg) {
    double lon = longitudeDeg - 360.0 * std::floor(longitudeDeg / 360.0);
    if (lon >= 360.0) lon = 0.0;  // a hair below 0 Aries reduces to 360 itself
    const int sign = std::min(static_cast<int>(lon / 30.0), 11);
    const double inSign = lon - 30.0 * sign;
    const int degree = static_cast<int>(inSign);
    const int minute = std::min(static_cast<int>(RoundHalfEven16((inSign - degree) * 60.0)), 59);
    return TwoDigits(degree) + " " + std::string(SignAbbreviations.substr(3 * sign, 3)) + " " +
           TwoDigits(minute);
}

std::string MediumTimeText(const LocalClockTime& time, const RegionalSettings& regional) {
    return FormatTime(time.hour, time.minute, time.second,
                      regional.Clock24 == 1 ? "HH:mm" : "hh:mm AP");
}

std::string ZoneFieldText(float zone) {
    return ShortestText(zone);
}

namespace {

std::optional<int> WholeText(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LocalDateTime> ClockTimeOfTexts(const ChartDataTexts& t) {
    const auto year = WholeText(t.Year), month = WholeText(t.Month), day = WholeText(t.Day);
    const auto hour = WholeText(t.Hour), minute = WholeText(t.Minute);
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    if (!IsValidDate(*year, *month, *day) || *hour < 1 || *hour > 12 || *minute > 59) {
        return std::nullopt;
    }
    // 12 A.M. is midnight, 12 P.M. noon.
    const int hour24 = *hour % 12 + (t.Pm ? 12 : 0);
    return LocalDateTime{*year, *month, *day, hour24, *minute, 0};
}

std::optional<double> LongitudeEastOfTexts(const ChartDataTexts& t) {
    const auto degrees = WholeText(t.LongDeg), minutes = WholeText(t.LongMin);
    if (!degrees || !minutes) return std::nullopt;
    const double magnitude = *degrees + *minutes / 60.0;
    return t.West ? -magnitude : magnitude;
}

}  // namespace talvorin
