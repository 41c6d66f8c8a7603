// The data dialog's Midheaven stepping: the right ascension of an ecliptic point, the Ascendant
// that goes with a wanted Midheaven, the search for the minute at which the Midheaven reaches it,
// and the local clock time of a Universal-Time day fraction.
#pragma once

#include <functional>
#include <string>

namespace talvorin {

// Right ascension (degrees, [0, 360)) of the ecliptic point at longitudeDeg with zero latitude,
// in the quadrant of the longitude; 90 and 270 exactly give 90 and 270.
double RightAscensionOfLongitude(double longitudeDeg, double obliquityRad);

// The Ascendant (degrees, [0, 360)) that rises when the Midheaven stands at midheavenDeg, at
// the latitude latitudeRad, with the obliquity of the chart's centuries T.
double AscendantOfMidheaven(double midheavenDeg, double obliquityRad, double centuriesT,
                            double latitudeRad);

struct MidheavenSearch {
    int minutes = 0;          // whole minutes moved in the step's direction (0..70)
    double utFraction = 0;    // the Universal-Time day fraction moved by them
    double midheavenDeg = 0;  // the Midheaven reached then
};

// Moves the Universal Time by 0..70 whole minutes in `direction` (+1 or -1) so that the
// Midheaven comes nearest targetDeg; the first minute wins a tie. T stays that of the cast, as
// the sidereal time of the search is reckoned from it. The longitude is in degrees, west
// positive.
MidheavenSearch FindMidheavenTime(int direction, double targetDeg, double centuriesT,
                                  double utFraction, double longitudeWestDeg);

// The local civil clock time of a Universal-Time day fraction in a zone (hours, west positive),
// on the 24-hour dial, to the nearest second.
struct LocalClockTime {
    int hour = 0, minute = 0, second = 0;
};
LocalClockTime LocalTimeOfDay(double utFraction, double zoneHours);

// That clock time as text, written by `format` (the regional time style is the caller's).
std::string LocalTimeText(double utFraction, double zoneHours,
                          const std::function<std::string(const LocalClockTime&)>& format);

}  // namespace talvorin
