#include "number/ParseInteger.h"
#include "support/IntegerReadingPrinter.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace plandor {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr IntegerError kNotANumber = IntegerError::NotANumber;
constexpr IntegerError kOutOfRange = IntegerError::OutOfRange;

// The bytes a command line receives for text typed in a UTF-8 terminal (no surrogates here).
std::string Utf8(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Bytes taken one by one as the characters U+0000 to U+00FF.
std::u16string Latin1(std::string_view bytes) {
    std::u16string text;
    for (const char c : bytes)
        text += static_cast<char16_t>(static_cast<unsigned char>(c));
    return text;
}

struct TextCase : NamedCase {
    std::u16string text;
    IntegerReading reading;
};

class ParseIntegerTest : public testing::TestWithParam<TextCase> {};

TEST_P(ParseIntegerTest, ReadsTheFieldsText) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().reading);
}

TEST_P(ParseIntegerTest, ReadsTheSameTextAsCommandLineBytes) {
    EXPECT_EQ(ParseInteger(Utf8(GetParam().text)), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    testing::Values(
        // Decimal numbers and their signs.
        TextCase{"Zero", u"0", 0}, TextCase{"LeadingZeros", u"007", 7},
        TextCase{"Negative", u"-7", -7}, TextCase{"Plus", u"+12", 12},
        TextCase{"NegativeZero", u"-0", 0}, TextCase{"LeadingSpaces", u"   12", 12},
        TextCase{"SpacesBeforeSign", u"  -5", -5}, TextCase{"DecimalMax", u"2147483647", kMax},
        TextCase{"DecimalMin", u"-2147483648", kMin},
        TextCase{"DecimalMaxWithLeadingZeros", u"0002147483647", kMax},
        // Hexadecimal numbers: a 32-bit pattern taken as signed, then the sign applied.
        TextCase{"DollarHex", u"$1A", 26}, TextCase{"ZeroXHex", u"0x1A", 26},
        TextCase{"UpperXHex", u"X1a", 26}, TextCase{"ZeroUpperXHex", u"0X1a", 26},
        TextCase{"HexLowerDigits", u"0xabcdef", 0xABCDEF}, TextCase{"HexAllOnes", u"$FFFFFFFF", -1},
        TextCase{"NegativeHex", u"-$10", -16}, TextCase{"PlusHex", u"+$10", 16},
        TextCase{"HexMax", u"$7FFFFFFF", kMax}, TextCase{"HexSignBit", u"$80000000", kMin},
        TextCase{"NegatedHexSignBit", u"-$80000000", kMin},
        TextCase{"NegatedHexAllOnes", u"-$FFFFFFFF", 1},
        TextCase{"HexLeadingZeros", u"$000000000FF", 255},
        // Written rightly but too big.
        TextCase{"DecimalOverflowByOne", u"2147483648", kOutOfRange},
        TextCase{"DecimalUnderflowByOne", u"-2147483649", kOutOfRange},
        TextCase{"PlusOverflowByOne", u"+2147483648", kOutOfRange},
        TextCase{"LeadingZerosBeyondTheLimit", u"0002147483648", kOutOfRange},
        TextCase{"ManyDigits", u"99999999999999999999999", kOutOfRange},
        TextCase{"NegativeManyDigits", u"  -99999999999999999999999", kOutOfRange},
        TextCase{"HexNineDigits", u"$100000000", kOutOfRange},
        TextCase{"NegativeHexNineDigits", u"-0x100000000", kOutOfRange},
        TextCase{"HexManyDigits", u"XFFFFFFFFFFFFFFFFFFFF", kOutOfRange},
        // No whole number at all, however big its digits.
        TextCase{"Empty", u"", kNotANumber}, TextCase{"Blanks", u"   ", kNotANumber},
        TextCase{"LoneMinus", u"-", kNotANumber}, TextCase{"LonePlus", u"+", kNotANumber},
        TextCase{"TwoSigns", u"+-1", kNotANumber}, TextCase{"TwoMinus", u"--1", kNotANumber},
        TextCase{"SpaceAfterSign", u"- 1", kNotANumber},
        TextCase{"TrailingSpace", u"12 ", kNotANumber},
        TextCase{"LeadingTab", u"\t12", kNotANumber}, TextCase{"DecimalPoint", u"1.5", kNotANumber},
        TextCase{"DecimalComma", u"1,5", kNotANumber}, TextCase{"Letter", u"12a", kNotANumber},
        TextCase{"Exponent", u"1e3", kNotANumber}, TextCase{"LoneDollar", u"$", kNotANumber},
        TextCase{"LoneZeroX", u"0x", kNotANumber}, TextCase{"LoneX", u"x", kNotANumber},
        TextCase{"MinusLoneDollar", u"-$", kNotANumber},
        TextCase{"HexWithBadDigit", u"$1G", kNotANumber},
        TextCase{"HexTrailingSpace", u"$1A ", kNotANumber},
        TextCase{"SpaceAfterPrefix", u"$ 1", kNotANumber},
        TextCase{"SignAfterPrefix", u"$-1", kNotANumber},
        TextCase{"TwoPrefixes", u"$0x1", kNotANumber},
        TextCase{"ZeroBeforeZeroX", u"00x1", kNotANumber},
        TextCase{"TooBigThenLetter", u"99999999999999999999a", kNotANumber},
        TextCase{"TooBigThenSpace", u"2147483648 ", kNotANumber},
        TextCase{"HexTooBigThenBadDigit", u"$FFFFFFFFFG", kNotANumber},
        // Characters outside ASCII that look like digits, blanks, signs or prefixes.
        TextCase{"ArabicIndicDigit", u"\u0661", kNotANumber},
        TextCase{"FullwidthDigit", u"\uFF11", kNotANumber},
        TextCase{"TooBigThenFullwidthDigit", u"9999999999\uFF11", kNotANumber},
        TextCase{"NoBreakSpace", u"\u00A012", kNotANumber},
        TextCase{"MinusSign", u"\u22121", kNotANumber},
        TextCase{"FullwidthDollar", u"\uFF041", kNotANumber},
        TextCase{"HexFullwidthDigit", u"$\uFF11", kNotANumber}),
    CaseName());

struct BytesCase : NamedCase {
    std::string bytes;
};

class NonAsciiBytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(NonAsciiBytesTest, AreNoNumber) {
    EXPECT_EQ(ParseInteger(GetParam().bytes), IntegerReading(kNotANumber));
}

// Bytes that are no UTF-8 or that are digits, signs and blanks in Latin-1 or UTF-8.
INSTANTIATE_TEST_SUITE_P(Bytes, NonAsciiBytesTest,
                         testing::Values(BytesCase{"LoneContinuation", "\x80"},
                                         BytesCase{"DigitThenFF", "1\xFF"},
                                         BytesCase{"Latin1SuperscriptOne", "\xB9"},
                                         BytesCase{"Latin1NoBreakSpace", "\xA0"
                                                                         "12"},
                                         BytesCase{"Latin1PlusMinus", "\xB1"
                                                                      "1"},
                                         BytesCase{"TooBigThenHighByte", "99999999999\xB9"},
                                         BytesCase{"HexThenHighByte", "$F\xC6"},
                                         BytesCase{"Utf8FullwidthDigit", "\xEF\xBC\x91"},
                                         BytesCase{"ZeroXThenUtf8Digit", "0x\xD9\xA1"}),
                         CaseName());

// Every byte, alone and in the places that matter, reads as the character of the same code:
// the UTF-16 and the byte readings are one rule.
TEST(ParseIntegerBytes, AgreeWithTheSameCharactersInUtf16) {
    for (const std::string_view before : {"", " -1", "$F", "0x"}) {
        for (const std::string_view after : {"", "1"}) {
            for (int first = 0; first < 256; ++first) {
                for (int second = -1; second < 256; ++second) {
                    std::string bytes(before);
                    bytes += static_cast<char>(first);
                    if (second >= 0)
                        bytes += static_cast<char>(second);
                    bytes += after;
                    ASSERT_EQ(ParseInteger(bytes), ParseInteger(Latin1(bytes)))
                        << testing::PrintToString(bytes);
                }
            }
        }
    }
}

} // namespace
} // namespace plandor
