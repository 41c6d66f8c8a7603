#include "engine/chart_text.h"

#include <cctype>
#include <cmath>

#include "common/calendar.h"
#include "common/numeric.h"

namespace talvorin {

std::string FormatCoordinate(double value, const std::string& direction) {
    // The absolute value is formatted first; with an empty direction word the point stays '.'.
    std::string text = FormatNumber(std::fabs(value), "##0.00", '.');
    const char letter =
        direction.empty()
            ? '.'
            : static_cast<char>(std::tolower(static_cast<unsigned char>(direction[0])));
    const auto point = text.find('.');
    if (point != std::string::npos) text[point] = letter;
    return text;
}

std::string HouseSystemName(char houseSystemCode) {
    return std::string(HouseSystemRowOf(houseSystemCode).name);
}

std::string TimeCaptionOf(const ChartMoment& moment, const RegionalSettings& regional) {
    // The zone text comes from StrSingle, which gives the "( 5)" form.
    return FormatNumber(moment.TimeHHMM, "#0.00", regional.DecimalSeparator) + " " + moment.AmPm +
           " (" + StrSingle(moment.Zone) + ")";
}

void BuildCaptionLines(ChartState& chart, const RegionalSettings& regional) {
    const ChartMoment& m = chart.Moment;
    auto& lines = chart.CaptionLines;
    // Clearing the lines first leaves the unused element 0 empty.
    lines = {};
    lines[1] = chart.ChartCaption;
    lines[2] = FormatDateDdMmmYyyy(m.Day, m.Month, m.Year, regional);
    lines[3] = TimeCaptionOf(m, regional);
    lines[4] = FormatCoordinate(m.LongitudeDM, m.EastWest);
    lines[5] = FormatCoordinate(m.LatitudeDM, m.NorthSouth);
    lines[6] = chart.SiderealTimeText;
    lines[7] = HouseSystemName(chart.HouseSystemCode);
}

std::vector<std::string> ChartNoteLines(const ChartState& chart) {
    std::vector<std::string> lines;
    if (!chart.ChironKnown) lines.emplace_back(ChironUnknownNote);
    if (chart.OutsideAccurateSpan) lines.emplace_back(OutsideSpanNote);
    return lines;
}

std::string ChartNotes(const ChartState& chart) {
    std::string notes;
    for (const std::string& line : ChartNoteLines(chart))
        notes += (notes.empty() ? "" : "  ") + line;
    return notes;
}

}  // namespace talvorin
