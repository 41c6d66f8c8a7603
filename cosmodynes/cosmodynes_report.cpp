#include "cosmodynes/cosmodynes_report.h"

namespace talvorin {

void ShowCosmodynes(const ReportInput&, ReportWriter&) {}

}  // namespace talvorin
