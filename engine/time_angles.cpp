#include "engine/time_angles.h"

#include <cmath>
#include <string>

#include "common/angles.h"
#include "common/numeric.h"

namespace talvorin {

namespace {

constexpr double JulianDay1900 = 2415020.0;
constexpr double DaysPerCentury = 36525.0;
// Julian-calendar day number of 15 October 1582, the first Gregorian day.
constexpr double FirstGregorianJulianNumber = 2299171.0;

// Two digits of a whole number of hours, minutes or seconds as the text shows them.
std::string TwoDigits(double value) {
    const std::string text = Str(value);
    std::string digits(2, '0');
    digits[1] = text.back();
    if (value >= 10 && text.size() >= 2) digits[0] = text[text.size() - 2];
    return digits;
}

// True when the ecliptic longitude lies within the half turn after the Midheaven's: its right
// ascension then exceeds the RAMC by less than 180 degrees, east of the meridian.
bool OnEasternSide(double longitudeDeg, double midheavenDeg) {
    return Norm360(longitudeDeg - midheavenDeg) < 180.0;
}

}  // namespace

double SignedDmToDecimal(double dm) {
    double magnitude = DmToDecimal(std::fabs(dm));
    return dm < 0 ? -magnitude : magnitude;
}

double UtFractionOf(double timeHHMM, const std::string& amPm, double zoneHours) {
    // 12.xx on the dial is just after midnight (A.M.) or just after noon (P.M.).
    double h = timeHHMM;
    if (Int(h) >= 12) h -= 12;
    double fraction = (DmToDecimal(h) + zoneHours) / 24.0;
    return amPm == "P.M." ? fraction + 0.5 : fraction;
}

double JulianDayNumber(int year, int month, int day) {
    // Months counted from March of the year -4800.
    const double months = (year + 4800.0) * 12.0 + month - 3.0;
    const double monthInYear = months - 12.0 * Int(months / 12.0);
    double n =
        Int((365.0 * months + 2.0 * monthInYear + 7.0) / 12.0) + day + Int(months / 48.0) - 32083.0;
    // The Gregorian calendar begins with 15 October 1582 itself (the day after 4 October).
    if (n >= FirstGregorianJulianNumber) {
        n += Int(months / 4800.0) - Int(months / 1200.0) + 38.0;
    }
    return n;
}

double CenturiesFrom1900(double dayNumber, double utFraction) {
    return (dayNumber - JulianDay1900 + utFraction - 0.5) / DaysPerCentury;
}

double SiderealHoursAt(double centuriesT) {
    const double t = centuriesT;
    return (8640184.54 * t + 23925.836 + 0.0929 * t * t) / 3600.0;
}

double RamcOf(double centuriesT, double utFraction, double longitudeWestDeg) {
    const double g = (utFraction * 24.0 + SiderealHoursAt(centuriesT)) / 24.0;
    return DegToRad(Norm360((g - Int(g)) * 24.0 * 15.0 - longitudeWestDeg));
}

double ObliquityDegreesAt(double centuriesT) {
    const double t = centuriesT;
    return 23.4522944 - 0.0130125 * t - 0.000001639 * t * t + 0.000000503 * t * t * t;
}

double MidheavenOf(double ramcRad, double obliquityRad) {
    return Norm360(RadToDeg(
        RectToPolar(std::cos(ramcRad) * std::cos(obliquityRad), std::sin(ramcRad)).angleRad));
}

double AscendantOf(double ramcRad, double obliquityRad, double latitudeRad) {
    // Rotate the zenith from equatorial to ecliptic axes; the Ascendant lies 90 degrees ahead of
    // the zenith's projection on the ecliptic. The projection's second axis is the rotated
    // first coordinate, which makes this atan2(cos RAMC, -(sin RAMC cos e + tan lat sin e)).
    const Polar zenith =
        RectToPolar(std::cos(latitudeRad) * std::sin(ramcRad), std::sin(latitudeRad));
    const Rect rotated = PolarToRect(zenith.angleRad - obliquityRad, zenith.radius);
    const Polar b = RectToPolar(std::cos(latitudeRad) * std::cos(ramcRad), rotated.x);
    const double candidate = Norm360(RadToDeg(b.angleRad) + 90.0);
    // Ecliptic and horizon cross at two opposite points. Beyond the polar circles the formula
    // may give the setting one; the rising one lies in the half of the ecliptic that follows
    // the Midheaven (the eastern side of the meridian).
    return OnEasternSide(candidate, MidheavenOf(ramcRad, obliquityRad))
               ? candidate
               : Norm360(candidate + 180.0);
}

double EclipticAltitudeSine(double longitudeDeg, double ramcRad, double obliquityRad,
                            double latitudeRad) {
    const double lon = DegToRad(longitudeDeg);
    const double sinDec = std::sin(obliquityRad) * std::sin(lon);
    const double cosDec = std::sqrt(1.0 - sinDec * sinDec);
    const double rightAscension = std::atan2(std::sin(lon) * std::cos(obliquityRad), std::cos(lon));
    return std::sin(latitudeRad) * sinDec +
           std::cos(latitudeRad) * cosDec * std::cos(ramcRad - rightAscension);
}

std::string SiderealTimeTextOf(double ramcRad, double latitudeRad) {
    double s = RadToDeg(ramcRad);
    if (latitudeRad < 0) s = Norm360(s + 180.0);
    const double h = s / 15.0;
    const double hours = Int(h);
    const double minutes = Int((h - hours) * 60.0);
    const double seconds = Int(((h - hours) * 60.0 - minutes) * 60.0);
    return TwoDigits(hours) + "H  " + TwoDigits(minutes) + "M  " + TwoDigits(seconds) + "S ";
}

bool WithinAccurateSpan(double julianDay) {
    return julianDay >= AccurateSpanFirstJulianDay && julianDay < AccurateSpanEndJulianDay;
}

void ComputeInstantAndAngles(ChartState& chart, double utFraction) {
    const ChartMoment& m = chart.Moment;
    chart.UtFraction = utFraction;

    const double longitudeWest = SignedDmToDecimal(m.LongitudeDM);
    chart.LatitudeRad = DegToRad(SignedDmToDecimal(m.LatitudeDM));

    chart.DayNumber = JulianDayNumber(m.Year, m.Month, m.Day);
    chart.JulianDay = chart.DayNumber + chart.UtFraction - 0.5;
    chart.CenturiesT = CenturiesFrom1900(chart.DayNumber, chart.UtFraction);
    chart.OutsideAccurateSpan = !WithinAccurateSpan(chart.JulianDay);

    chart.RamcRad = RamcOf(chart.CenturiesT, chart.UtFraction, longitudeWest);
    chart.RamcDegrees = RadToDeg(chart.RamcRad);
    chart.ObliquityDegrees = ObliquityDegreesAt(chart.CenturiesT);
    chart.ObliquityRad = DegToRad(chart.ObliquityDegrees);

    chart.MidheavenLongitude = MidheavenOf(chart.RamcRad, chart.ObliquityRad);
    chart.AscendantLongitude = AscendantOf(chart.RamcRad, chart.ObliquityRad, chart.LatitudeRad);
}

void ComputeTimeAndAngles(ChartState& chart) {
    const ChartMoment& m = chart.Moment;
    ComputeInstantAndAngles(chart, UtFractionOf(m.TimeHHMM, m.AmPm, m.Zone));
    chart.SiderealTimeText = SiderealTimeTextOf(chart.RamcRad, chart.LatitudeRad);
}

}  // namespace talvorin
