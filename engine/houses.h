// The cusps of a chart in its house system (engine/house_systems.h lists the systems). Cusps are
// tropical longitudes in degrees.
#pragma once

#include "engine/chart_state.h"
#include "engine/house_systems.h"

namespace talvorin {

// The twelve cusps of the system of letter `system` (a letter of no system is Regiomontanus) in the
// cusp index order of the chart: 1 = 10th cusp, 4 = 1st, 12 = 9th, each in [0, 360). Entries 0 and
// 13 are 0.
CuspArray HouseCuspsOf(char system, const HouseInputs& in);

// CuspLongitude(1..12) of the chart from its HouseSystemCode, RamcRad, ObliquityRad, latitude,
// AscendantLongitude and MidheavenLongitude.
void ComputeHouseCusps(ChartState& chart);

// The Placidus cusp (degrees) whose right ascension lies the fraction 1/divisor of the semi-arc
// from the meridian, starting from startRaRad: the diurnal semi-arc above the horizon, the
// nocturnal one below (lowerHalf). Iterates until the semi-arc settles.
double PlacidusCusp(double startRaRad, double divisor, bool lowerHalf, const HouseInputs& in);

}  // namespace talvorin
