// The bodies of the chart: the Sun, the Moon and its nodes, Mercury to Pluto, and Chiron.
#pragma once

#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Reads DayNumber, UtFraction, CenturiesT, ObliquityRad, CuspLongitude(4), AscendantLongitude,
// MidheavenLongitude and TrueNode (kept when already set); writes bodies 1-15 of BodyLongitude,
// BodyLatitude, BodyDeclination, NextDayLongitude and HelioLongitude, MeanNode, TrueNode, the
// nutation and the sidereal offsets, and RetrogradeMarks for Mercury to Pluto.
void ComputeBodies(ChartState& chart);

// The nodes (from MeanNode), the Part of Fortune (Moon + Ascendant - Sun; the driver may replace
// it) and the two angles as bodies 11 to 15. ComputeBodies ends with it.
void PlaceDerivedBodies(ChartState& chart);

// The retrograde rule: true when the next day's longitude lies behind the moment's, counting
// across 0 the short way.
bool MovesBackwards(double now, double nextDay);

// Chiron from its daily tables: body 16's longitude, declination, heliocentric and next-day
// longitudes, its retrograde mark and ChironKnown; outside the tables all 0 and ChironKnown false.
void ComputeChiron(ChartState& chart, const DataTables& tables);

}  // namespace talvorin
