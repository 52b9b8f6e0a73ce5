/*
 * Pins down how doubles become text and how typed text becomes a double. The three formatters are
 * compared by exact text: fixed decimals, a given number of significant digits, and the shortest
 * form that reads back to the same double. The parser takes the longest number at the start of a
 * text and returns an empty optional if there is none or if the value is too large. The last test
 * joins both directions, since a size written with 15 digits must be readable again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/number_text.h"

namespace mevrolt {
namespace {

TEST(FormatFixed, TwoDecimalsCorrectlyRounded) {
    // Rounding looks at the exact binary value, not at the decimal literal. The double nearest to
    // 1.005 lies slightly below it, so -1.005 gives -1.00. Negative zero keeps its sign.
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {
        {617.0400390625, L"617.04"},
        {9872.578125, L"9872.58"},
        {0.0, L"0.00"},
        {-0.0, L"-0.00"},
        {106.21095996644746, L"106.21"},
        {4.425456665268644, L"4.43"},
        {1e20, L"100000000000000000000.00"},
        {0.125, L"0.12"},   // an exact tie goes to the even neighbour
        {0.375, L"0.38"},
        {2.675, L"2.67"},   // the double lies below 2.675
        {-1.005, L"-1.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, 2), c.text) << c.value;
    EXPECT_EQ(FormatFixed(1.0, 0), L"1");
}

TEST(FormatGeneral, FifteenSignificantDigits) {
    // Trailing zeros are dropped, and the exponent form starts when the decimal exponent is below
    // -4 or reaches the digit count: 0.0001 stays plain, while 0.00001 becomes 1e-05.
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {
        {1024.0, L"1024"}, {0.5, L"0.5"}, {750.0, L"750"}, {-3.0, L"-3"},
        {0.1, L"0.1"},     {1e300, L"1e+300"}, {123456789012345678.0, L"1.23456789012346e+17"},
        {1.0 / 3.0, L"0.333333333333333"}, {0.0001, L"0.0001"}, {0.00001, L"1e-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value, 15), c.text) << c.value;
}

TEST(FormatShortest, FewestDigitsThatReadBackExactly) {
    // One third needs 16 digits here, because the 15 digits that FormatGeneral gives it name a
    // different double.
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {
        {617.0390625, L"617.0390625"}, {0.1, L"0.1"}, {1.0 / 3.0, L"0.3333333333333333"}, {1024.0, L"1024"},
        {1e300, L"1e+300"}, {-2.2250738585072014e-308, L"-2.2250738585072014e-308"},
        {std::numeric_limits<double>::infinity(), L"inf"}, {std::numeric_limits<double>::quiet_NaN(), L"nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatShortest(c.value), c.text) << c.value;
}

TEST(ParseLeadingDecimal, ReadsTheLongestLeadingNumber) {
    // An exponent counts only if it has digits, so "1e+" reads as 1. Reading "0x10" stops at the x
    // and gives 0. A value too small for a double, such as 1e-400, reads as 0 and is no failure.
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"750", 750.0},     {L" 1.5e2", 150.0},  {L"20GB", 20.0},    {L"-3", -3.0},
        {L"+4", 4.0},        {L"\t\n 8", 8.0},    {L"2e2", 200.0},    {L"1.", 1.0},
        {L".5", 0.5},        {L"-.5x", -0.5},     {L"1e", 1.0},       {L"1e+", 1.0},
        {L"1E-2", 0.01},     {L"0x10", 0.0},      {L"1,5", 1.0},      {L"1024.0", 1024.0},
        {L"1e-400", 0.0},    {L"12 34", 12.0},    {L"1.79769313486231e308", 1.79769313486231e308},
        {L"000000000000000000000000000001", 1.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> v = ParseLeadingDecimal(c.text);
        // Ends the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

TEST(ParseLeadingDecimal, FailsWithoutANumberOrBeyondADouble) {
    // Values that are too large fail, unlike those that are too small. The words inf and nan are
    // refused although FormatShortest writes them.
    const wchar_t* failing[] = {L"", L"   ", L"GB", L"inf", L"-inf", L"nan", L"NaN", L"infinity",
                                L".", L"-", L"+.", L"- 5", L"e5", L"1e400", L"-1e400",
                                L"1e99999999999999999999", L"\u30005"  /* ideographic space, then 5 */,
                                // would be written back as 1.79769313486232e+308, beyond a double
                                L"1.7976931348623157e308"};
    for (const wchar_t* text : failing) EXPECT_FALSE(ParseLeadingDecimal(text).has_value()) << text;
}

TEST(NumberText, AnyPushedValueReadsBackAsItself) {
    // The field shows "%.15g" of the size; reading that back must not fail.
    for (double v : {1024.0, 0.1, 1e300, 1.79769313486231e308, -1.79769313486231e308, 4.9e-324, -2.5}) {
        const std::optional<double> back = ParseLeadingDecimal(FormatGeneral(v, 15));
        ASSERT_TRUE(back.has_value()) << v;
        // Compares the texts and not the doubles, since 15 digits do not restore every double
        // exactly.
        EXPECT_EQ(FormatGeneral(*back, 15), FormatGeneral(v, 15)) << v;
    }
}

}  // namespace
}  // namespace mevrolt
