#include "reports/report_frame.h"

namespace talvorin {

void WriteReportHeader(const ReportInput&, ReportWriter&) {}

}  // namespace talvorin
