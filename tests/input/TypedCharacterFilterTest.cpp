#include "input/TypedCharacterFilter.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

struct TypingCase : NamedCase {
    std::u16string typed;
    std::u16string separator;
    std::u16string accepted;
    int discarded;
};

class FilterTypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(FilterTypingTest, LetsThroughOnlyWhatAFieldTakes) {
    const TypingCase& c = GetParam();
    const FilteredTyping filtered = FilterTyping(c.typed, c.separator);
    EXPECT_EQ(filtered.accepted, c.accepted);
    EXPECT_EQ(filtered.discarded, c.discarded);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, FilterTypingTest,
    testing::Values(TypingCase{"Digits", u"0123456789", u".", u"0123456789", 0},
                    TypingCase{"Signs", u"+-", u".", u"+-", 0},
                    TypingCase{"PointSeparator", u"1.5", u".", u"1.5", 0},
                    TypingCase{"CommaWhereThePointIsTheSeparator", u"1,5", u".", u"15", 1},
                    TypingCase{"CommaSeparator", u"1,5", u",", u"1,5", 0},
                    TypingCase{"PointWhereTheCommaIsTheSeparator", u"1.5", u",", u"15", 1},
                    TypingCase{"ArabicSeparator", u"1\u066B5", u"\u066B", u"1\u066B5", 0},
                    TypingCase{"Letters", u"aZx", u".", u"", 3},
                    TypingCase{"Space", u" ", u".", u"", 1},
                    TypingCase{"Punctuation", u"$#/*", u".", u"", 4},
                    TypingCase{"Delete", u"\u007F", u".", u"", 1},
                    TypingCase{"Enter", u"\r", u".", u"", 1},
                    TypingCase{"ControlCharacters", u"\b\x03\x16\x18\x1A\x1B\n", u".",
                               u"\b\x03\x16\x18\x1A\x1B\n", 0},
                    TypingCase{"Latin1", u"\u00E1\u00A0", u".", u"", 2},
                    TypingCase{"ArabicIndicDigit", u"\u0661", u".", u"", 1},
                    TypingCase{"BeyondTheBasicPlaneIsOneCharacter", u"\U0001D7CF7", u".", u"7", 1}),
    CaseName());

} // namespace
} // namespace plandor
