/*
 * Pins the numeric, angle, calendar and text-file helpers to exact expected values, row by row.
 * Each row table names the input, so a failing row is reported with the input that broke it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "common/calendar.h"
#include "common/numeric.h"
#include "common/text_file.h"

namespace talvorin {
namespace {

TEST(Numeric, IntFloorsAndFixTruncates) {
    EXPECT_EQ(Int(2.7), 2);
    // Int floors toward minus infinity (-2.3 gives -3); Fix drops the fraction toward zero (-2.7
    // gives -2).
    EXPECT_EQ(Int(-2.3), -3);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(Numeric, RoundsHalfToEvenWithin16Bits) {
    struct Row {
        double in;
        int out;
    } rows[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2},     {-3.5, -4},      {2.4999, 2},
                {0.5, 0}, {1.5, 2}, {40000, 32767}, {-40000, -32768}};
    for (auto r : rows) EXPECT_EQ(RoundHalfEven16(r.in), r.out) << r.in;
}

TEST(Numeric, NumberTextHasLeadingBlankForNonNegative) {
    // A non-negative number gets a leading blank where the minus sign would stand, and a zero
    // integer part is dropped (0.5 gives " .5"), but zero itself prints as " 0".
    EXPECT_EQ(Str(10), " 10");
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(7.75), " 7.75");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.25), "-.25");
    EXPECT_EQ(StrSingle(5.0f), " 5");
    EXPECT_EQ(StrSingle(-5.5f), "-5.5");
    EXPECT_EQ(StrSingle(0.1f), " .1");
}

// In a pattern, # is an optional digit and 0 a required one; sep is the decimal mark written.
TEST(Numeric, FormatPatterns) {
    struct Row {
        double x;
        const char* pattern;
        char sep;
        const char* out;
    } rows[] = {
        {74.0, "##0.00", '.', "74.00"},
        {40.43, "##0.00", ',', "40,43"},
        {0.5, "#0.00", '.', "0.50"},
        {10.3, "#0.00", '.', "10.30"},
        {2.675, "#0.00", '.', "2.68"},
        {9.999, "#0.00", '.', "10.00"},
        {-1.234, "#0.0", '.', "-1.2"},
        {5, "00", '.', "05"},
        {123.456, "###0.00", '.', "123.46"},
        {0.004, "##0.00", '.', "0.00"},
        {-0.001, "#0.00", '.', "0.00"},
        {7, "00", '.', "07"},
        {1.005, "#0.00", '.', "1.01"},
        {-0.045, "#0.00", '.', "-0.05"},
        {0.75, "#.0", '.', ".8"},
        {NAN, "##0.00", '.', "0.00"},
    };
    for (auto r : rows) EXPECT_EQ(FormatNumber(r.x, r.pattern, r.sep), r.out) << r.x << r.pattern;
}

TEST(Numeric, ValueOfReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double value;
    } rows[] = {{"  23.5 note", 23.5}, {"letters", 0}, {"-13", -13}, {"1 2 3", 123},
                {"1.5E2x", 150},       {"1E", 1},      {".5", 0.5},  {"", 0},
                {"+7\t", 7},           {"3.2.1", 3.2}, {"-", 0}};
    for (auto r : rows) EXPECT_DOUBLE_EQ(ValueOf(r.text), r.value) << r.text;
}

TEST(Angles, HelpersFollowTheChartConventions) {
    EXPECT_DOUBLE_EQ(Norm360(-30), 330);
    EXPECT_DOUBLE_EQ(Norm360(720), 0);
    // -1e-15 + 360 rounds to exactly 360.0 in a double, so the result must still land below 360.
    EXPECT_LT(Norm360(-1e-15), 360.0);
    EXPECT_DOUBLE_EQ(DmToDecimal(40.30), 40.5);
    // Int floors, so a negative value is not mirrored: callers pass absolute values.
    EXPECT_NEAR(DmToDecimal(-10.30), -11 + 70.0 / 60.0, 1e-9);
    Polar p = RectToPolar(-1, 0);
    EXPECT_NEAR(p.angleRad, Pi, 1e-8);
    // The angle runs from 0 to 2π: (0, -1) gives 1.5π, not -π/2.
    EXPECT_NEAR(RectToPolar(0, -1).angleRad, 1.5 * Pi, 1e-9);
    Rect r = PolarToRect(0, 2);
    EXPECT_NEAR(r.x, 2, 1e-12);
}

TEST(Calendar, LeapYearsAndDates) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1500));  // Julian rule before the change of calendar
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_FALSE(IsValidDate(2026, 4, 31));
    // 5 to 14 October 1582 were dropped in the change of calendar, so the 10th is refused and the
    // 15th accepted.
    EXPECT_FALSE(IsValidDate(1582, 10, 10));
    EXPECT_TRUE(IsValidDate(1582, 10, 15));
    RegionalSettings regional;
    EXPECT_EQ(FormatDateDdMmmYyyy(5, 12, 2026, regional), "05 Dec 2026");
    // Month names come from the regional settings; the year is padded to four digits (987 gives
    // 0987).
    regional.MonthNames[12] = "déc.";
    EXPECT_EQ(FormatDateDdMmmYyyy(5, 12, 987, regional), "05 déc. 0987");
}

TEST(TextFile, SplitsLinesAndWritesWhole) {
    EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    // A CR before each LF is removed, and a final line break adds no empty line.
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
    std::string path = ::testing::TempDir() + "/talvorin_text_file_test.txt";
    ASSERT_EQ(WriteFileAtomically(path, "x\r\ny\r\n"), "");
    FileText read = ReadWholeFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.content, "x\r\ny\r\n");
    // With 3 as the second argument, the six-byte file is refused.
    EXPECT_FALSE(ReadWholeFile(path, 3).ok());
    EXPECT_EQ(ReadWholeFile(path + ".none").error, "is missing");
}

}  // namespace
}  // namespace talvorin
