/*
 * Checks which parts of a Slovak task text KeptTogether binds against line breaks. A case writes
 * the expected text with visible markers, and the test expands these to the invisible characters
 * before comparing.
 */
#include "figuremodel/LineBreaks.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace plandor::figure {
namespace {

struct BreakCase : NamedCase {
    const char* text;
    const char* kept; // "~" a no-break space after a word joiner, "^" a word joiner
};

const BreakCase kBreakCases[] = {
    {{"Ratio"},
     "L leží na hrane GH, |GL| : |LH| = 2 : 1; M je stred hrany CG.",
     "L leží na hrane GH, |^GL|~:~|^LH|~=~2~:~1; M je stred hrany CG."},
    {{"PointOnALine"}, "K = A + 3/2 · (E − A).", "K~=~A~+~3/2~·~(E~−~A)."},
    {{"Length"}, "kde |DK| = 3/2 · |DH|; L", "kde |^DK|~=~3/2~·~|^DH|; L"},
    {{"Coordinates"}, "bod M [−2; 6; −2] leží", "bod M [−2;~6;~−2] leží"},
    {{"Area"}, "Obsah: S = 4√2 ≈ 5,6569", "Obsah: S~=~4√2~≈~5,6569"},
    {{"WordsAlone"}, "Zostrojte rez kocky – úroveň 2", "Zostrojte rez kocky – úroveň 2"},
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BindTheMathematicalParts) {
    std::string expected;
    // Going byte by byte leaves multi-byte signs such as − whole, since no byte of them equals an
    // ASCII marker. A case therefore can't contain a literal ~ or ^ in its expected text.
    for (const char* c = GetParam().kept; *c != '\0'; ++c)
        expected += *c == '~' ? "\u2060\u00a0" : *c == '^' ? "\u2060" : std::string(1, *c);
    EXPECT_EQ(KeptTogether(GetParam().text), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks, testing::ValuesIn(kBreakCases), CaseName());

} // namespace
} // namespace plandor::figure
