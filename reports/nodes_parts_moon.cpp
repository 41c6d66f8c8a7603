// The nodes, the Arabic parts and the Moon's aspects of the Basics report: the mean and true
// north node, six parts, the Moon's aspects by whole signs with the void-of-course verdict, and
// the Moon's aspects within orb.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/angles.h"
#include "common/aspect_table.h"
#include "common/numeric.h"
#include "common/zodiac_position.h"
#include "reports/basics_sections.h"
#include "reports/dignities.h"
#include "reports/name_tables.h"
#include "reports/report_names.h"
#include "reports/strengths.h"

namespace talvorin {

namespace {

constexpr double OneMinute = 0.0166666;
constexpr int AspectsPerLine = 4;

bool IsNode(int body) {
    return body == NorthNode || body == SouthNode;
}

double Longitude(const ReportInput& in, int body) {
    return in.Chart.ZodiacLongitude[static_cast<std::size_t>(body)];
}

// The cusp that opens house h (1..12) in the cusp array that starts at the 10th.
double CuspOfHouse(const ReportInput& in, int house) {
    return in.Chart.ComputedCusps[static_cast<std::size_t>((house + 2) % 12 + 1)];
}

void WriteNodes(const ReportInput& in, ReportWriter& out) {
    out.EmitBlankLine();
    std::string line = "  " + PositionText(in.Chart.NodeLongitude) + "   MEAN NORTH NODE";
    // Every cast sets the true node; a chart that was never cast has none to print.
    if (in.Chart.TrueNode) {
        line += std::string(32, ' ') + PositionText(*in.Chart.TrueNode) + "   TRUE NORTH NODE";
    }
    out.Emit(line);
}

std::string PartText(double longitude, std::string_view title) {
    return PositionText(Norm360(longitude)) + std::string(title);
}

void WriteArabicParts(const ReportInput& in, ReportWriter& out) {
    const double asc = CuspOfHouse(in, 1);
    const double sun = Longitude(in, Sun), venus = Longitude(in, Venus);
    const double mars = Longitude(in, Mars), saturn = Longitude(in, Saturn);
    const double moon = Longitude(in, Moon);
    out.EmitBlankLine();
    out.Emit("  " + PartText(asc + mars - saturn, "  P of ILLNESS") + std::string(6, ' ') +
             PartText(asc + CuspOfHouse(in, 8) - moon, "  P/DEATH-trad.") + std::string(6, ' ') +
             PartText(asc + CuspOfHouse(in, 7) - venus, "  P of MARRIAGE"));
    out.Emit("  " + PartText(asc + saturn - sun, "  P of FATALITY") + std::string(5, ' ') +
             PartText(mars + saturn - CuspOfHouse(in, 10), "  Point of DEATH") +
             std::string(5, ' ') + PartText(sun + asc - moon, "  P.F. - night"));
}

// The degree within the sign, reduced by 30 while 30 or more.
double DegreeInSign(double longitude) {
    while (longitude >= 30) longitude -= 30;
    return longitude;
}

// The bodies sorted by their degree within the sign by exchange: a later body of equal degree
// goes before an earlier one.
std::array<int, BodyCount + 1> ByDegreeInSign(const ReportInput& in) {
    std::array<int, BodyCount + 1> order{};
    std::array<double, BodyCount + 1> key{};
    for (int i = 1; i <= BodyCount; ++i) {
        order[static_cast<std::size_t>(i)] = i;
        key[static_cast<std::size_t>(i)] = DegreeInSign(Norm360(Longitude(in, i)));
    }
    for (std::size_t i = 1; i < BodyCount; ++i) {
        for (std::size_t j = i + 1; j <= BodyCount; ++j) {
            if (key[j] <= key[i]) std::swap(key[i], key[j]), std::swap(order[i], order[j]);
        }
    }
    return order;
}

// The aspect word of two signs, or nothing for signs that form none.
std::string_view SignAspectWord(int moonSign, int sign) {
    switch (std::abs(sign - moonSign)) {
        case 0:
            return "CONJUNCT ";
        case 2:
        case 10:
            return "SEXTILE ";
        case 3:
        case 9:
            return "SQUARE ";
        case 4:
        case 8:
            return "TRINE ";
        case 6:
            return "OPPOSITE ";
        default:
            return "";
    }
}

// One side of the Moon's aspects by sign: the bodies of `order` from `first` to `last`. Every
// fourth aspect ends the line and starts a continuation line. On the side after the Moon no
// aspect at all means the Moon is void of course. Returns the aspects found.
int WriteSignAspects(const ReportInput& in, const std::array<int, BodyCount + 1>& order, int first,
                     int last, std::string line, bool toSide, ReportWriter& out) {
    const int moonSign = SignOf(Longitude(in, Moon));
    int found = 0;
    for (int k = first; k <= last; ++k) {
        const int body = order[static_cast<std::size_t>(k)];
        if (body == Moon || IsNode(body) || body == Ascendant || body == Midheaven ||
            !HasReportedPosition(in.Chart, body))
            continue;
        const std::string_view word = SignAspectWord(moonSign, SignOf(Longitude(in, body)));
        if (word.empty()) continue;
        line += std::string(word) + std::string(ShortBodyNames[static_cast<std::size_t>(body)]);
        line += "  ";
        if (++found % AspectsPerLine == 0) {
            out.Emit(line);
            line = std::string(9, ' ');
        }
    }
    if (found == 0 && toSide) line += "VOID OF COURSE (modern)";
    out.Emit(line);
    return found;
}

void WriteMoonSignAspects(const ReportInput& in, ReportWriter& out) {
    const std::array<int, BodyCount + 1> order = ByDegreeInSign(in);
    int moonAt = 1;
    while (moonAt < BodyCount && order[static_cast<std::size_t>(moonAt)] != Moon) ++moonAt;
    out.EmitBlankLine();
    out.Emit("  Moon's Aspects - ");
    WriteSignAspects(in, order, 1, moonAt - 1, "  From - ", false, out);
    WriteSignAspects(in, order, moonAt + 1, BodyCount, "  To   - ", true, out);
}

// The within-orb list's order: bodies 1 to 10 by exchange on |DailyMotion|, fastest first (the
// Moon in every real chart), then bodies 11 to 16 in index order.
std::array<int, BodyCount + 1> BySpeed(const ReportInput& in) {
    std::array<int, BodyCount + 1> order{};
    std::array<double, BodyCount + 1> key{};
    for (int i = 1; i <= BodyCount; ++i) {
        order[static_cast<std::size_t>(i)] = i;
        key[static_cast<std::size_t>(i)] =
            std::abs(in.Chart.DailyMotion[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 1; i < 10; ++i) {
        for (std::size_t j = i + 1; j <= 10; ++j) {
            if (key[j] > key[i]) std::swap(key[i], key[j]), std::swap(order[i], order[j]);
        }
    }
    return order;
}

struct OrbAspect {
    Aspect aspect = Aspect::None;
    double dev = 0;  // the separation less the aspect's angle
};

// Sextile, square, trine, opposition (never with a node), then the conjunction; strict at both
// ends of the orb.
OrbAspect FindOrbAspect(double s, double orb, bool withNode) {
    if (!withNode) {
        if (s > 60 - orb && s < 60 + orb) return {Aspect::Sextile, s - 60};
        if (s > 90 - orb && s < 90 + orb) return {Aspect::Square, s - 90};
        if (s > 120 - orb && s < 120 + orb) return {Aspect::Trine, s - 120};
        if (s > 180 - orb) return {Aspect::Opposition, s - 180};
    }
    if (s < orb) return {Aspect::Conjunction, s};
    return {};
}

// "partile", or whether the aspect applies or separates, then on which side (sinister or
// dexter); D is the first body's longitude less the other's.
std::string AspectNote(double D, double dev, Aspect aspect) {
    if (dev >= -OneMinute && dev <= OneMinute) return "partile";
    std::string note;
    const double size = std::abs(D);
    const bool below = dev<-OneMinute, above = dev> OneMinute;
    if (size < 180) {
        if ((D > 0 && below) || (D < 0 && above)) note = "APP";
        if ((D < 0 && below) || (D > 0 && above)) note = "sep";
    } else if (size > 180) {
        if ((D > 0 && below) || (D < 0 && above)) note = "sep";
        if ((D < 0 && below) || (D > 0 && above)) note = "APP";
    }
    if (aspect != Aspect::Conjunction) {
        if ((D > 0 && size > 180) || (D < 0 && size < 180)) note += ", sin ";
        if ((D > 0 && size < 180) || (D < 0 && size > 180)) note += ", dex ";
    }
    return note;
}

void WriteMoonOrbAspects(const ReportInput& in, ReportWriter& out) {
    const std::array<int, BodyCount + 1> order = BySpeed(in);
    const int first = order[1];
    out.Emit("  Moon's Aspects Within Orb");
    out.Emit("  -------------------------");
    for (int entry = 1; entry <= BodyCount; ++entry) {
        const int body = order[static_cast<std::size_t>(entry)];
        if (body == first || !HasReportedPosition(in.Chart, body)) continue;
        const double D = Longitude(in, first) - Longitude(in, body);
        double s = std::abs(D);
        if (s > 180) s = 360 - s;
        const double orb = Moiety(in.Options, first) + Moiety(in.Options, body);
        const OrbAspect aspect = FindOrbAspect(s, orb, IsNode(first) || IsNode(body));
        if (aspect.aspect == Aspect::None) continue;
        const double distance = Int((std::abs(aspect.dev) + 0.05) * 10) / 10;
        std::string note = body <= 10 ? AspectNote(D, aspect.dev, aspect.aspect) : "";
        if (note.size() < 13) note.resize(13, ' ');
        std::string line = "  " + std::string(BodyNameField(first)) +
                           std::string(AspectName(CodeOf(aspect.aspect))) + note +
                           std::string(BodyNameField(body));
        if (distance < 10) line += ' ';
        line += FormatNumber(distance, "#0.0", in.Regional.DecimalSeparator) + " degree";
        out.Emit(line);
    }
}

}  // namespace

void WriteNodesPartsAndMoon(const ReportInput& in, ReportWriter& out) {
    WriteNodes(in, out);
    WriteArabicParts(in, out);
    WriteMoonSignAspects(in, out);
    WriteMoonOrbAspects(in, out);
}

}  // namespace talvorin
