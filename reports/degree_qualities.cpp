/*
 * Turns a longitude into its sign and whole degree, looks that degree up in the band and bit
 * tables for its traditional qualities, and works out its decanate and dwad signs. DegreeQualities
 * joins these into one fixed-width row. WriteOtherDegrees emits a table of such rows for the
 * bodies Sun through Moon and the twelve house cusps.
 */
#include "reports/degree_qualities.h"

#include <cmath>

#include "common/angles.h"
#include "common/zodiac_position.h"
#include "engine/chart_state.h"
#include "reports/almuten_sections.h"
#include "reports/report_names.h"

namespace talvorin {

namespace {

// A longitude as its sign and its place within the sign.
struct SignPlace {
    int sign = 1;         // 1..12
    int degree = 0;       // whole degree within the sign, 0..29
    double inSign = 0.0;  // [0, 30)
};

// Only this range test selects the blank row, since PlaceOf would wrap any other value into range.
bool InZodiac(double longitudeDeg) {
    return longitudeDeg >= 0.0 && longitudeDeg < 360.0;
}

SignPlace PlaceOf(double longitudeDeg) {
    // A NaN or infinite longitude becomes 0, so it reads as Aries 0.
    const double lon = std::isfinite(longitudeDeg) ? Norm360(longitudeDeg) : 0.0;
    const int wholeDegree = static_cast<int>(std::floor(lon));
    SignPlace p;
    // Example: 95.5 gives whole degree 95, sign 95 / 30 + 1 = 4, degree 5 and inSign 5.5.
    p.sign = wholeDegree / 30 + 1;
    p.degree = wholeDegree % 30;
    p.inSign = lon - 30.0 * (p.sign - 1);
    return p;
}

// A sign number counted on past Pisces, brought back into 1..12.
int WrapSign(int sign) {
    // Holds only for sign 1 or more: 13 gives 1 and 23 gives 11, the largest that DwadSign can
    // pass.
    return (sign - 1) % 12 + 1;
}

// Returns the letter of the first band whose end exceeds the degree, or a blank if none does.
// Example: Aries degree 8 fails {8, 'M'} and matches {9, 'F'}.
char BandLetter(const ZodiacBands& bands, const SignPlace& p) {
    for (const DegreeBand& band : bands[static_cast<std::size_t>(p.sign)])
        if (p.degree < band.end) return band.letter;
    return ' ';
}

char Mark(const SignDegrees& marked, const SignPlace& p, char letter) {
    // Tests bit `degree` of the sign's set; with degree 0..29 the shift stays inside 32 bits.
    const bool set = (marked[static_cast<std::size_t>(p.sign)] >> p.degree) & 1u;
    return set ? letter : '-';
}

}  // namespace

int DecanateSign(double longitudeDeg) {
    const SignPlace p = PlaceOf(longitudeDeg);
    // The thirds 0, 1 and 2 add 0, 4 or 8 signs. Example: Leo 15 gives 5 + 4 = 9, Sagittarius.
    return WrapSign(p.sign + 4 * (p.degree / 10));
}

int DwadSign(double longitudeDeg) {
    const SignPlace p = PlaceOf(longitudeDeg);
    // inSign / 2.5 is 0..11. Example: Aries 7.6 gives 3, so sign 4, Cancer.
    return WrapSign(p.sign + static_cast<int>(p.inSign / 2.5));
}

std::string DegreeQualities(double longitudeDeg) {
    const std::string gap(8, ' ');
    // Same layout as a filled row, with three blanks standing in for each sign abbreviation.
    if (!InZodiac(longitudeDeg)) {
        return " " + gap + " " + gap + "-" + gap + "-" + gap + "-" + gap + "   " +
               std::string(6, ' ') + "   ";
    }
    const SignPlace p = PlaceOf(longitudeDeg);
    std::string row;
    row += BandLetter(MasculineFeminine, p);
    row += gap;
    row += BandLetter(LightDarkSmokyVoid, p);
    row += gap;
    row += Mark(PittedDegrees, p, 'P');
    row += gap;
    row += Mark(LameDegrees, p, 'L');
    row += gap;
    row += Mark(FortuneDegrees, p, 'I');
    row += gap;
    row += SignAbbreviation(DecanateSign(longitudeDeg));
    row += std::string(6, ' ');
    row += SignAbbreviation(DwadSign(longitudeDeg));
    return row;
}

void WriteOtherDegrees(const ReportInput& in, ReportWriter& out) {
    out.EmitBlankLine();
    // A heading line above the column titles, holding the first word of the Fortune title.
    out.Emit(std::string(53, ' ') + "Increasing");
    out.Emit("  Object            M/F    L/D/S/V   Pitted   Lame    Fortune   Decanate   Dwad");
    // Bodies Sun through Moon by index, each name cut at 7 characters.
    for (int i = Sun; i <= Moon; ++i) {
        out.Emit("  " + std::string(BodyNameField(i).substr(0, 7)) + "  " + std::string(10, ' ') +
                 DegreeQualities(in.Chart.ZodiacLongitude[static_cast<std::size_t>(i)]));
    }
    // Cusp index k is printed under HouseLabel(k).
    for (int k = 1; k <= 12; ++k) {
        out.Emit("  " + std::string(HouseLabel(k)) + " house cusp" + std::string(4, ' ') +
                 DegreeQualities(in.Chart.ComputedCusps[static_cast<std::size_t>(k)]));
    }
    out.EmitBlankLine();
    out.Emit("  M/F = masculine/feminine");
    out.Emit("  L/D/S/V = light/dark/smoky/void");
}

}  // namespace talvorin
