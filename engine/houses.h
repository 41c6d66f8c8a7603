// The eight house systems: Placidus, Regiomontanus, Koch, Campanus, Porphyry, Equal, Meridian
// and Morinus. Cusps are tropical longitudes in degrees.
#pragma once

#include "engine/chart_state.h"

namespace talvorin {

struct HouseInputs {
    double ramcRad = 0, obliquityRad = 0, latitudeRad = 0;  // latitude north positive
    double ascendantDeg = 0, midheavenDeg = 0;
};

// The twelve cusps of `system` ('P', 'R', 'K', 'C', 'O', 'E', 'M', 'I'; any other letter is
// Regiomontanus) in the cusp index order of the chart: 1 = 10th cusp, 4 = 1st, 12 = 9th, each in
// [0, 360). Entries 0 and 13 are 0.
CuspArray HouseCuspsOf(char system, const HouseInputs& in);

// CuspLongitude(1..12) of the chart from its HouseSystemCode, Ramc, Obliquity, latitude,
// AscendantLongitude and MidheavenLongitude.
void ComputeHouseCusps(ChartState& chart);

// The Placidus cusp (degrees) whose right ascension lies the fraction 1/divisor of the semi-arc
// from the meridian, starting from startRaRad: the diurnal semi-arc above the horizon, the
// nocturnal one below (lowerHalf). Iterates until the semi-arc settles.
double PlacidusCusp(double startRaRad, double divisor, bool lowerHalf, const HouseInputs& in);

}  // namespace talvorin
