#include "cosmodynes/report_numbers.h"

#include <cmath>

#include "common/numeric.h"

namespace talvorin {

namespace {

// The number a padded text starts with. The minus sign decides the side even where the whole
// part reads 0 ("-0,50" with a decimal comma, "-0.00" for a tiny negative value), so such a text
// is padded like the other negative ones and keeps the column's width.
struct LeadingNumber {
    bool negative;
    double magnitude;
};

LeadingNumber ReadLeadingNumber(const std::string& text) {
    return {!text.empty() && text[0] == '-', std::fabs(ValueOf(text))};
}

int PowerBlanks(const LeadingNumber& n) {
    if (n.negative) return n.magnitude < 10 ? 2 : (n.magnitude < 100 ? 1 : 0);
    return n.magnitude < 10 ? 3 : (n.magnitude < 100 ? 2 : 1);
}

int PercentBlanks(const LeadingNumber& n) {
    return (n.negative || n.magnitude < 10) ? 1 : 0;
}

int GridBlanks(const LeadingNumber& n) {
    if (n.negative) return n.magnitude < 10 ? 1 : 0;
    return n.magnitude < 10 ? 2 : 1;
}

std::string Padded(const std::string& text, int (*blanks)(const LeadingNumber&)) {
    return std::string(static_cast<std::size_t>(blanks(ReadLeadingNumber(text))), ' ') + text;
}

}  // namespace

std::string PadPower(double value, char decimalSeparator) {
    return PadPowerText(FormatReportNumber(value, "###0.00", decimalSeparator));
}

std::string PadPowerText(const std::string& text) {
    return Padded(text, PowerBlanks);
}

std::string PadPercent(double value, char decimalSeparator) {
    return Padded(FormatReportNumber(value, "#0.0", decimalSeparator), PercentBlanks);
}

std::string PadGrid(double value, char decimalSeparator) {
    return Padded(FormatReportNumber(value, "#0.00", decimalSeparator), GridBlanks);
}

}  // namespace talvorin
