// Almutens and main dispositors, antiscions, and the qualities of the degrees, decanates and dwads.
#pragma once

#include "reports/report_input.h"

namespace talvorin {

void WriteAlmutensAndDispositors(const ReportInput& in, ReportWriter& out);
void WriteAntiscions(const ReportInput& in, ReportWriter& out);
void WriteOtherDegrees(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
