// What a report section reads: the chart that the main window shows, the options, the orbs and
// the data tables, and the regional conventions for dates and numbers. Sections never recompute
// the chart.
#pragma once

#include <string>

#include "common/regional.h"
#include "common/tables.h"
#include "dataview/data_buffer.h"
#include "engine/chart_state.h"

namespace talvorin {

struct ReportInput {
    const ChartState& Chart;
    const ProgramOptions& Options;
    const OrbTable& Orbs;
    const DataTables& Tables;
    const RegionalSettings& Regional;
    // The cast's saved retrograde marks (ChartState::SavedRetrogradeMarks), which the degree strip
    // prints even where a declination chart has blanked the current ones.
    std::string SavedRetrogradeMarks;
};

// A report section: reads the input, writes its lines through the writer.
using ReportSection = void (*)(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
