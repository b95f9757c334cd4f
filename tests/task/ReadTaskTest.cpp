/*
 * Checks how a typed line is read into a task of three points, an optional edge length and an
 * optional origin, or into an error that names the part at fault. Lines typed in many ways are
 * compared with a canonical line by reading both through ReadTask and comparing the whole tasks,
 * so the tests never compare text with text. Wrong lines are checked for the kind of error and for
 * the place in the line that it points to. Both tables feed parameterized suites, so a new row is
 * a new test under its own name.
 */
#include "task/ReadTask.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

namespace plandor::task {
namespace {

// Dereferences the reading unchecked, so the text must be one that reads as a point. The point is
// returned by value because the reading it comes from is a temporary.
GivenPoint Point(const char* text) {
    return *ReadGivenPoint(text).Value();
}

// The canonical line reads as its points, one by one, and its edge.
TEST(ReadTask, ReadsThePointsAndTheEdge) {
    const Reading<Task> read = ReadTask("K=AE L=BF:1:2 M=[1;-2;1/2] kocka=6");
    // An assertion rather than an expectation: the lines below dereference Value(), which needs a
    // reading without an error.
    ASSERT_EQ(read.Error(), nullptr) << read.ErrorPart();
    EXPECT_EQ(read.Value()->points,
              (std::array<GivenPoint, 3>{Point("K=AE"), Point("L=BF:1:2"), Point("M=[1;-2;1/2]")}));
    ASSERT_TRUE(read.Value()->edge.has_value());
    EXPECT_EQ(*read.Value()->edge, (TaskEdge{6, ""}));
    EXPECT_FALSE(ReadTask("K=AE L=BF M=GH").Value()->edge.has_value());
}

struct FormCase : NamedCase {
    const char* typed;
    const char* canonical;
};

// A comma or semicolon has two roles, and the rows pin down which one wins. In "K=AE@1,5, L=BF"
// the first comma is a decimal one, giving 3/2, and the second ends the point; in
// "N=ABFE@1/4;1/2;L=BF" the first semicolon joins the two numbers of the place and the second ends
// it.
const FormCase kForms[] = {
    {{"SmallLetters"}, "k=ae l=bf:1:2 m=gh", "K=AE L=BF:1:2 M=GH"},
    {{"Commas"}, "K=AE, L=BF:1:2, M=GH", "K=AE L=BF:1:2 M=GH"},
    {{"CommasWithoutSpaces"}, "K=AE,L=BF:1:2,M=GH", "K=AE L=BF:1:2 M=GH"},
    {{"SemicolonsAsInTheAddress"}, "K=AE;L=BF:1:2;M=GH;kocka=6", "K=AE L=BF:1:2 M=GH kocka=6"},
    {{"ExtraSpacesAndTabs"}, "  K=AE \t L=BF:1:2    M=GH ", "K=AE L=BF:1:2 M=GH"},
    {{"NoBreakSpacesOfACopiedSheet"}, "K=AE\u00A0L=BF:1:2\u202FM=GH", "K=AE L=BF:1:2 M=GH"},
    {{"SpacesInCoordinates"}, "K=[ 1; -2; 1/2 ] L=BF M=GH", "K=[1;-2;1/2] L=BF M=GH"},
    {{"TypesetMinus"}, "K=[1;−2;1/2] L=BF M=GH", "K=[1;-2;1/2] L=BF M=GH"},
    {{"DecimalCommaInCoordinates"}, "K=[0,5; 1; 1], L=BF, M=GH", "K=[1/2;1;1] L=BF M=GH"},
    {{"DecimalCommaBeforeAComma"}, "K=AE@1,5, L=BF, M=GH", "K=AE@3/2 L=BF M=GH"},
    {{"SpaceInAFacePlane"}, "N=ABFE@1/4; 1/2 L=BF M=GH", "N=ABFE@1/4;1/2 L=BF M=GH"},
    {{"FacePlaneInTheAddress"}, "N=ABFE@1/4;1/2;L=BF;M=GH", "N=ABFE@1/4;1/2 L=BF M=GH"},
    {{"EdgeFirstInCapitals"}, "KOCKA=6 K=AE L=BF M=GH", "K=AE L=BF M=GH kocka=6"},
    {{"EdgeAsHrana"}, "K=AE L=BF M=GH hrana=6", "K=AE L=BF M=GH kocka=6"},
    {{"EdgeWithADecimalComma"}, "K=AE L=BF M=GH kocka=2,5", "K=AE L=BF M=GH kocka=5/2"},
    {{"EdgeWithADecimalPoint"}, "K=AE, L=BF, M=GH, kocka=2.5", "K=AE L=BF M=GH kocka=5/2"},
    {{"EdgeInHexadecimal"}, "K=AE L=BF M=GH kocka=$10", "K=AE L=BF M=GH kocka=16"},
    {{"OriginWithDiacritics"}, "Počiatok=a, K=AE L=BF M=GH", "K=AE L=BF M=GH pociatok=A"},
};

TEST(ReadTask, ReadsTheOriginOfCoordinates) {
    EXPECT_EQ(ReadTask("K=[0;0;0] L=BF M=GH pociatok=A").Value()->origin, Origin::VertexA);
    EXPECT_EQ(ReadTask("K=AE L=BF M=GH pociatok=stred").Value()->origin, Origin::Centre);
    // A line without an origin leaves it unset, so a caller can tell a missing origin from one
    // that was typed.
    EXPECT_FALSE(ReadTask("K=AE L=BF M=GH").Value()->origin.has_value());
}

class ForgivingForm : public testing::TestWithParam<FormCase> {};

TEST_P(ForgivingForm, ReadsAsTheCanonicalForm) {
    // The canonical line is read and checked first, so a mistake in the table's right column fails
    // here and is not blamed on the typed form.
    const Reading<Task> canonical = ReadTask(GetParam().canonical);
    ASSERT_EQ(canonical.Error(), nullptr) << canonical.ErrorPart();
    const Reading<Task> typed = ReadTask(GetParam().typed);
    ASSERT_EQ(typed.Error(), nullptr) << typed.ErrorPart();
    EXPECT_EQ(*typed.Value(), *canonical.Value());
}

INSTANTIATE_TEST_SUITE_P(ReadTask, ForgivingForm, testing::ValuesIn(kForms), CaseName());

TEST(ReadTask, EdgeIsANumberOrASmallLetter) {
    // A letter is held as one times itself, {1, "a"}, while a plain number leaves the letter
    // empty.
    EXPECT_EQ(*ReadEdge("a").Value(), (TaskEdge{1, "a"}));
    EXPECT_EQ(*ReadEdge("5/2").Value(), (TaskEdge{Rational(5, 2), ""}));
    EXPECT_EQ(*ReadEdge("0x1F").Value(), (TaskEdge{31, ""}));
    // The typeset minus is read like the ASCII one, and ReadEdge itself lets a negative length
    // through.
    EXPECT_EQ(*ReadEdge("−3").Value(), (TaskEdge{-3, ""}));
}

struct ErrorCase : NamedCase {
    const char* line;
    ErrorKind kind;
    const char* part; // the wrong part, its first occurrence in the line; none for the whole
};

// The part must first occur in the line where the error is, since the test looks it up with find.
// "k" works for the repeated name because the search minds case and passes over the capital K at
// the start; "kocka=6" passes over "kocka=4".
const ErrorCase kErrors[] = {
    {{"OptionOfTheCommand"}, "K=AE --json L=BF M=GH", ErrorKind::NotTaskPart, "--json"},
    {{"WrongEdgeOfAPlace"}, "K=AE, L=bx, M=GH", ErrorKind::NotVertex, "bx"},
    {{"WrongCoordinate"}, "K=[1; x; 3] L=BF M=GH", ErrorKind::NotNumber, "x"},
    {{"WrongRatio"}, "K=AE L=BF:1:½ M=GH", ErrorKind::RatioNotWhole, "½"},
    {{"UnclosedCoordinatesAtTheEnd"}, "K=AE L=BF M=[1;2 ", ErrorKind::BracketMissing, "[1;2"},
    {{"NoName"}, "K=AE L=BF GH", ErrorKind::NotPoint, "GH"},
    {{"EdgeTwice"}, "K=AE L=BF M=GH kocka=4 kocka=6", ErrorKind::EdgeTwice, "kocka=6"},
    {{"OriginTwice"},
     "K=AE L=BF pociatok=A M=GH pociatok=stred",
     ErrorKind::OriginTwice,
     "pociatok=stred"},
    {{"OriginNoVertex"}, "K=AE L=BF M=GH pociatok=X", ErrorKind::UnknownOrigin, "X"},
    {{"EdgeNotANumber"}, "K=AE L=BF M=GH kocka=šesť", ErrorKind::EdgeNotNumber, "šesť"},
    {{"EdgeMissing"}, "K=AE L=BF M=GH kocka=", ErrorKind::EdgeMissing, "kocka="},
    {{"EdgeTooLong"}, "kocka=99999999999 K=AE L=BF M=GH", ErrorKind::OutOfRange, "99999999999"},
    {{"FourPoints"}, "K=AE L=BF M=GH N=DH", ErrorKind::PointCount, "N=DH"},
    {{"TwoPoints"}, "K=AE, L=BF, kocka=6", ErrorKind::PointCount, nullptr},
    {{"OneNameTwice"}, "K=AE L=BF k=GH", ErrorKind::NameTwice, "k"},
};

class WrongLine : public testing::TestWithParam<ErrorCase> {};

TEST_P(WrongLine, SaysWhichPartIsWrongAndWhere) {
    const ErrorCase& c = GetParam();
    const std::string_view line = c.line;
    // The same view goes to ReadTask and later to SpanIn, because a span is found by where the
    // part lies in memory, not by its letters.
    const Reading<Task> read = ReadTask(line);
    ASSERT_NE(read.Error(), nullptr);
    EXPECT_EQ(read.Error()->kind, c.kind);
    const std::optional<Span> span = read.Error()->SpanIn(line);
    // An error of the whole line, such as two points where three are needed, has no single part to
    // point to.
    if (c.part == nullptr) {
        EXPECT_FALSE(span.has_value());
        return;
    }
    const std::string_view part = c.part;
    ASSERT_TRUE(span.has_value());
    // Offsets and sizes count bytes, not letters: "½" has a size of 2 in UTF-8.
    EXPECT_EQ(*span, (Span{line.find(part), part.size()}));
}

INSTANTIATE_TEST_SUITE_P(ReadTask, WrongLine, testing::ValuesIn(kErrors), CaseName());

TEST(ReadTask, SpanIsOnlyOfAPartOfTheText) {
    const std::string_view text = "K=AE";
    EXPECT_EQ(SpanIn(text, text.substr(2)), (Span{2, 2}));
    // The literal has the same letters as the end of the text but lies outside it, so it has no
    // span; neither does the empty rest in the next check, though it starts at the text's end.
    EXPECT_FALSE(SpanIn(text, "AE").has_value());
    EXPECT_FALSE(SpanIn(text, text.substr(4)).has_value());
}

} // namespace
} // namespace plandor::task
