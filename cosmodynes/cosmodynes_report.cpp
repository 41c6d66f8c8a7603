/*
 * Builds the cosmodynes report from a single ComputeCosmodynes result and writes it line by line
 * through ReportWriter::Emit. It writes three ranked sections (bodies, signs, houses), then
 * element and quality totals, the two hemisphere rows and the aspect grid. The sections share
 * nothing but that computed Cosmodynes and the regional decimal separator, which every number
 * column passes to the report_numbers padding. The call order in ShowCosmodynes is the order of
 * the report.
 */
#include "cosmodynes/cosmodynes_report.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/body_names.h"
#include "common/numeric.h"
#include "common/zodiac_position.h"
#include "cosmodynes/cosmodynes.h"
#include "cosmodynes/report_numbers.h"

namespace talvorin {

namespace {

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string BodyName(int body) {
    // BodyNameFields holds one 10-character field per body, starting at body 1: body 3 reads
    // characters 20 to 29.
    return std::string(BodyNameFields.substr(static_cast<std::size_t>(10 * (body - 1)), 10));
}

// A zero whole gives 0 instead of dividing by zero, for instance when no listed entry has any
// discord to share.
double Percent(double part, double whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

// Indices 1..count in descending order of value, by an exchange sort: for each place, every
// later entry with a greater value is swapped into it.
std::vector<int> ExchangeSortDescending(const std::vector<double>& value, int count) {
    // Slot 0 is unused so that indices match the 1-based entries; `value` must therefore hold at
    // least count + 1 values.
    std::vector<int> order(static_cast<std::size_t>(count + 1));
    for (int k = 1; k <= count; ++k) order[k] = k;
    // With values 1, 3, 2 for entries 1 to 3: at i = 1 entry 2 is swapped forward (2, 1, 3); at i
    // = 2 entry 3 beats entry 1 (2, 3, 1), giving the values 3, 2, 1.
    for (int i = 1; i < count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (value[order[j]] > value[order[i]]) std::swap(order[i], order[j]);
        }
    }
    return order;
}

// One of the three ranked sections (bodies, signs, houses): a row per entry by power, the
// totals, then a row per entry by harmony with its share of the harmony or of the discord.
struct RankedSection {
    std::string header;
    int count;                    // entries are 1..count
    bool (*listed)(int);          // entries the section writes
    std::vector<double> power;    // 1..count
    std::vector<double> harDisc;  // 1..count
    std::string (*label)(int);    // the first 19 characters of a row
    std::string powerRowTrailer;
};

void WriteRankedSection(const RankedSection& s, char separator, ReportWriter& out) {
    // Only listed entries count. A zero har/disc is added to harmony, and discordSum takes the
    // magnitude of each negative, so both sums are never negative.
    double powerSum = 0, harDiscSum = 0, harmonySum = 0, discordSum = 0;
    for (int k = 1; k <= s.count; ++k) {
        if (!s.listed(k)) continue;
        powerSum += s.power[k];
        harDiscSum += s.harDisc[k];
        if (s.harDisc[k] >= 0)
            harmonySum += s.harDisc[k];
        else
            discordSum -= s.harDisc[k];
    }

    out.EmitBlankLine();
    out.Emit(s.header);
    // The sort ranks every index 1..count, unlisted ones too; those are skipped only when rows are
    // written, so they never reach the totals or percentages.
    const std::vector<int> byPower = ExchangeSortDescending(s.power, s.count);
    for (int n = 1; n <= s.count; ++n) {
        const int k = byPower[n];
        if (!s.listed(k)) continue;
        // The percentage is this entry's share of the listed entries' total power.
        out.Emit(s.label(k) + PadPower(s.power[k], separator) + Blanks(2) +
                 PadPercent(Percent(s.power[k], powerSum), separator) + Blanks(7) +
                 PadPower(s.harDisc[k], separator) + s.powerRowTrailer);
    }
    out.EmitBlankLine();
    out.Emit(Blanks(2) + "TOTALS" + Blanks(11) + PadPower(powerSum, separator) + Blanks(13) +
             PadPower(harDiscSum, separator));

    // The 51 blanks set the sign inside the share column of the rows that follow.
    out.Emit(Blanks(51) + "%");
    const std::vector<int> byHarmony = ExchangeSortDescending(s.harDisc, s.count);
    for (int n = 1; n <= s.count; ++n) {
        const int k = byHarmony[n];
        if (!s.listed(k)) continue;
        // A harmonious entry takes its share of harmonySum and a discordant one its share of
        // discordSum; because the discord sum is positive, the share keeps the minus sign: a
        // har/disc of -2 against a discordSum of 8 shows -25.0.
        const double share = s.harDisc[k] >= 0 ? Percent(s.harDisc[k], harmonySum)
                                               : Percent(s.harDisc[k], discordSum);
        out.Emit(s.label(k) + PadPower(s.power[k], separator) + Blanks(13) +
                 PadPower(s.harDisc[k], separator) + Blanks(3) + PadPercent(share, separator));
    }
}

bool AnyEntry(int) {
    return true;
}

std::string BodyLabel(int body) {
    // Two blanks, the 10-character name and seven blanks make the 19-character label.
    return Blanks(2) + BodyName(body) + Blanks(7);
}

std::string SignLabel(int sign) {
    return Blanks(2) + std::string(SignAbbreviation(sign)) + Blanks(14);
}

std::string HouseLabel(int house) {
    // Two-digit house numbers get one leading blank fewer, so the last digits line up.
    return Blanks(house < 10 ? 4 : 3) + Str(house) + Blanks(13);
}

RankedSection BodySection(const Cosmodynes& c) {
    // The count runs to Midheaven so that body numbers index the vectors directly; IsCosmodyneBody
    // then limits the rows and sums to the twelve weighed bodies.
    RankedSection s{Blanks(2) + "Planet" + Blanks(13) + "Power    %" + Blanks(9) + "Har/Disc",
                    Midheaven,
                    IsCosmodyneBody,
                    std::vector<double>(Midheaven + 1),
                    std::vector<double>(Midheaven + 1),
                    BodyLabel,
                    ""};
    for (int b = 1; b <= Midheaven; ++b) {
        s.power[b] = c.TotalPower[b];
        s.harDisc[b] = c.BodyHarDisc(b);
    }
    return s;
}

RankedSection SignSection(const Cosmodynes& c) {
    RankedSection s{Blanks(2) + "Sign" + Blanks(15) + "Power    %" + Blanks(9) + "Har/Disc",
                    12,
                    AnyEntry,
                    std::vector<double>(c.SignPower.begin(), c.SignPower.end()),
                    std::vector<double>(13),
                    SignLabel,
                    ""};
    for (int k = 1; k <= 12; ++k) s.harDisc[k] = c.SignHarDisc(k);
    return s;
}

RankedSection HouseSection(const Cosmodynes& c) {
    RankedSection s{Blanks(2) + "House" + Blanks(14) + "Power    %" + Blanks(9) + "Har/Disc",
                    12,
                    AnyEntry,
                    std::vector<double>(c.HousePowerTotal.begin(), c.HousePowerTotal.end()),
                    std::vector<double>(13),
                    HouseLabel,
                    Blanks(12)};
    for (int k = 1; k <= 12; ++k) s.harDisc[k] = c.HouseHarDisc(k);
    return s;
}

// The signs of each element and of each quality, with the blanks that bring a row to 19
// characters.
struct SignGroup {
    std::string_view name;
    int blanks;
    // A group with fewer than four signs leaves the rest as 0 by aggregate initialisation;
    // WriteSignGroups skips those.
    std::array<int, 4> signs;  // 0: none
};
// In every row the name plus its blanks spans 17 characters; with the two leading blanks each
// label is 19.
constexpr SignGroup Elements[] = {
    {"Fire", 13, {1, 5, 9}},
    {"Earth", 12, {2, 6, 10}},
    {"Air", 14, {3, 7, 11}},
    {"Water", 12, {4, 8, 12}},
};
constexpr SignGroup Qualities[] = {
    {"Cardinal", 9, {1, 4, 7, 10}},
    {"Fixed", 12, {2, 5, 8, 11}},
    {"Common", 11, {3, 6, 9, 12}},
};

void WriteSignGroups(const Cosmodynes& c, const SignGroup* groups, int count, char separator,
                     ReportWriter& out) {
    for (int g = 0; g < count; ++g) {
        double power = 0, harDisc = 0;
        // Each sign belongs to exactly one element and exactly one quality, so each set of groups
        // adds up to the sign totals.
        for (int sign : groups[g].signs) {
            if (sign == 0) continue;
            power += c.SignPower[sign];
            harDisc += c.SignHarDisc(sign);
        }
        out.Emit(Blanks(2) + std::string(groups[g].name) + Blanks(groups[g].blanks) +
                 PadPower(power, separator) + Blanks(13) + PadPower(harDisc, separator));
    }
}

void WriteElementsAndQualities(const Cosmodynes& c, char separator, ReportWriter& out) {
    out.EmitBlankLine();
    out.EmitBlankLine();
    out.Emit(Blanks(2) + "Signs" + Blanks(14) + "Power" + Blanks(14) + "Har/Disc");
    WriteSignGroups(c, Elements, std::size(Elements), separator, out);
    out.EmitBlankLine();
    WriteSignGroups(c, Qualities, std::size(Qualities), separator, out);
}

// Two halves of the wheel, as "first / second", padded by the first figure.
std::string HalvesText(double first, double second, char separator) {
    // Only the first figure sets the padding; the second figure's width can vary, so later columns
    // can shift when it gains a digit.
    return PadPowerText(FormatReportNumber(first, "###0.00", separator) + " / " +
                        FormatReportNumber(second, "###0.00", separator));
}

void WriteHemispheres(const Cosmodynes& c, char separator, ReportWriter& out) {
    struct Halves {
        std::string_view caption;
        // "South/North" plus 6 and "East/West" plus 8 both come to 17 characters.
        int blanks;  // both rows reach the same column
        std::array<int, 6> first, second;
    };
    // Each row splits the twelve houses into two sets of six with no overlap: south is houses 7 to
    // 12, east is 10 to 3 across the wrap.
    static constexpr Halves Rows[] = {
        {"South/North", 6, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}},
        {"East/West", 8, {10, 11, 12, 1, 2, 3}, {4, 5, 6, 7, 8, 9}},
    };
    out.EmitBlankLine();
    for (const Halves& row : Rows) {
        double power[2] = {0, 0}, harDisc[2] = {0, 0};
        for (int k = 0; k < 6; ++k) {
            power[0] += c.HousePowerTotal[row.first[k]];
            power[1] += c.HousePowerTotal[row.second[k]];
            harDisc[0] += c.HouseHarDisc(row.first[k]);
            harDisc[1] += c.HouseHarDisc(row.second[k]);
        }
        out.Emit(Blanks(2) + std::string(row.caption) + Blanks(row.blanks) +
                 HalvesText(power[0], power[1], separator) + Blanks(4) +
                 HalvesText(harDisc[0], harDisc[1], separator));
    }
}

std::string GridCell(const Cosmodynes& c, int row, int column, char separator) {
    // Each cell is 7 characters wide, which matches the header's column spacing.
    if (row == column) return "  **** ";
    const double value = c.AspectGrid[row][column];
    // The check is made on the formatted text, so any value that rounds to zero with the current
    // separator (0.004, or -0.004 shown as "-0.00") appears as dashes rather than as a zero
    // figure.
    const std::string text = FormatNumber(value, "#0.00", separator);
    const std::string zero = std::string("0") + separator + "00";
    if (text == zero || text == "-" + zero) return "  ---- ";
    // PadGrid gives 6 characters from -99.99 to 99.99; the trailing blank makes 7.
    return PadGrid(value, separator) + " ";
}

void WriteGrid(const Cosmodynes& c, char separator, ReportWriter& out) {
    out.EmitBlankLine();
    out.EmitBlankLine();
    out.Emit(Blanks(25) + "Power is listed in upper right section.");
    out.Emit(Blanks(25) + "Harmony is listed in lower left section.");
    out.EmitBlankLine();
    out.Emit(Blanks(10) +
             "Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC");
    for (int row : CosmodyneBodies) {
        std::string line = Blanks(2) + std::string(ShortBodyNames[row].substr(0, 3)) + Blanks(2);
        // Rows and columns follow CosmodyneBodies, and each cell reads AspectGrid by body number:
        // where row is below column it holds power, where it is above it holds harmony minus
        // discord.
        for (int column : CosmodyneBodies) line += GridCell(c, row, column, separator);
        out.Emit(line);
    }
}

}  // namespace

void ShowCosmodynes(const ReportInput& in, ReportWriter& out) {
    // The figures are computed once and every section reads that same result.
    const Cosmodynes c = ComputeCosmodynes(in.Chart);
    const char separator = in.Regional.DecimalSeparator;
    WriteRankedSection(BodySection(c), separator, out);
    WriteRankedSection(SignSection(c), separator, out);
    WriteRankedSection(HouseSection(c), separator, out);
    WriteElementsAndQualities(c, separator, out);
    WriteHemispheres(c, separator, out);
    WriteGrid(c, separator, out);
}

}  // namespace talvorin
