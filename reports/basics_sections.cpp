/*
 * Defines the three later Basics section writers as functions that emit nothing.
 */
#include "reports/basics_sections.h"

namespace talvorin {

void WriteStrengthsSection(const ReportInput&, ReportWriter&) {}
void WriteNodesPartsAndMoon(const ReportInput&, ReportWriter&) {}
void WriteCriticalDegreesAndStrip(const ReportInput&, ReportWriter&) {}

}  // namespace talvorin
