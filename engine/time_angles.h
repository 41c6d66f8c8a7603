// Time and the angles of the chart: Universal Time, the Julian day, Julian centuries from 1900,
// the sidereal angle of the meridian (RAMC), the obliquity, the Midheaven and the Ascendant.
#pragma once

#include <string>

#include "engine/chart_state.h"

namespace talvorin {

// Reads chart.Moment; writes UtFraction, DayNumber, JulianDay, CenturiesT, RamcRad, RamcDegrees,
// ObliquityRad, ObliquityDegrees, LatitudeRad, MidheavenLongitude, AscendantLongitude,
// SiderealTimeText and OutsideAccurateSpan.
void ComputeTimeAndAngles(ChartState& chart);
// The same at a UT fraction of the moment's civil day given directly (to the second or finer,
// which the 12-hour dial cannot hold), without the sidereal time text.
void ComputeInstantAndAngles(ChartState& chart, double utFraction);

// Universal Time as a fraction of the civil day from a 12-hour dial time (hours + minutes/100),
// its A.M./P.M. text and the zone (hours, west positive). May fall outside [0, 1).
double UtFractionOf(double timeHHMM, const std::string& amPm, double zoneHours);

// Julian day number (the Julian day at noon) of a civil date: Julian calendar up to
// 4 October 1582, Gregorian from 15 October 1582.
double JulianDayNumber(int year, int month, int day);

// Julian centuries from JD 2415020.0 (the 1900 epoch).
double CenturiesFrom1900(double dayNumber, double utFraction);

// Greenwich sidereal time in hours at T (T already carries the time of day), before the day's
// Universal Time is added.
double SiderealHoursAt(double centuriesT);

// RAMC in radians from T, the UT day fraction and the longitude (degrees, west positive).
double RamcOf(double centuriesT, double utFraction, double longitudeWestDeg);

// Mean obliquity of the ecliptic in degrees at T (Newcomb).
double ObliquityDegreesAt(double centuriesT);

// Midheaven and Ascendant longitudes in degrees, [0, 360).
double MidheavenOf(double ramcRad, double obliquityRad);
double AscendantOf(double ramcRad, double obliquityRad, double latitudeRad);

// Sine of the altitude above the horizon of the ecliptic point at longitudeDeg (latitude 0).
double EclipticAltitudeSine(double longitudeDeg, double ramcRad, double obliquityRad,
                            double latitudeRad);

// "05H  23M  07S ": the sidereal time of the RAMC, advanced 12 hours for a southern latitude.
std::string SiderealTimeTextOf(double ramcRad, double latitudeRad);

// The span whose positions were checked against a modern ephemeris: 1 January 1800 to
// 31 December 2099, Universal Time (Julian days at 0h). Pluto holds its accuracy over 1900-2060.
inline constexpr double AccurateSpanFirstJulianDay = 2378496.5;
inline constexpr double AccurateSpanEndJulianDay = 2488069.5;  // 1 January 2100, excluded
bool WithinAccurateSpan(double julianDay);

// Signed decimal degrees of a degrees.minutes value (40.30 -> 40.5, -40.30 -> -40.5).
double SignedDmToDecimal(double dm);

}  // namespace talvorin
