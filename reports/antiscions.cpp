/*
 * Computes antiscions and contra-antiscions and writes the antiscion section of a report.
 * Antiscion reflects a longitude's degree within its sign and moves it to the mirror sign, and
 * ContraAntiscion adds 180. WriteAntiscions computes both points for every body, prints a table of
 * the reported bodies, then uses FallsOn to list each reported body lying within a degree of
 * another's point.
 */
#include "reports/antiscions.h"

#include <array>
#include <cmath>
#include <string>

#include "common/angles.h"
#include "common/zodiac_position.h"
#include "reports/almuten_sections.h"
#include "reports/report_names.h"

namespace talvorin {

namespace {

// Index: sign 1 (Aries) to 12 (Pisces).
constexpr std::array<int, 13> MirrorSigns = {0, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7};

using PointArray = std::array<double, BodyCount + 1>;

std::string ConjunctionLine(int body, std::string_view what, int ofBody) {
    return "  " + std::string(BodyNameField(body)) + std::string(what) +
           std::string(BodyNameField(ofBody));
}

// One line for every body that falls on a point of another body (or of itself), in body order.
void EmitConjunctions(const ChartState& chart, const PointArray& points, std::string_view what,
                      ReportWriter& out) {
    for (int i = 1; i <= BodyCount; ++i) {
        if (!HasReportedPosition(chart, i)) continue;
        for (int j = 1; j <= BodyCount; ++j) {
            if (!HasReportedPosition(chart, j)) continue;
            // j may equal i, so a body on its own point is listed too.
            if (FallsOn(chart.ZodiacLongitude[static_cast<std::size_t>(i)],
                        points[static_cast<std::size_t>(j)]))
                out.Emit(ConjunctionLine(i, what, j));
        }
    }
}

}  // namespace

int MirrorSign(int sign) {
    // Numbers outside 1..12 come back unchanged.
    if (sign < 1 || sign > 12) return sign;
    return MirrorSigns[static_cast<std::size_t>(sign)];
}

double Antiscion(double longitudeDeg) {
    const double lon = Norm360(longitudeDeg);
    // For 10 Gemini, lon is 70 and inSign is 10, and sign 3 mirrors to 4. That gives (30 - 10) +
    // 30 * 3 = 110, which is 20 Cancer.
    const double inSign = std::fmod(lon, 30.0);
    const int mirror = MirrorSign(SplitLongitude(lon).SignNumber);
    // 0 Libra mirrors onto the end of Pisces, 360, which is 0 Aries.
    return Norm360((30.0 - inSign) + 30.0 * (mirror - 1));
}

double ContraAntiscion(double antiscionDeg) {
    return Norm360(antiscionDeg + 180.0);
}

bool FallsOn(double longitudeDeg, double pointDeg) {
    const double gap = std::abs(longitudeDeg - pointDeg);
    // The upper bound covers the wrap: 359.5 against 0.3 is a gap of 359.2, so it falls on.
    return gap <= 1.0 || gap >= 359.0;
}

void WriteAntiscions(const ReportInput& in, ReportWriter& out) {
    const BodyArray& lon = in.Chart.ZodiacLongitude;
    // Both points are computed for every body, reported or not, so the lists below can index any
    // body.
    PointArray antiscion{}, contra{};
    for (int i = 1; i <= BodyCount; ++i) {
        const auto b = static_cast<std::size_t>(i);
        antiscion[b] = Antiscion(lon[b]);
        contra[b] = ContraAntiscion(antiscion[b]);
    }

    out.EmitBlankLine();
    out.Emit("  Planet name" + std::string(5, ' ') + "Degree" + std::string(12, ' ') + "Antiscion" +
             std::string(8, ' ') + "Contrantiscion");
    out.EmitBlankLine();
    const std::string gap(10, ' ');
    for (int i = 1; i <= BodyCount; ++i) {
        if (i == SouthNode) continue;  // its points are the north node's, swapped
        if (!HasReportedPosition(in.Chart, i)) continue;
        const auto b = static_cast<std::size_t>(i);
        out.Emit("  " + std::string(BodyNameField(i)) + std::string(5, ' ') + PositionText(lon[b]) +
                 gap + PositionText(antiscion[b]) + gap + PositionText(contra[b]));
    }

    out.EmitBlankLine();
    // All antiscion matches come before the contrantiscion ones. The south node takes part here,
    // though the table above leaves it out.
    EmitConjunctions(in.Chart, antiscion, " conjunct antiscion of ", out);
    EmitConjunctions(in.Chart, contra, " conjunct contrantiscion of ", out);
}

}  // namespace talvorin
