// The number columns of the cosmodynes report. Each pads a formatted number on the left so that
// the decimal separators line up; the blank count follows the number read from the start of the
// text, as the text shows it (so a value that rounds up to 10.00 is padded as 10). A negative
// value that rounds to zero keeps its minus sign ("-0.00"), so a small discord is not shown as
// harmony.
#pragma once

#include <string>

namespace talvorin {

// "###0.00": 7 characters wide while the whole part has at most three digits; a thousand or
// more makes it wider rather than clipping it.
std::string PadPower(double value, char decimalSeparator);
// A text that already holds "###0.00" numbers ("12.50 / 3.00"): padded by its first number.
std::string PadPowerText(const std::string& text);
// "#0.0": 4 characters wide from 0.0 to 99.9.
std::string PadPercent(double value, char decimalSeparator);
// "#0.00": 6 characters wide from -99.99 to 99.99.
std::string PadGrid(double value, char decimalSeparator);

}  // namespace talvorin
