/*
 * Slices fixed-width body names and house labels out of packed strings by index, returning blanks
 * of the same width for an index out of range.
 */
#include "reports/report_names.h"

#include "engine/house_positions.h"

namespace talvorin {

bool HasReportedPosition(const ChartState& chart, int body) {
    // Only Chiron depends on the chart; every other body is always listed.
    return body != Chiron || chart.ChironKnown;
}

std::string_view BodyNameField(int body) {
    if (body < 1 || body > BodyCount) return "          ";
    // Body 3, for example, starts at character 20 of the packed names.
    return BodyNameFields.substr(static_cast<std::size_t>(10 * (body - 1)), 10);
}

std::string_view HouseLabel(int cuspIndex) {
    if (cuspIndex < 1 || cuspIndex > 12) return "    ";
    return std::string_view(HouseLabels).substr(static_cast<std::size_t>(4 * (cuspIndex - 1)), 4);
}

}  // namespace talvorin
