// The sections of the Basics report after the strictures: strengths, receptions, special degrees,
// fixed stars; nodes, Arabic parts and the Moon; critical degrees and the degree strip.
#pragma once

#include "reports/report_input.h"

namespace talvorin {

void WriteStrengthsSection(const ReportInput& in, ReportWriter& out);
void WriteNodesPartsAndMoon(const ReportInput& in, ReportWriter& out);
void WriteCriticalDegreesAndStrip(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
