#include "common/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace talvorin {

long RoundHalfEven(double x) {
    if (!std::isfinite(x)) return 0;
    double r = std::nearbyint(x);  // the default rounding mode rounds halves to even
    if (r > static_cast<double>(std::numeric_limits<long>::max())) {
        return std::numeric_limits<long>::max();
    }
    if (r < static_cast<double>(std::numeric_limits<long>::min())) {
        return std::numeric_limits<long>::min();
    }
    return static_cast<long>(r);
}

int16_t RoundHalfEven16(double x) {
    long r = RoundHalfEven(x);
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(r);
}

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Appends the decimal digits of n, at least minDigits of them (zeros in front). Number text is
// on the path of every cast (captions, dates, sidereal time), where the general formatting of
// the C library costs more than the chart's trigonometry.
void AppendDigits(std::string& out, unsigned long long n, int minDigits = 1) {
    char buf[24];
    int length = 0;
    do {
        buf[length++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 || length < minDigits);
    while (length > 0) out.push_back(buf[--length]);
}

// Shortest text of x with at most `digits` significant digits, without a leading zero.
std::string NumberText(double x, int digits) {
    if (x == 0.0 || !std::isfinite(x)) return std::isfinite(x) ? " 0" : " 0";
    // A whole number of at most `digits` digits is written as it stands.
    if (std::fabs(x) < PowersOfTen[digits] && x == std::trunc(x)) {
        std::string text(1, x < 0 ? '-' : ' ');
        AppendDigits(text, static_cast<unsigned long long>(std::fabs(x)));
        return text;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    std::string s(buf);
    // "%G" writes exponents as E+05: keep the form E+5 / E-5 of the classic number text.
    auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        char sign = s[e + 1];
        std::string exp = s.substr(e + 2);
        while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
        s = mant + "E" + sign + exp;
    }
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return (s[0] == '-') ? s : " " + s;
}

}  // namespace

std::string Str(double x) {
    return NumberText(x, 15);
}

std::string StrSingle(float x) {
    return NumberText(static_cast<double>(x), 7);
}

namespace {

struct NumberPattern {
    int decimals = 0;      // digit places after the point
    int minIntDigits = 0;  // '0' places before it
};

NumberPattern ReadPattern(std::string_view pattern) {
    NumberPattern p;
    const auto point = pattern.find('.');
    if (point != std::string_view::npos) {
        for (char c : pattern.substr(point + 1)) p.decimals += (c == '0' || c == '#') ? 1 : 0;
    }
    for (char c : pattern.substr(0, point)) p.minIntDigits += (c == '0') ? 1 : 0;
    return p;
}

// The general form: x's 15-digit decimal text rounded digit by digit.
std::string FormatDecimalDigits(double x, int decimals, int minIntDigits, char decimalSeparator) {
    if (!std::isfinite(x)) x = 0;  // as the number text writes it; "nan" has no digits to round
    // Round the decimal form of x (15 significant digits, as the value is shown) half away from
    // zero, so 2.675 with two decimals gives 2.68 although its binary value lies just below.
    bool negative = x < 0;
    double a = std::fabs(x);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a);
    std::string mant;
    for (char* p = buf; *p && *p != 'e'; ++p) {
        if (*p != '.') mant.push_back(*p);
    }
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    // digits of a: mant with the decimal point after position exp10 + 1
    int pointPos = exp10 + 1;  // number of integer digits (may be <= 0)
    std::string digits = mant;
    if (pointPos <= 0) {
        digits = std::string(static_cast<std::size_t>(-pointPos + 1), '0') + digits;
        pointPos = 1;
    }
    int keep = pointPos + decimals;
    if (static_cast<int>(digits.size()) < keep + 1) {
        digits.append(static_cast<std::size_t>(keep + 1 - static_cast<int>(digits.size())), '0');
    }
    bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointPos));
    std::string frac = digits.substr(static_cast<std::size_t>(pointPos));
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    if (whole == "0" && minIntDigits == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minIntDigits) whole.insert(whole.begin(), '0');
    bool zero = whole.find_first_not_of('0') == std::string::npos &&
                frac.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += whole;
    if (decimals > 0) {
        out.push_back(decimalSeparator);
        out += frac;
    }
    return out;
}

// Most values lie well away from a rounding half: rounding the scaled binary value then gives the
// same digits as rounding the 15-digit decimal text, whose distance from x is at most 5e-15 of
// x. Only a value within that distance (plus the scaling's own error) of a half, as 2.675 with
// two decimals, needs the digit-by-digit form. Returns false for those.
bool FormatScaled(double x, int decimals, int minIntDigits, char decimalSeparator,
                  std::string& out) {
    constexpr double ScaledLimit = 1e12;
    constexpr double DecimalTextError = 1e-14;  // 5e-15 of the decimal text, with room
    if (decimals > 9) return false;
    const double scaled = std::fabs(x) * PowersOfTen[decimals];
    if (!(scaled < ScaledLimit)) return false;  // NaN too
    const double below = std::floor(scaled);
    const double distanceFromHalf = std::fabs(scaled - below - 0.5);
    if (distanceFromHalf <= scaled * DecimalTextError) return false;
    const auto rounded = static_cast<unsigned long long>(scaled - below > 0.5 ? below + 1 : below);

    const auto unit = static_cast<unsigned long long>(PowersOfTen[decimals]);
    const unsigned long long whole = rounded / unit;
    if (x < 0 && rounded != 0) out.push_back('-');
    if (whole != 0 || minIntDigits > 0) AppendDigits(out, whole, minIntDigits);
    if (decimals > 0) {
        out.push_back(decimalSeparator);
        AppendDigits(out, rounded % unit, decimals);
    }
    return true;
}

}  // namespace

std::string FormatNumber(double x, std::string_view pattern, char decimalSeparator) {
    const NumberPattern p = ReadPattern(pattern);
    std::string out;
    if (FormatScaled(x, p.decimals, p.minIntDigits, decimalSeparator, out)) return out;
    return FormatDecimalDigits(x, p.decimals, p.minIntDigits, decimalSeparator);
}

std::string FormatReportNumber(double x, std::string_view pattern, char decimalSeparator) {
    std::string text = FormatNumber(x, pattern, decimalSeparator);
    if (x < 0 && text.find('-') == std::string::npos) text.insert(0, 1, '-');
    return text;
}

double ValueOf(std::string_view text) {
    std::string number;
    auto skip = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t i = 0;
    auto next = [&]() -> int {
        while (i < text.size() && skip(text[i])) ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    int c = next();
    if (c == '+' || c == '-') {
        number.push_back(static_cast<char>(c));
        ++i;
        c = next();
    }
    bool digits = false, point = false;
    while (c != -1 && ((c >= '0' && c <= '9') || (c == '.' && !point))) {
        if (c == '.')
            point = true;
        else
            digits = true;
        number.push_back(static_cast<char>(c));
        ++i;
        c = next();
    }
    if (!digits) return 0.0;
    if (c == 'E' || c == 'e') {
        std::string exponent = "e";
        std::size_t save = i;
        ++i;
        c = next();
        if (c == '+' || c == '-') {
            exponent.push_back(static_cast<char>(c));
            ++i;
            c = next();
        }
        bool expDigits = false;
        while (c >= '0' && c <= '9') {
            exponent.push_back(static_cast<char>(c));
            expDigits = true;
            ++i;
            c = next();
        }
        if (expDigits)
            number += exponent;
        else
            i = save;
    }
    double v = std::strtod(number.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace talvorin
