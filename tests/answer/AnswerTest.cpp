#include "answer/Answer.h"
#include "answer/Format.h"

#include <gtest/gtest.h>

namespace plandor::answer {
namespace {

using section::Rational;

struct MeasureCase {
    const char* name;
    std::vector<Rational> squares; // a measure is a sum of square roots
    const char* text;
    const char* unit = "";
};

// Whole numbers and short decimals are written exactly; everything else is rounded.
const MeasureCase kMeasureCases[] = {
    {"Whole", {256}, "16"},
    {"WholeSum", {16, 9}, "7"},
    {"ShortDecimal", {Rational(9, 4)}, "3/2 = 1,5"},
    {"FourPlaces", {Rational(1, 10000)}, "1/100 = 0,01"},
    {"TooManyPlaces", {Rational(1, 9)}, "1/3 ≈ 0,3333"},
    {"Root", {432}, "12√3 ≈ 20,7846"},
    {"RootAndWhole", {64, 128}, "8 + 8√2 ≈ 19,3137"},
    {"Zero", {0}, "0"},
    // In multiples of the edge a: the unit after the number and before the root, also after the
    // approximation.
    {"WholeEdges", {16}, "4a", "a"},
    {"HalfAnEdge", {Rational(1, 4)}, "a/2 = 0,5a", "a"},
    {"RootOfEdges", {Rational(1, 2)}, "a√2/2 ≈ 0,7071a", "a"},
    {"AreaOfEdges", {Rational(27, 16)}, "3a²√3/4 ≈ 1,2990a²", "a²"},
    {"SumOfEdges", {1, 2}, "a + a√2 ≈ 2,4142a", "a"},
};

class MeasureTexts : public testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureTexts, SayApproximatelyOnlyWhenRounded) {
    EXPECT_EQ(MeasureText(MeasureOfRoots(GetParam().squares, GetParam().unit)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Answer, MeasureTexts, testing::ValuesIn(kMeasureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Format, WritesTheMinusForAShellOrForPrint) {
    const section::Point point{Rational(-3, 2), 0, -7};
    EXPECT_EQ(FormatPoint(point, Minus::Ascii), "[-3/2; 0; -7]");
    EXPECT_EQ(FormatPoint(point, Minus::Typeset), "[−3/2; 0; −7]");
    EXPECT_EQ(FormatPoint(point, Minus::Ascii, "a"), "[-3a/2; 0; -7a]");
    EXPECT_EQ(FormatPoint(point, Minus::Typeset, "a"), "[−3a/2; 0; −7a]");
}

TEST(Answer, NamesVerticesAndSidesAndMeasuresOnlyWhatHasAnArea) {
    // x + y + z = 3 cuts off corner F: three vertices on its edges, a triangle.
    const Answer triangle = Solve({{{{3, 1, -1}, {-1, 3, 1}, {1, -1, 3}}}, section::SharedCube(4)});
    ASSERT_EQ(triangle.vertices.size(), 3U);
    EXPECT_EQ(PlaceText(triangle.vertices[0], *triangle.problem.solid),
              "na hrane BF, |BK| : |KF| = 1 : 3");
    ASSERT_EQ(triangle.sides.size(), 3U);
    EXPECT_EQ(triangle.sides[0].from + triangle.sides[0].to, "KL");
    EXPECT_EQ(SidePlaceText(triangle.sides[0]), "v stene BCGF");
    ASSERT_TRUE(triangle.area);
    EXPECT_EQ(triangle.area->shape, "rovnostranný trojuholník");
    EXPECT_FALSE(triangle.area->face);

    const Answer corner = Solve({{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, section::SharedCube(4)});
    EXPECT_EQ(corner.kind, section::SectionKind::Point);
    EXPECT_EQ(PlaceText(corner.vertices.at(0), *corner.problem.solid), "vrchol kocky");
    EXPECT_TRUE(corner.sides.empty());
    EXPECT_FALSE(corner.area);

    const Answer none =
        Solve({{{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}}, section::SharedCube(4), {"K", "L", "M"}});
    EXPECT_EQ(none.message, "Body K, L, M splývajú – rovina nie je určená.");
    EXPECT_TRUE(none.vertices.empty());
}

} // namespace
} // namespace plandor::answer
