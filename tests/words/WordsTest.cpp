#include <gtest/gtest.h>

#include "construction/Construction.h"
#include "section/Section.h"
#include "words/Words.h"

namespace plandor::words {
namespace {

using section::QuadrilateralKind;
using section::Shape;
using section::ShapeKind;
using section::TriangleKind;

// Slovak has three forms after a number: one, two to four, and the rest (nought and 21 too).
TEST(Words, CountWithTheNounsRightForm) {
    const auto tasks = [](std::size_t n) { return Slovak().Counted(n, Noun::Task); };
    EXPECT_EQ(tasks(0), "0 úloh");
    EXPECT_EQ(tasks(1), "1 úloha");
    EXPECT_EQ(tasks(2), "2 úlohy");
    EXPECT_EQ(tasks(4), "4 úlohy");
    EXPECT_EQ(tasks(5), "5 úloh");
    EXPECT_EQ(tasks(21), "21 úloh");
    EXPECT_EQ(Slovak().Counted(1, Noun::DifferentTask), "1 rôzna úloha");
    EXPECT_EQ(Slovak().Counted(3, Noun::DifferentTask), "3 rôzne úlohy");
    EXPECT_EQ(Slovak().Counted(7, Noun::DifferentTask), "7 rôznych úloh");
}

TEST(Words, QuoteAndWriteTheDecimalComma) {
    EXPECT_EQ(Slovak().Quoted("AE"), "„AE“");
    EXPECT_EQ(Slovak().Decimal("2.8284"), "2,8284");
    EXPECT_EQ(Slovak().Decimal("16"), "16");
    EXPECT_EQ(Slovak().Decimal("-0.5"), "-0,5");
}

TEST(Words, NameEdgesAndFacesInTheirCases) {
    EXPECT_EQ(Slovak().Edge("AE", Case::Nominative), "hrana AE");
    EXPECT_EQ(Slovak().Edge("AE", Case::Genitive), "hrany AE");
    EXPECT_EQ(Slovak().Edge("AE", Case::Accusative), "hranu AE");
    EXPECT_EQ(Slovak().Edge("AE", Case::Locative), "hrane AE");
    EXPECT_EQ(Slovak().Face("ABCD", Case::Nominative), "stena ABCD");
    EXPECT_EQ(Slovak().Face("ABCD", Case::Genitive), "steny ABCD");
    EXPECT_EQ(Slovak().Face("ABCD", Case::Accusative), "stenu ABCD");
    EXPECT_EQ(Slovak().Face("ABCD", Case::Locative), "stene ABCD");
}

struct ShapeCase {
    const char* name;
    Shape shape;
    const char* words;
};

const ShapeCase kShapes[] = {
    {"Equilateral", {ShapeKind::Triangle, TriangleKind::Equilateral}, "rovnostranný trojuholník"},
    {"RightIsosceles",
     {ShapeKind::Triangle, TriangleKind::RightIsosceles},
     "pravouhlý rovnoramenný trojuholník"},
    {"Right", {ShapeKind::Triangle, TriangleKind::Right}, "pravouhlý trojuholník"},
    {"Isosceles", {ShapeKind::Triangle, TriangleKind::Isosceles}, "rovnoramenný trojuholník"},
    {"Scalene", {ShapeKind::Triangle, TriangleKind::Scalene}, "rôznostranný trojuholník"},
    {"Square", {ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square}, "štvorec"},
    {"Rectangle", {ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rectangle}, "obdĺžnik"},
    {"Rhombus", {ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rhombus}, "kosoštvorec"},
    {"Parallelogram",
     {ShapeKind::Quadrilateral, {}, QuadrilateralKind::Parallelogram},
     "rovnobežník"},
    {"IsoscelesTrapezoid",
     {ShapeKind::Quadrilateral, {}, QuadrilateralKind::IsoscelesTrapezoid},
     "rovnoramenný lichobežník"},
    {"Trapezoid", {ShapeKind::Quadrilateral, {}, QuadrilateralKind::Trapezoid}, "lichobežník"},
    {"GeneralQuadrilateral",
     {ShapeKind::Quadrilateral, {}, QuadrilateralKind::General},
     "všeobecný štvoruholník"},
    {"Pentagon", {ShapeKind::Pentagon}, "päťuholník"},
    {"Hexagon", {ShapeKind::Hexagon}, "šesťuholník"},
    {"RegularHexagon", {ShapeKind::Hexagon, {}, {}, true}, "pravidelný šesťuholník"},
};

class ShapeNames : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeNames, AreTheTextbooks) {
    EXPECT_EQ(Slovak().ShapeName(GetParam().shape), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Words, ShapeNames, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(info.param.name);
                         });

struct SectionCase {
    const char* name;
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
    const char* sentence;
    const char* noConstruction; // none where the section has a polygon
};

const SectionCase kSections[] = {
    {"RegularHexagon",
     {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}},
     4,
     "Rezom je pravidelný šesťuholník.",
     nullptr},
    {"TopFace", {{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, 4, "Rezom je stena EFGH.", nullptr},
    {"OnlyVertexF",
     {{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}},
     4,
     "Rovina má s kockou spoločný iba vrchol F.",
     "Rovina má s kockou spoločný iba vrchol F, konštrukcia sa nedá zostrojiť."},
    {"OnlyEdgeFG",
     {{{2, 2, 0}, {2, 2, 1}, {3, 1, 0}}},
     4,
     "Rovina má s kockou spoločnú iba hranu FG.",
     "Rovina má s kockou spoločnú iba hranu FG, konštrukcia sa nedá zostrojiť."},
    {"TenAway",
     {{{10, 0, 0}, {10, 1, 0}, {10, 0, 1}}},
     4,
     "Rovina kocku nepretína.",
     "Rovina kocku nepretína, konštrukcia sa nedá zostrojiť."},
    {"SamePoint",
     {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
     4,
     "Body X, Y, Z splývajú – rovina nie je určená.",
     "Body X, Y, Z splývajú – rovina nie je určená, konštrukcia sa nedá zostrojiť."},
    {"OneLine",
     {{{1, 2, 3}, {1, 2, 3}, {5, 5, 5}}},
     4,
     "Body X, Y, Z ležia na jednej priamke – rovina nie je určená.",
     "Body X, Y, Z ležia na jednej priamke – rovina nie je určená, konštrukcia sa nedá "
     "zostrojiť."},
    {"PointCubeOnThePlane",
     {{{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}}},
     0,
     "Kocka má veľkosť 0, je jediným bodom a rovina ním prechádza.",
     "Kocka má veľkosť 0, je jediným bodom a rovina ním prechádza, konštrukcia sa nedá "
     "zostrojiť."},
};

class SectionSentences : public testing::TestWithParam<SectionCase> {};

// Each kind of section in its sentence, and the same fact as the reason for no construction.
TEST_P(SectionSentences, SayWhatThePlaneHasWithTheCube) {
    const SectionCase& c = GetParam();
    const section::Section section = section::ComputeSection({c.points, c.cubeSize});
    EXPECT_EQ(Slovak().SectionSentence(section), c.sentence);
    const construction::Construction built = construction::BuildConstruction(section);
    const auto* none = std::get_if<construction::NotConstructible>(&built);
    ASSERT_EQ(none != nullptr, c.noConstruction != nullptr);
    if (none != nullptr) {
        EXPECT_EQ(Slovak().NoConstruction(*none), c.noConstruction);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, SectionSentences, testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<SectionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Words, SayWhenTheRulesReachNoSection) {
    const construction::NotConstructible none{construction::NoConstructionBecause::NoSteps};
    EXPECT_EQ(Slovak().NoConstruction(none),
              "Konštrukciu sa nepodarilo zostaviť z priamok v rovinách stien ani pomocou pomocnej "
              "roviny.");
}

} // namespace
} // namespace plandor::words
