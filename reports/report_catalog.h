// The report commands and the sections each runs, in order, as one table: the window's report
// menu items and `talvorin-cli report NAME` both run a report through WriteReport.
#pragma once

#include <string_view>
#include <vector>

#include "reports/report_input.h"

namespace talvorin {

enum class ReportKind { Basics, Almutens, OtherDegrees, Cosmodynes };

struct ReportDefinition {
    ReportKind Kind;
    std::string_view CommandName;      // talvorin-cli report NAME
    std::vector<ReportSection> Steps;  // after BeginReport, before ShowReport
};

const std::vector<ReportDefinition>& ReportCatalog();
const ReportDefinition* FindReport(std::string_view commandName);
const ReportDefinition& ReportFor(ReportKind kind);

// BeginReport and the report's steps; the caller then runs ShowReport.
void WriteReport(ReportKind kind, const ReportInput& in, ReportWriter& out);

// A step that writes one empty line between sections.
void BlankLineStep(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
