// Chiron from its daily tables (one entry per day at 12h UT from Julian day 2415000).
#pragma once

#include "common/tables.h"

namespace talvorin {

struct ChironPosition {
    bool inTables = false;  // false: every value is 0 and no retrograde mark
    double longitudeDeg = 0, declinationDeg = 0, helioLongitudeDeg = 0, nextDayLongitudeDeg = 0;
    bool retrograde = false;
};

// Linear interpolation at Julian day jd between the day's entry and the next, across 0 degrees
// the short way. Days whose entry two days on lies beyond the tables count as outside them.
ChironPosition InterpolateChiron(const DataTables& tables, double jd);

}  // namespace talvorin
