#include "reports/almutens.h"

#include <string_view>

#include "common/zodiac_position.h"
#include "reports/almuten_sections.h"
#include "reports/report_names.h"

namespace talvorin {

namespace {

// By night Saturn's exaltation and face at 19 Libra score as much as Venus's domicile and
// Mercury's triplicity and term: a three-way tie where the two tables hold only two planets.
constexpr int ThreeWayTieDegree = 199;
constexpr std::string_view ThirdNightAlmuten = "SATURN";

const std::string Blanks10(10, ' ');

std::string NameOf(int body, const ChartState& chart) {
    if (body < 1 || body > BodyCount) return {};
    return chart.BodyNames[static_cast<std::size_t>(body)];
}

std::string AlmutenLine(std::string start, double longitudeDeg, bool dayChart,
                        const ReportInput& in) {
    return start + PositionText(longitudeDeg) + "   " +
           AlmutenNames(longitudeDeg, dayChart, in.Tables, in.Chart) + Blanks10;
}

}  // namespace

std::string AlmutenNames(double longitudeDeg, bool dayChart, const DataTables& tables,
                         const ChartState& chart) {
    if (!(longitudeDeg > -1.0 && longitudeDeg < DataTables::AlmutenEntries)) return {};
    const auto degree = static_cast<std::size_t>(static_cast<int>(longitudeDeg));
    const auto& first = dayChart ? tables.AlmutenDay1 : tables.AlmutenNight1;
    const auto& second = dayChart ? tables.AlmutenDay2 : tables.AlmutenNight2;
    std::string names = NameOf(first[degree], chart);
    if (second[degree] != 0) names += NameOf(second[degree], chart);
    if (!dayChart && degree == ThreeWayTieDegree) names += ThirdNightAlmuten;
    return names;
}

void WriteAlmutensAndDispositors(const ReportInput& in, ReportWriter& out) {
    // Day and night by the Sun above or below the horizon, which houses 7 to 12 stand for in
    // the quadrant systems.
    const bool day = !in.Chart.NightChart;
    out.EmitBlankLine();
    out.Emit(std::string(16, ' ') + "ALMUTENS");
    out.EmitBlankLine();
    for (int k = 1; k <= 12; ++k) {
        const std::string start = "  " + std::string(HouseLabel(k)) + " HOUSE =  ";
        out.Emit(AlmutenLine(start, in.Chart.ComputedCusps[static_cast<std::size_t>(k)], day, in));
    }
    out.EmitBlankLine();
    out.Emit(std::string(8, ' ') + "MAIN DISPOSITORS");
    out.EmitBlankLine();
    for (int i = 1; i <= BodyCount; ++i) {
        if (!HasReportedPosition(in.Chart, i)) continue;
        const std::string start = "  " + std::string(BodyNameField(i)) + " ";
        out.Emit(
            AlmutenLine(start, in.Chart.ZodiacLongitude[static_cast<std::size_t>(i)], day, in));
    }
}

}  // namespace talvorin
