#include "reports/strictures.h"

namespace talvorin {

void WriteStrictures(const ReportInput&, ReportWriter&) {}

}  // namespace talvorin
