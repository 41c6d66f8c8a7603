// The strengths section of the Basics report: the dignity table, the lists of debilities,
// receptions and the planets near the Sun, the special degrees and fixed stars, and the line of
// the planets' strengths. The scores come from ComputeStrengths; this file only writes them.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "reports/basics_sections.h"
#include "reports/dignities.h"
#include "reports/name_tables.h"
#include "reports/special_degrees.h"
#include "reports/strengths.h"

namespace talvorin {

namespace {

// The rows of the dignity table.
constexpr std::array<int, 8> TableRows = {Sun,  Moon,    Mercury, Venus,
                                          Mars, Jupiter, Saturn,  PartOfFortune};

// Names come from the chart, indexed directly by body number.
const std::string& NameOf(const ReportInput& in, int body) {
    return in.Chart.BodyNames[static_cast<std::size_t>(body)];
}

std::string ShortName(int body) {
    return std::string(ShortBodyNames[static_cast<std::size_t>(body)]);
}

std::string RulerCell(const ReportInput& in, int ruler) {
    // A ruler of 0 means the column has no ruler for this sign or degree.
    if (ruler == 0) return " ---      ";
    return NameOf(in, ruler) + " ";
}

std::string_view SpeedText(SpeedClass speed) {
    switch (speed) {
        case SpeedClass::Stationary:
            return "stat";
        case SpeedClass::Fast:
            return "FAST";
        case SpeedClass::Slow:
            return "SLOW";
        case SpeedClass::Average:
            return "AVG.";
    }
    // Reached only for a value outside the four named classes.
    return "";
}

// The daily rate as whole degrees and minutes ("0d 07m"); a fraction that rounds to 60 minutes
// is carried into the degrees.
std::string RateText(double motion) {
    // Example: 0.99 a day gives 59.4 + 0.5, so 59 minutes and "0d 59m". 0.995 gives 60.2, so 60
    // minutes, which is carried to "1d 00m". Callers pass the absolute motion.
    long degrees = static_cast<long>(Int(motion));
    long minutes = static_cast<long>(Int((motion - Int(motion)) * 60 + 0.5));
    if (minutes >= 60) ++degrees, minutes -= 60;
    char text[48];
    std::snprintf(text, sizeof text, "%ldd %02ldm", degrees, minutes);
    return text;
}

// A number as text with as many digits as it needs and no leading blank: 7, -3, 2.5.
std::string GeneralNumberText(double x) {
    char text[32];
    // Mapping -0 to 0 keeps a zero score from printing as "-0".
    std::snprintf(text, sizeof text, "%.15g", x == 0 ? 0.0 : x);
    return text;
}

std::string MotionCells(const ReportInput& in, int planet) {
    // The speed class and rate use the absolute motion; only the mark shows direction.
    const double motion = std::abs(in.Chart.DailyMotion[static_cast<std::size_t>(planet)]);
    const auto markIndex = static_cast<std::size_t>(planet - 1);
    const char mark =
        markIndex < in.Chart.RetrogradeMarks.size() ? in.Chart.RetrogradeMarks[markIndex] : ' ';
    std::string cells(SpeedText(ClassifySpeed(planet, motion)));
    cells += ' ';
    cells += mark;
    // The Moon's row gets one blank fewer before its rate than the other planets' rows.
    cells += planet == Moon ? "   " : "    ";
    return cells + RateText(motion);
}

// The rulers are recomputed from the longitudes with the same DayChart the scores used, so the
// table agrees with the strengths.
void WriteTable(const ReportInput& in, const PlanetStrengths& s, ReportWriter& out) {
    out.Emit("  Planet    Sign      Exlt.     Trip.     Term      Face      Speed      Rate");
    out.Emit("  ------    ----      -----     -----     ----      ----      -----      ----");
    for (int body : TableRows) {
        const double l = in.Chart.ZodiacLongitude[static_cast<std::size_t>(body)];
        const int sign = SignOf(l);
        std::string line = "  " + NameOf(in, body) + " ";
        line += RulerCell(in, DomicileRuler(sign));
        line += RulerCell(in, ExaltationRuler(sign));
        line += RulerCell(in, TriplicityRuler(sign, s.DayChart));
        line += RulerCell(in, TermRuler(l));
        line += RulerCell(in, FaceRuler(l));
        // The Fortune row prints its score in place of the speed and rate cells.
        if (body == PartOfFortune)
            line += "Strength  = " + Str(s.FortuneStrength);
        else
            line += MotionCells(in, body);
        out.Emit(line);
    }
}

// "  Title - NAME NAME ", written when `always` or when a body is listed.
void WriteNames(ReportWriter& out, std::string_view title, const std::vector<int>& bodies,
                bool always = false) {
    // Peregrine, Detriment and Fall pass always, so their lines appear even when empty.
    if (bodies.empty() && !always) return;
    std::string line = "  " + std::string(title);
    for (int body : bodies) line += ShortName(body) + " ";
    out.Emit(line);
}

void WritePairs(ReportWriter& out, std::string_view title, const std::vector<PlanetPair>& pairs) {
    if (pairs.empty()) return;
    std::string line = "  " + std::string(title);
    for (const auto& [a, b] : pairs) line += ShortName(a) + "-" + ShortName(b) + "   ";
    out.Emit(line);
}

void WriteSpecialDegrees(const ReportInput& in, const PlanetStrengths& s, ReportWriter& out) {
    WriteNames(out, "Fateful Degree - ", FatefulDegreeBodies(in.Chart));
    WriteNames(out, "House of Joy - ", PlanetsInJoy(in.Chart, in.Options));
    WriteNames(out, "Besieged Planets - ", s.Besieged);
    const std::vector<StarConjunction> stars = StarConjunctions(in.Chart, in.Options);
    // With no conjunction there is no Fixed Stars line at all.
    if (stars.empty()) return;
    std::string line = "  Fixed Stars - ";
    for (const StarConjunction& c : stars)
        line += ShortName(c.Body) + " - " + std::string(c.Star->Name) + "   ";
    out.Emit(line);
}

void WriteStrengthsLine(const PlanetStrengths& s, ReportWriter& out) {
    out.EmitBlankLine();
    out.Emit("  Planets' Strengths:");
    std::string line = "  ";
    // Scores are printed in TraditionalPlanets order, each with as many digits as it needs, so 7
    // prints as "7" and -2.5 as "-2.5".
    for (int planet : TraditionalPlanets) {
        line += ShortName(planet) + ": " +
                GeneralNumberText(s.Strength[static_cast<std::size_t>(planet)]) + "  ";
    }
    out.Emit(line);
}

}  // namespace

void WriteStrengthsSection(const ReportInput& in, ReportWriter& out) {
    // One computation feeds the table's day/night column and every list below it.
    const PlanetStrengths s = ComputeStrengths(in.Chart, in.Options);
    WriteTable(in, s, out);
    out.EmitBlankLine();
    WriteNames(out, "Peregrine - ", s.Peregrine, true);
    WriteNames(out, "Detriment - ", s.Detriment, true);
    WriteNames(out, "Fall - ", s.Fall, true);
    WritePairs(out, "Mutual Reception (by sign) - ", s.SignReceptions);
    WritePairs(out, "Mutual Reception (by exaltation) - ", s.ExaltationReceptions);
    WritePairs(out, "Mixed Reception (sign/exaltation) - ", s.MixedReceptions);
    WriteNames(out, "Via Combusta - ", s.ViaCombusta);
    WriteNames(out, "Cazimi - ", s.Cazimi);
    WriteNames(out, "Combust - ", s.Combust);
    WriteNames(out, "Under Sun's Beam - ", s.UnderSunBeams);
    // The special degrees follow the debility and Sun lists, and the strengths line always closes
    // the section after a blank line.
    WriteSpecialDegrees(in, s, out);
    WriteStrengthsLine(s, out);
}

}  // namespace talvorin
