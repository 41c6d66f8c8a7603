// The program files a benchmark casts with: the data tables and the options of the build's program
// folder, loaded once; `error` names what could not be read.
#pragma once

#include <string>

#include "app/program_files.h"
#include "common/regional.h"
#include "common/tables.h"
#include "dialogs/option_files.h"
#include "engine/cast_chart.h"

namespace talvorin {

struct ProgramInputs {
    DataTables tables;
    ProgramOptions options;
    RegionalSettings regional;
    std::string error;
    // What CastChart reads besides the chart's own choices and moment.
    CastContext Casting() const {
        return {options, regional, tables, LocalDateTime{}, TALVORIN_PROGRAM_DIR};
    }
};

// The election data the benchmarks cast from: New York (74w00, 40n43, zone 5), 13 December 2026,
// 10.00 A.M.; each benchmark moves the time as it needs.
inline EnteredMoment NewYorkMoment() {
    EnteredMoment entered;
    entered.Year = 2026;
    entered.Month = 12;
    entered.Day = 13;
    entered.Hour = 10;
    entered.LongitudeDegrees = 74;
    entered.LatitudeDegrees = 40;
    entered.LatitudeMinutes = 43;
    entered.Zone = 5;
    return entered;
}

inline ProgramInputs LoadProgramInputs() {
    ProgramInputs in;
    in.error = LoadDataFiles(TALVORIN_PROGRAM_DIR, in.tables);
    if (in.error.empty()) in.error = LoadProgramOptions(TALVORIN_PROGRAM_DIR, in.options);
    return in;
}

}  // namespace talvorin
