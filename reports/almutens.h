// Almutens: the planet with the most essential dignity at a whole degree of the zodiac, by day
// and by night, as the almuten tables of the program folder give it.
#pragma once

#include <string>

#include "common/tables.h"
#include "engine/chart_state.h"

namespace talvorin {

// The 9-character names of the almutens of the whole degree of a longitude (truncated towards
// zero): the first table's planet, then the second table's where it has one. At 19 Libra by
// night Saturn ties with the two planets the tables hold and is named after them. Nothing for a
// longitude outside the tables or an entry that is no body.
std::string AlmutenNames(double longitudeDeg, bool dayChart, const DataTables& tables,
                         const ChartState& chart);

}  // namespace talvorin
