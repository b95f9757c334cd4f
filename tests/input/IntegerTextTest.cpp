#include "input/IntegerText.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <limits>

namespace plandor {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct TextCase : NamedCase {
    std::u16string text;
    std::optional<std::int32_t> number;
};

class ParseIntegerTest : public testing::TestWithParam<TextCase> {};

TEST_P(ParseIntegerTest, ReadsTheNumberOrNone) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    testing::Values(
        TextCase{"Zero", u"0", 0}, TextCase{"LeadingZeros", u"007", 7},
        TextCase{"Negative", u"-7", -7}, TextCase{"Plus", u"+12", 12},
        TextCase{"LeadingSpaces", u"   12", 12}, TextCase{"SpaceAfterSign", u"- 1", std::nullopt},
        TextCase{"TrailingSpace", u"12 ", std::nullopt},
        TextCase{"LeadingTab", u"\t12", std::nullopt}, TextCase{"Empty", u"", std::nullopt},
        TextCase{"Blanks", u"   ", std::nullopt}, TextCase{"LoneMinus", u"-", std::nullopt},
        TextCase{"TwoSigns", u"+-1", std::nullopt}, TextCase{"DecimalMax", u"2147483647", kMax},
        TextCase{"DecimalMin", u"-2147483648", kMin},
        TextCase{"DecimalOverflowByOne", u"2147483648", std::nullopt},
        TextCase{"DecimalUnderflowByOne", u"-2147483649", std::nullopt},
        TextCase{"ManyDigits", u"99999999999999999999999", std::nullopt},
        TextCase{"DollarHex", u"$1A", 26}, TextCase{"ZeroXHex", u"0x1A", 26},
        TextCase{"UpperXHex", u"X1a", 26}, TextCase{"ZeroUpperXHex", u"0X1a", 26},
        TextCase{"HexAllOnes", u"$FFFFFFFF", -1}, TextCase{"NegativeHex", u"-$10", -16},
        TextCase{"HexSignBit", u"$80000000", kMin},
        TextCase{"NegatedHexSignBit", u"-$80000000", kMin},
        TextCase{"HexLeadingZeros", u"$000000000FF", 255},
        TextCase{"HexNineDigits", u"$100000000", std::nullopt},
        TextCase{"LoneDollar", u"$", std::nullopt}, TextCase{"LoneZeroX", u"0x", std::nullopt},
        TextCase{"HexWithBadDigit", u"$1G", std::nullopt},
        TextCase{"DecimalPoint", u"1.5", std::nullopt},
        TextCase{"DecimalComma", u"1,5", std::nullopt}, TextCase{"Letter", u"12a", std::nullopt},
        TextCase{"ArabicIndicDigit", u"\u0661", std::nullopt},
        TextCase{"FullwidthDigit", u"\uFF11", std::nullopt}, TextCase{"NegativeZero", u"-0", 0},
        TextCase{"LonePlus", u"+", std::nullopt}, TextCase{"TwoMinus", u"--1", std::nullopt},
        TextCase{"SpacesBeforeSign", u"  -5", -5},
        TextCase{"NoBreakSpace", u"\u00A012", std::nullopt},
        TextCase{"DecimalMaxWithLeadingZeros", u"0002147483647", kMax},
        TextCase{"LeadingZerosBeyondTheLimit", u"0002147483648", std::nullopt},
        TextCase{"PlusHex", u"+$10", 16}, TextCase{"NegatedHexAllOnes", u"-$FFFFFFFF", 1},
        TextCase{"HexMax", u"$7FFFFFFF", kMax}, TextCase{"LoneX", u"x", std::nullopt},
        TextCase{"HexTrailingSpace", u"$1A ", std::nullopt},
        TextCase{"SpaceAfterPrefix", u"$ 1", std::nullopt},
        TextCase{"SignAfterPrefix", u"$-1", std::nullopt},
        TextCase{"TwoPrefixes", u"$0x1", std::nullopt},
        TextCase{"ZeroBeforeZeroX", u"00x1", std::nullopt},
        TextCase{"HexLowerDigits", u"0xabcdef", 0xABCDEF},
        TextCase{"Exponent", u"1e3", std::nullopt}),
    CaseName());

TEST(Bounds, EqualBoundsMeanNoBounds) {
    EXPECT_EQ(ApplyBounds(kMin, 0, 0), kMin);
    EXPECT_EQ(ApplyBounds(kMax, 0, 0), kMax);
}

TEST(Bounds, ClampToTheBounds) {
    EXPECT_EQ(ApplyBounds(5000, 1, 1000), 1000);
    EXPECT_EQ(ApplyBounds(0, 1, 1000), 1);
    EXPECT_EQ(ApplyBounds(50, 1, 1000), 50);
    // Lower bound first: with min above max the result is min.
    EXPECT_EQ(ApplyBounds(-5, 10, 3), 10);
}

TEST(Bounds, OutOfBoundsOnlyWhenTheRuleWouldChangeTheValue) {
    EXPECT_TRUE(IsOutOfBounds(5000, 1, 1000));
    EXPECT_TRUE(IsOutOfBounds(0, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(1000, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(1, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(kMin, 0, 0));
}

TEST(Step, WrapsInTwosComplement) {
    EXPECT_EQ(Step(kMax, 1, true), kMin);
    EXPECT_EQ(Step(kMin, 1, false), kMax);
    EXPECT_EQ(Step(4, 3, false), 1);
    EXPECT_EQ(Step(kMax, kMax, true), -2);
    EXPECT_EQ(Step(0, kMin, false), kMin);
}

} // namespace
} // namespace plandor
