// Numeric conventions shared by the whole program: the two integer parts of a double, rounding
// half to even, the number text with a leading blank, the "##0.00"-style formats and the reading
// of a number at the start of a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvorin {

// Int: the largest whole number not above x (rounds towards minus infinity).
inline double Int(double x);
// Fix: the whole part of x (rounds towards zero).
inline double Fix(double x);

// To the nearest 16-bit integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); values beyond
// the 16-bit range are clamped to it.
int16_t RoundHalfEven16(double x);
// The same without the 16-bit bound.
long RoundHalfEven(double x);

// Number text: a leading blank for a number that is not negative, "-" for a negative one, as few
// digits as the value needs (up to 15 significant), no leading zero before the decimal point:
// 10 -> " 10", -1 -> "-1", 7.75 -> " 7.75", 0.5 -> " .5".
std::string Str(double x);
// The same for a single-precision value (up to 7 significant digits).
std::string StrSingle(float x);

// Formats x with a pattern of '#' and '0' digit places and at most one '.', as "##0.00", "#0.0"
// or "00": '0' places are always written, '#' places only when needed; rounding is to the
// pattern's decimals, halves away from zero. The decimal point is written as decimalSeparator.
std::string FormatNumber(double x, std::string_view pattern, char decimalSeparator = '.');

// FormatNumber for report columns: a negative value that rounds to zero keeps its minus sign
// (-0.001 with "#0.00" gives "-0.00"), so a small negative figure is not read as a positive one;
// IEEE minus zero is not negative and gives "0.00".
std::string FormatReportNumber(double x, std::string_view pattern, char decimalSeparator = '.');

// The number at the start of a text: blanks, tabs, line feeds and carriage returns anywhere are
// skipped; then an optional sign, digits with one optional '.', and an optional exponent ('E' or
// 'e' with an optional sign and digits). Reading stops at the first other character; a text with
// no number gives 0. ValueOf("  23.5 note") is 23.5; ValueOf("1 2 3") is 123.
double ValueOf(std::string_view text);

inline double Int(double x) {
    double f = static_cast<double>(static_cast<long long>(x));
    return (f > x) ? f - 1.0 : f;
}

inline double Fix(double x) {
    return static_cast<double>(static_cast<long long>(x));
}

}  // namespace talvorin
