#include "engine/chiron.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/angles.h"
#include "common/numeric.h"

namespace talvorin {

namespace {

// A table step that crosses 0 degrees: move the second value by a turn so that the step is short
// (the tables move well under 20 degrees a day).
double Unwrapped(double from, double to) {
    if (from > 340 && to < 20) return to + 360;
    if (from < 20 && to > 340) return to - 360;
    return to;
}

double Interpolated(double from, double to, double fraction) {
    return from + (Unwrapped(from, to) - from) * fraction;
}

}  // namespace

ChironPosition InterpolateChiron(const DataTables& tables, double jd) {
    ChironPosition p;
    const double firstDay = Fix(jd);
    const double d = firstDay - DataTables::ChironFirstDay;
    const std::size_t size =
        std::min({tables.ChironGeoLongitude.size(), tables.ChironDeclination.size(),
                  tables.ChironHelioLongitude.size()});
    // Written as "not inside" so that a NaN moment also counts as outside.
    if (!(d >= 0 && d + 2 < static_cast<double>(size))) return p;

    const auto n = static_cast<std::size_t>(d);
    const double f = jd - firstDay;
    const double g0 = tables.ChironGeoLongitude[n], g1 = tables.ChironGeoLongitude[n + 1],
                 g2 = tables.ChironGeoLongitude[n + 2];
    const double d0 = tables.ChironDeclination[n], d1 = tables.ChironDeclination[n + 1];
    const double h0 = tables.ChironHelioLongitude[n], h1 = tables.ChironHelioLongitude[n + 1];

    p.inTables = true;
    p.longitudeDeg = Norm360(Interpolated(g0, g1, f));
    p.declinationDeg = d0 + (d1 - d0) * f;
    p.helioLongitudeDeg = Norm360(Interpolated(h0, h1, f));
    p.nextDayLongitudeDeg = Norm360(Interpolated(g1, g2, f));
    // The raw step: backwards by less than a day's motion, or backwards across 0 (0.2 to 359.9).
    const double step = g1 - g0;
    p.retrograde = (step > -10 && step < 0) || step > 350;
    return p;
}

}  // namespace talvorin
