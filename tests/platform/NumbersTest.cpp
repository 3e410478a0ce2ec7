/*
 * Tests the numeric helpers in plat: half-to-even rounding, conversions to the 16-bit, 32-bit and
 * byte ranges that throw OverflowError outside them, parsing of text by US conventions whatever
 * the locale, pattern and display formatting, and checked 32-bit sums and products. Each test
 * feeds fixed inputs and compares the results with expected values. The one piece of shared state
 * is the default QLocale: one test changes it and then sets it to US English, so any later test
 * runs under that default.
 */
#include "platform/core/Numbers.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include <QLocale>

using namespace plat;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},       {-0.5, -0},    {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1234.5, 1234}, {1235.5, 1236}};
    for (const auto& c : cases)
        EXPECT_EQ(dRoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, CheckedConversionsThrowOutsideTheirRange) {
    EXPECT_EQ(iCInt(32767.4), 32767);
    // -32768.5 lies between -32769 and -32768, and the even one, -32768, is inside the 16-bit
    // range, so it does not throw.
    EXPECT_EQ(iCInt(-32768.5), -32768); // half to even stays inside
    // 32767.5 rounds to the even 32768, one past the 16-bit maximum.
    EXPECT_THROW(iCInt(32767.5), OverflowError);
    EXPECT_THROW(iCInt(-32769), OverflowError);
    EXPECT_EQ(lCLng(2147483647.0), 2147483647);
    // 2147483647.5 rounds to the even 2147483648, one past the 32-bit maximum.
    EXPECT_THROW(lCLng(2147483647.5), OverflowError);
    EXPECT_THROW(lCLng(-2147483649.0), OverflowError);
    // NaN has no whole value, and it is reported as an overflow.
    EXPECT_THROW(lCLng(std::numeric_limits<double>::quiet_NaN()), OverflowError);
    EXPECT_EQ(yCByte(255.4), 255);
    // -0.5 rounds to zero, which fits a byte, while -1 below does not.
    EXPECT_EQ(yCByte(-0.5), 0);
    EXPECT_THROW(yCByte(256), OverflowError);
    EXPECT_THROW(yCByte(-1), OverflowError);
    // The thrown error is caught as a QvError and carries errOverflow as its number.
    try {
        iCInt(40000);
        FAIL();
    } catch (const QvError& e) {
        EXPECT_EQ(e.iNumber(), errOverflow);
    }
}

// The inline conversion and the checked one agree everywhere: halves, values next to
// halves, both signs, the edges of the fast range and beyond it.
TEST(Rounding, TheFastConversionAgreesWithTheCheckedOne) {
    // 0.49999999999999994 is the largest double below one half and must give 0, not 1. The .5
    // values near the 32-bit edges test the even choice right at the limits, and
    // 4503599627370495.5 is far past the range, so both conversions must throw for it.
    std::vector<double> values = {0.0,          -0.0,          0.49999999999999994,
                                  -0.49999999999999994, 2147483646.5, 2147483646.4999998,
                                  -2147483646.5, -2147483647.0, -2147483647.5, -2147483648.0,
                                  -2147483648.4, 1e-300,        -1e-300,      4503599627370495.5};
    // Every quarter from -750 to 750, each with the doubles just above and below it, a larger
    // multiple, and a seventh that has no short binary fraction.
    for (int i = -3000; i <= 3000; ++i) {
        const double d = i / 4.0; // every quarter: exact halves among them
        values.insert(values.end(), {d, std::nextafter(d, 1e9), std::nextafter(d, -1e9),
                                     d * 1000003.0, d / 7.0});
    }
    for (const double d : values) {
        SCOPED_TRACE(d);
        int32_t lChecked = 0;
        bool bThrows = false;
        try {
            lChecked = lCLngChecked(d);
        } catch (const OverflowError&) {
            bThrows = true;
        }
        if (bThrows) {
            EXPECT_THROW(lCLng(d), OverflowError);
        } else {
            EXPECT_EQ(lCLng(d), lChecked);
            // The checked result must also equal dRoundHalfEven, so all three functions agree.
            EXPECT_EQ(static_cast<double>(lChecked), dRoundHalfEven(d));
        }
    }
    // 2147483600 + 47 is exactly the 32-bit maximum; adding 48 goes one past it, and the third
    // argument becomes the error's text.
    EXPECT_EQ(lAddChecked(2147483600, 47, "sum"), 2147483647);
    try {
        lAddChecked(2147483600, 48, "The sum is too large");
        FAIL();
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.iNumber(), errOverflow);
        EXPECT_EQ(e.sText(), "The sum is too large");
    }
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class PatternFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PatternFormat, MatchesThePlatformFormatting) {
    const auto& c = GetParam();
    EXPECT_EQ(sFormatPattern(c.value, c.pattern), QString(c.expected))
        << c.value << " " << c.pattern;
}

// A '#' shows no zero, so 0 and 0.05 give an empty string under an all-'#' pattern. In these
// patterns 0.5, 1.25 and 999.5 round up, not to even. 12 keeps a trailing point, and -0.04 shows
// no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternFormat,
    ::testing::Values(
        FormatCase{0, "###,###,###,##0", "0"}, FormatCase{1234567, "###,###,###,##0", "1,234,567"},
        FormatCase{-5, "###,###,###,##0", "-5"}, FormatCase{-1234, "###,###,###,##0", "-1,234"},
        FormatCase{999.5, "###,###,###,##0", "1,000"}, FormatCase{0, "###,###,###,###", ""},
        FormatCase{0.05, "###,###,###,###", ""}, FormatCase{0.5, "###,###,###,###", "1"},
        FormatCase{12.5, "###,###,###,###.#", "12.5"}, FormatCase{0.5, "###,###,###,###.#", ".5"},
        FormatCase{1234.56, "###,###,###,###.#", "1,234.6"},
        FormatCase{12, "###,###,###,###.#", "12."}, FormatCase{1.25, "###,###,###,###.#", "1.3"},
        FormatCase{2.25, "###,###,###,###.##", "2.25"},
        FormatCase{2.675, "###,###,###,###.##", "2.68"},
        FormatCase{1234, "0000000000", "0000001234"},
        FormatCase{2147483647, "###,###,###,##0", "2,147,483,647"},
        FormatCase{-0.04, "###,###,###,##0", "0"}));

// Commas group digits anywhere after the first digit ("1,5" is 15) but may not lead. Spaces around
// the number and an exponent are accepted, while a sign or point on its own fails.
TEST(Parse, UsConventionsAndNothingElse) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"1,234 ", true, 1234},     {" -12.5", true, -12.5}, {"+7", true, 7},
                 {"1,234.5 ", true, 1234.5}, {".5", true, 0.5},       {"5.", true, 5},
                 {"1e3", true, 1000},        {"", false, 0},          {" ", false, 0},
                 {"abc", false, 0},          {"-", false, 0},         {".", false, 0},
                 {"12a", false, 0},          {"1.2.3", false, 0},     {",5", false, 0},
                 {"1,5", true, 15}};
    for (const auto& c : cases) {
        // v starts at -99, and only a successful parse checks its value.
        double v = -99;
        EXPECT_EQ(bParseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

// Text that does not parse and values that overflow give 0 rather than an error; 2.5 and 3.5 round
// half to even, to 2 and 4.
TEST(Parse, ConversionsNeverFail) {
    EXPECT_EQ(lClng(""), 0);
    EXPECT_EQ(lClng(" "), 0);
    EXPECT_EQ(lClng("abc"), 0);
    EXPECT_EQ(lClng("1,234 "), 1234);
    EXPECT_EQ(lClng("2.5"), 2);
    EXPECT_EQ(lClng("3.5"), 4);
    EXPECT_EQ(lClng("99999999999"), 0); // overflow gives 0
    EXPECT_FLOAT_EQ(fCsng("1,234.5 "), 1234.5f);
    EXPECT_EQ(fCsng(""), 0.0f);
    EXPECT_EQ(fCsng("1e60"), 0.0f);
}

TEST(Parse, IgnoresTheMachineLocale) {
    // Under German conventions the comma is the decimal mark; these results show that parsing and
    // formatting still follow US rules.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(lClng("1,234"), 1234);
    EXPECT_FLOAT_EQ(fCsng("1.5"), 1.5f);
    EXPECT_EQ(sFormatPattern(1234.5, "###,###,###,###.#"), QString("1,234.5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(DisplayFormats, WholeNumbers) {
    // With the blank flag a zero shows as an empty string; every other result ends with a space.
    EXPECT_EQ(sFormatLng(0, true), QString(""));
    EXPECT_EQ(sFormatLng(0, false), QString("0 "));
    EXPECT_EQ(sFormatLng(1234567, false), QString("1,234,567 "));
    EXPECT_EQ(sFormatLng(-5, true), QString("-5 "));
}

// The first column shows at most one decimal and the second at most two, with trailing zeros and
// the leading zero dropped (".05 "). With the blank flag, -3 also shows as an empty string.
TEST(DisplayFormats, Decimals) {
    const struct {
        float value;
        bool blankZero;
        const char* one;
        const char* two;
    } cases[] = {
        {12.96f, false, "13 ", "12.96 "},
        {12.5f, false, "12.5 ", "12.5 "},
        {1234.04f, false, "1,234 ", "1,234.04 "},
        {0.05f, false, "0 ", ".05 "},
        {0.05f, true, "", ".05 "},
        {0.5f, true, ".5 ", ".5 "},
        {-3.0f, true, "", ""},
        {-3.0f, false, "-3 ", "-3 "},
        {2.25f, false, "2.3 ", "2.25 "},
        {3.004f, false, "3 ", "3 "},
        {0.0f, true, "", ""},
        {0.0f, false, "0 ", "0 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sFormatSng(c.value, c.blankZero), QString(c.one)) << c.value;
        EXPECT_EQ(sFormatSng2Dec(c.value, c.blankZero), QString(c.two)) << c.value;
    }
}

TEST(CheckedArithmetic, SumsAndProductsWithinAndBeyond32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(plat::lAddChecked(kMax - 1, 1), kMax);
    EXPECT_EQ(plat::lAddChecked(kMin, 0), kMin);
    EXPECT_EQ(plat::lAddChecked(-5, 3), -2);
    // 46340 squared is 2147395600, which still fits. -65536 × 32768 is exactly the 32-bit minimum.
    // 300 × 8000000 (2.4 billion) and minimum × -1 do not fit.
    EXPECT_EQ(plat::lMulChecked(46340, 46340), 2147395600);
    EXPECT_EQ(plat::lMulChecked(-65536, 32768), kMin);
    EXPECT_EQ(plat::lMulChecked(300, 0), 0);
    EXPECT_THROW(plat::lAddChecked(kMax, 1), plat::OverflowError);
    EXPECT_THROW(plat::lAddChecked(kMin, -1), plat::OverflowError);
    EXPECT_THROW(plat::lMulChecked(300, 8000000), plat::OverflowError);
    EXPECT_THROW(plat::lMulChecked(kMin, -1), plat::OverflowError);
    try {
        plat::lAddChecked(kMax, kMax, QStringLiteral("The building volume is too large"));
        ADD_FAILURE() << "no overflow";
    } catch (const plat::OverflowError& e) {
        EXPECT_EQ(e.sText(), "The building volume is too large");
        EXPECT_EQ(e.iNumber(), plat::errOverflow);
    }
}
