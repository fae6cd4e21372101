// The number text both ways, as tables: the general format, the strict
// readers and their messages, and the rounding.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

using namespace vorn::platform;

namespace {

// Each test feeds rows of a table to FloatToText, TextToFloat, TextToInt, IntToText or
// RoundHalfEven and compares the results exactly, with no tolerance for doubles. The
// floating-point calls are given their separator, so the results do not hang on a locale; the rows
// refer to the two strings below rather than hold copies. The readers answer bad input with a
// ConversionError whose message quotes the input untrimmed. A row that fails is recorded and the
// loop goes on to the next.
const std::string Dot = ".";
const std::string Comma = ",";

// At most 15 significant digits are written, with trailing zeros dropped, so 0.30000000000000004
// comes out as 0.3. Plain notation reaches down to 0.0001 and up to 15 digits before the
// separator: 999999999999999 stays plain, while 1e15 turns into 1E15. Rounding comes before that
// choice: 9999999999999998 rounds to 1E16. The exponent has no plus sign and no padding, and
// negative zero loses its sign.
TEST(NumberText, FormatsInTheGeneralFormat)
{
    const struct {
        double value;
        const std::string &separator;
        const char *text;
    } cases[] = {
        {2500, Dot, "2500"},
        {1000, Dot, "1000"},
        {10000, Dot, "10000"},
        {0, Dot, "0"},
        {-0.0, Dot, "0"},
        {1, Dot, "1"},
        {-7, Dot, "-7"},
        {0.1, Dot, "0.1"},
        {0.0001, Dot, "0.0001"},
        {0.00001, Dot, "1E-5"},
        {0.00012345, Dot, "0.00012345"},
        {-0.000015, Dot, "-1.5E-5"},
        {1e20, Dot, "1E20"},
        {1e15, Dot, "1E15"},
        {999999999999999, Dot, "999999999999999"},
        {9999999999999998.0, Dot, "1E16"},
        {123456789012345678.0, Dot, "1.23456789012346E17"},
        {-2.5e300, Dot, "-2.5E300"},
        {0.30000000000000004, Dot, "0.3"},
        {double(0.3f), Dot, "0.300000011920929"},
        {1.0 / 3, Dot, "0.333333333333333"},
        {2.0 / 3, Dot, "0.666666666666667"},
        {123456.789, Dot, "123456.789"},
        {DBL_MAX, Dot, "1.79769313486232E308"},
        {4.9406564584124654e-324, Dot, "4.94065645841247E-324"},
        {NAN, Dot, "NAN"},
        {INFINITY, Dot, "INF"},
        {-INFINITY, Dot, "-INF"},
        {0.5, Comma, "0,5"},
        {-1234.5, Comma, "-1234,5"},
        {1.5e-7, Comma, "1,5E-7"},
        {2500, Comma, "2500"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToText(c.value, c.separator), std::string(c.text)) << c.text;
}

// Spaces at both ends are skipped, and digits may be missing on one side of the separator but not
// on both. Range is no reason to refuse: too small gives zero, too large gives infinity.
TEST(NumberText, ReadsFloatingPointText)
{
    // The rows near DBL_MAX sit on either side of the rounding limit, about
    // 1.79769313486231581E308. 1.7976931348623158E308 is just below it and reads as DBL_MAX;
    // 1.79769313486232E308, the text FloatToText writes for DBL_MAX, is above it and reads as
    // infinity. The twenty-digit exponent does not fit 64 bits, so it must not wrap while it is
    // read, and a zero mantissa stays zero whatever the exponent.
    const struct {
        const char *text;
        const std::string &separator;
        double value;
    } cases[] = {
        {"2500", Dot, 2500},
        {"  1.5  ", Dot, 1.5},
        {"+1.5", Dot, 1.5},
        {"-1.5", Dot, -1.5},
        {".5", Dot, 0.5},
        {"5.", Dot, 5},
        {"1E20", Dot, 1e20},
        {"1e-5", Dot, 1e-5},
        {"2.5E+3", Dot, 2500},
        {"007", Dot, 7},
        {"0.300000011920929", Dot, 0.300000011920929},
        {"0.1", Dot, 0.1},
        {"1.7976931348623157E308", Dot, DBL_MAX},
        {"1,5", Comma, 1.5},
        {" -2,5e3 ", Comma, -2500},
        {"1E-400", Dot, 0},
        // Beyond the double range a number is still a number: it becomes
        // what a double holds of it.
        {"1E400", Dot, INFINITY},
        {"-1e999", Dot, -INFINITY},
        {"1.79769313486232E308", Dot, INFINITY},
        {"1.7976931348623158E308", Dot, DBL_MAX},
        {"1E99999999999999999999", Dot, INFINITY},
        {"0E400", Dot, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextToFloat(std::string(c.text), c.separator), c.value) << c.text;
    // Negative and positive zero compare equal, so the sign kept through underflow needs signbit
    // to be seen.
    EXPECT_TRUE(std::signbit(TextToFloat(std::string("-1E-400"), Dot)));
}

// Only the given separator counts, and digit grouping is refused. A tab is not skipped as a space
// is, an exponent needs digits before and after its letter, and INF and NAN, which FloatToText
// writes, are not read back.
TEST(NumberText, RejectsEveryOtherFloatingPointTextWithItsMessage)
{
    const struct {
        const char *text;
        const std::string &separator;
    } cases[] = {
        {"", Dot},      {" ", Dot},         {"abc", Dot},   {"1.5x", Dot}, {"1,5", Dot},
        {"1.5", Comma}, {"1.000,5", Comma}, {"1 000", Dot}, {"1e", Dot},   {"e5", Dot},
        {"1e+", Dot},   {"+", Dot},         {"-", Dot},     {".", Dot},    {"--1", Dot},
        {"1.5.3", Dot}, {"1E5.5", Dot},     {"INF", Dot},   {"NAN", Dot},  {"0x10", Dot},
        {"\t1.5", Dot}, {"1 .5", Dot},      {"1d", Dot},
    };
    // ADD_FAILURE records an accepted text without leaving the loop, so the remaining rows still
    // run.
    for (const auto &c : cases) {
        const std::string text = std::string(c.text);
        try {
            TextToFloat(text, c.separator);
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const ConversionError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + text + "' is not a valid floating point value");
        }
    }
    // Digits of other scripts are not decimal digits here.
    EXPECT_THROW(TextToFloat(std::string("\xef\xbc\x91"), Dot), ConversionError);
}

// Leading spaces are skipped but trailing ones are refused, unlike in TextToFloat. A value outside
// int throws; it neither wraps nor stops at the limit.
TEST(NumberText, ReadsAndRejectsIntegerText)
{
    const struct {
        const char *text;
        int value;
    } accepted[] = {{"0", 0},
                    {"42", 42},
                    {"  42", 42},
                    {"-5", -5},
                    {"+7", 7},
                    {"007", 7},
                    {"2147483647", INT_MAX},
                    {"-2147483648", INT_MIN}};
    for (const auto &c : accepted)
        EXPECT_EQ(TextToInt(std::string(c.text)), c.value) << c.text;

    // 2147483648 and -2147483649 lie one step outside int. The twenty-digit row exceeds 64 bits as
    // well, so gathering the digits in a wider integer does not by itself catch it.
    const char *rejected[] = {"",
                              " ",
                              "-",
                              "+",
                              "45.5",
                              "4 5",
                              "42 ",
                              "1e3",
                              "2147483648",
                              "-2147483649",
                              "99999999999999999999",
                              "0x10",
                              "$10",
                              "abc",
                              "--1",
                              "+-1",
                              "\t1"};
    for (const char *c : rejected) {
        const std::string text = std::string(c);
        try {
            TextToInt(text);
            ADD_FAILURE() << "accepted '" << c << "'";
        } catch (const ConversionError &error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
    EXPECT_THROW(TextToInt(std::string("\xd9\xa3")), ConversionError);
    // Written as a subtraction because 2147483648 alone does not fit int. INT_MIN is the edge case
    // for writing digits, as its positive counterpart does not exist in int.
    EXPECT_EQ(IntToText(-2147483647 - 1), std::string("-2147483648"));
    EXPECT_EQ(IntToText(255), std::string("255"));
}

// A tie goes to the even neighbour: 60.5 gives 60 and 61.5 gives 62. The last row is the largest
// double below one half; adding 0.5 to it yields exactly 1, so rounding by adding and flooring
// would wrongly give 1. 1e300 rules out a detour through an integer type.
TEST(NumberText, RoundsHalvesToEven)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {{60.5, 60},
                 {61.5, 62},
                 {45.3, 45},
                 {45.7, 46},
                 {2.5, 2},
                 {-1.5, -2},
                 {-2.5, -2},
                 {-0.4, 0},
                 {0.5, 0},
                 {1e300, 1e300},
                 {0.49999999999999994, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundHalfEven(INFINITY), INFINITY);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundHalfEven(NAN)));
}

} // namespace
