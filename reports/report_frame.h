// The two header lines at the head of every report.
#pragma once

#include "reports/report_input.h"

namespace talvorin {

void WriteReportHeader(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
