// Strictures and warnings: the considerations before judgement of a horary chart.
#pragma once

#include "reports/report_input.h"

namespace talvorin {

void WriteStrictures(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
