// Which house each body occupies, and whether the Moon is void of course.
#pragma once

#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// Four characters per cusp index, the 10th cusp first; index 13 is blank.
inline constexpr char HouseLabels[] = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ";

// A tenth of an arc-second: a body exactly on a cusp falls into the house beginning there.
inline constexpr double CuspNudgeDeg = 1.0 / 36000.0;

// HousePositions from BodyLongitude and CuspLongitude: for body j, characters 10j-9..10j hold
// its house label and " HOUSE". A body exactly on a cusp belongs to the house that begins there.
void AssignHouses(ChartState& chart);

// The Sun's house number as HousePositions shows it (0 when no house matched).
int SunHouseNumber(const ChartState& chart);

// True when the Sun is below the horizon: in the half of the ecliptic between the Ascendant and
// the Descendant that lies below it. That is the half that follows the Ascendant (houses 1 to 6
// of the quadrant systems) except beyond the polar circles, where the ecliptic can rise the other
// way round. Reads the tropical Sun, AscendantLongitude, RamcRad, ObliquityRad and LatitudeRad:
// the Meridian and Morinus 1st cusps are not the Ascendant.
bool SunBelowHorizon(const ChartState& chart);

// MoonVoid: no body later in its sign than the Moon (by degree within the sign) stands in a sign
// the Moon aspects (conjunction, sextile, square, trine, opposition). The nodes and the angles do
// not count; the Part of Fortune counts only when option 8 is not 0, Chiron only when known.
void TestMoonVoid(ChartState& chart, const ProgramOptions& options);

}  // namespace talvorin
