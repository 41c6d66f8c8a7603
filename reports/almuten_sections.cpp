/*
 * Each of the three section writers here ignores its input and writes nothing to the report.
 */
#include "reports/almuten_sections.h"

namespace talvorin {

void WriteAlmutensAndDispositors(const ReportInput&, ReportWriter&) {}
void WriteAntiscions(const ReportInput&, ReportWriter&) {}
void WriteOtherDegrees(const ReportInput&, ReportWriter&) {}

}  // namespace talvorin
