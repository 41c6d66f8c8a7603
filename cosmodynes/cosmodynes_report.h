// The cosmodynes report: planetary power and harmony by body, sign, house, element, quality and
// hemisphere.
#pragma once

#include "reports/report_input.h"

namespace talvorin {

void ShowCosmodynes(const ReportInput& in, ReportWriter& out);

}  // namespace talvorin
