/*
 * Builds the two heading lines from the chart's caption and moment. The date and numbers are
 * formatted through the regional settings, so the decimal separator follows them.
 */
#include "reports/report_frame.h"

#include "common/calendar.h"
#include "common/numeric.h"
#include "engine/chart_text.h"

namespace talvorin {

std::string HeaderMomentLine(const ChartMoment& m, const RegionalSettings& regional) {
    // The zone and the time both take this separator; the coordinates are formatted with their
    // hemisphere letters instead.
    const char point = regional.DecimalSeparator;
    return "  " + FormatDateDdMmmYyyy(m.Day, m.Month, m.Year, regional) +
           "    TZ = " + FormatReportNumber(m.Zone, "##0.0", point) + "      " +
           FormatReportNumber(m.TimeHHMM, "#0.00", point) + " " + m.AmPm + "   " +
           FormatCoordinate(m.LongitudeDM, m.EastWest) + "    " +
           FormatCoordinate(m.LatitudeDM, m.NorthSouth);
}

void WriteReportHeader(const ReportInput& in, ReportWriter& out) {
    out.EmitBlankLine();
    out.Emit("  " + in.Chart.ChartCaption);
    out.Emit(HeaderMomentLine(in.Chart.Moment, in.Regional));
}

}  // namespace talvorin
