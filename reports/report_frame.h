// The two header lines at the head of every report.
#pragma once

#include <string>

#include "reports/report_input.h"

namespace talvorin {

// An empty line, the chart's caption, then the moment line.
void WriteReportHeader(const ReportInput& in, ReportWriter& out);

// The moment line: date, zone, local time with its A.M./P.M. marker, longitude and latitude
// ("  05 Dec 2026    TZ = 5.0      10.30 P.M.   74w00    40n43").
std::string HeaderMomentLine(const ChartMoment& moment, const RegionalSettings& regional);

}  // namespace talvorin
