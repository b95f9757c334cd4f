/*
 * Checks the Slovak wording of counts, cases, worksheet lines, shapes, sections, construction
 * steps and conclusions. Many of the tests hand facts made by hand straight to Slovak() and
 * compare the whole text. The section cases go the longer way: three points and a cube size pass
 * through ComputeSection to a sentence, and the same section passes through BuildConstruction to
 * the reason why nothing can be constructed.
 */
#include <gtest/gtest.h>

#include "construction/Construction.h"
#include "construction/StepFacts.h"
#include "section/Section.h"
#include "solid/Box.h"
#include "words/Words.h"

namespace plandor::words {
namespace {

using section::QuadrilateralKind;
using section::Shape;
using section::ShapeKind;
using section::TriangleKind;

// Slovak has three forms after a number: one, two to four, and the rest (nought and 21 too).
TEST(Words, CountWithTheNounsRightForm) {
    // The form follows the whole number, not its last digit: 21 takes the same form as 5, although
    // it ends in 1.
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
    // The number comes in as text: its point becomes a comma, and a whole number comes back as it
    // was.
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

TEST(Words, PlaceTheSectionsVerticesAndSides) {
    const solid::Solid cube = solid::Cube(4), cuboid = solid::Cuboid(6, 4, 3);
    const solid::EdgeId ae =
        *solid::FindEdge(cube, *solid::FindVertex(cube, 'A'), *solid::FindVertex(cube, 'E'));
    const solid::VertexId b = *solid::FindVertex(cube, 'B');
    // The two numbers are the parts counted from the edge's first letter: 1 and 3 give |AK| : |KE|
    // = 1 : 3.
    EXPECT_EQ(Slovak().VertexPlace("K", section::InsideEdge{ae, 1, 3}, cube),
              "na hrane AE, |AK| : |KE| = 1 : 3");
    EXPECT_EQ(Slovak().VertexPlace("B", section::AtSolidVertex{b}, cube), "vrchol kocky");
    EXPECT_EQ(Slovak().VertexPlace("B", section::AtSolidVertex{b}, cuboid), "vrchol kvádra");
    EXPECT_EQ(Slovak().VertexPlace("X", section::AtEveryVertex{}, cube), "všetky vrcholy kocky");
    EXPECT_EQ(Slovak().SidePlace("ABCD", "AB"), "na hrane AB");
    EXPECT_EQ(Slovak().SidePlace("ABCD", ""), "v stene ABCD");
}

// The verb agrees with the count as the noun does.
TEST(Words, SayWhyASetCannotBeMade) {
    // The arguments are the level, the number found and the number needed. One task found takes
    // the singular našla, four take našli, and none takes the neuter našlo with the genitive
    // plural.
    EXPECT_EQ(Slovak().SetShortage(2, 1, 8),
              "Na úrovni 2 sa našla len 1 rôzna úloha, sada ich potrebuje 8. Zmenšite počet úloh "
              "alebo skupín, alebo zvoľte inú úroveň.");
    EXPECT_EQ(Slovak().SetShortage(3, 4, 30),
              "Na úrovni 3 sa našli len 4 rôzne úlohy, sada ich potrebuje 30. Zmenšite počet úloh "
              "alebo skupín, alebo zvoľte inú úroveň.");
    EXPECT_EQ(Slovak().SetShortage(1, 0, 5),
              "Na úrovni 1 sa našlo len 0 rôznych úloh, sada ich potrebuje 5. Zmenšite počet úloh "
              "alebo skupín, alebo zvoľte inú úroveň.");
}

TEST(Words, WriteTheWorksheetsLines) {
    // The result starts in lower case and has its own full stop, because CubeLine below puts it at
    // the end of a longer sentence.
    const std::string fromA = Slovak().Frame(true, "A[0; 0; 0], B[4; 0; 0]");
    EXPECT_EQ(fromA, "vrchol A v začiatku sústavy súradníc: A[0; 0; 0], B[4; 0; 0].");
    EXPECT_EQ(Slovak().Frame(false, "A[−2; −2; 2]"),
              "stred v začiatku sústavy súradníc: A[−2; −2; 2].");
    EXPECT_EQ(Slovak().EdgeLine("4"), "Hrana kocky má dĺžku 4.");
    EXPECT_EQ(Slovak().CubeLine({}, {}, fromA),
              "Kocka má vrchol A v začiatku sústavy súradníc: A[0; 0; 0], B[4; 0; 0].");
    EXPECT_EQ(Slovak().CubeLine("4", {}, "stred."), "Kocka ABCDEFGH má hranu dĺžky 4 a stred.");
    // With the edge passed in both places the sentence is built another way: s hranou a replaces
    // má hranu dĺžky, and the verb goes with the frame.
    EXPECT_EQ(Slovak().CubeLine("a", "a", "stred."), "Kocka ABCDEFGH s hranou a má stred.");
    EXPECT_EQ(Slovak().PlaneTask({"X", "Y", "Z"}), "Zostrojte rez kocky ABCDEFGH rovinou XYZ.");
    EXPECT_EQ(Slovak().SidesLine({"KX na hrane AB", "XL v stene BCGF"}),
              "Strany rezu: KX na hrane AB, XL v stene BCGF.");
    EXPECT_EQ(Slovak().AreaLine("12√3 ≈ 20,7846"), "Obsah rezu: S = 12√3 ≈ 20,7846.");
}

// Carries its own name instead of deriving from NamedCase, so the instantiation below supplies its
// own function for the names.
struct ShapeCase {
    const char* name;
    Shape shape;
    const char* words;
};

// A Shape is its kind, then the triangle's kind, the quadrilateral's kind and whether it is
// regular. Just the part that goes with the kind is given; empty braces skip a part to reach a
// later one, as the regular hexagon does to set the last.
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
    // The cube is centred on the origin, so a size of 4 reaches from −2 to 2 on each axis.
    std::int32_t cubeSize;
    const char* sentence;
    const char* noConstruction; // none where the section has a polygon
};

// The points can be checked by hand. Those of RegularHexagon satisfy x + y + z = 0, a plane
// through the cube's centre. Those of OnlyVertexF satisfy x + y + z = 6, which a cube reaching to
// 2 meets only at (2, 2, 2). Those of OnlyEdgeFG satisfy x + y = 4, met only where x and y are
// both 2, along the whole edge. With size 0 the cube shrinks to the origin, which lies in the last
// row's plane z = 0.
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
    // The variable hides the namespace of the same name, yet section::SharedCube still compiles,
    // since lookup of a name before :: passes over variables.
    const section::Section section =
        section::ComputeSection({c.points, section::SharedCube(c.cubeSize)});
    EXPECT_EQ(Slovak().SectionSentence(section), c.sentence);
    const construction::Construction built = construction::BuildConstruction(section);
    const auto* none = std::get_if<construction::NotConstructible>(&built);
    // Checked both ways: a row without a reason must get no refusal, which includes TopFace, where
    // the section is a whole face. It is fatal, so the comparison below has a reason to compare
    // with.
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
    // Built directly, as no row of kSections ends with this reason.
    const construction::NotConstructible none{construction::NoConstructionBecause::NoSteps};
    EXPECT_EQ(Slovak().NoConstruction(none),
              "Konštrukciu sa nepodarilo zostaviť z priamok v rovinách stien ani pomocou pomocnej "
              "roviny.");
}

// Each kind of step from its facts, with the lines through vertices and an edge found in the
// section's plane after it.
TEST(Words, TellEachStepFromItsFacts) {
    using construction::JoinFacts;
    using construction::JoinPlane;
    using construction::MeetFacts;
    using construction::ParallelBecause;
    using construction::ParallelFacts;
    using construction::StepFacts;
    // Taking StepFacts by value lets a call pass a braced list. The list holds the main fact, then
    // the vertices on the line, then two points and the edge's line they lie on. A step whose
    // solid is not set is told as a cube's.
    const auto step = [](StepFacts facts) { return Slovak().Step(facts); };
    EXPECT_EQ(step({JoinFacts{"KL", {"K", "L"}, {JoinPlane::Kind::Face, "ABFE", ""}}, {'A'}, {}}),
              "KL; K, L ležia v rovine steny ABFE. Priamka prechádza vrcholom A kocky.");
    EXPECT_EQ(
        step({JoinFacts{"XY", {"X", "Y"}, {JoinPlane::Kind::Auxiliary, "α", "XYHX'"}}, {}, {}}),
        "XY; X, Y ležia v pomocnej rovine α = XYHX'.");
    // A join with empty braces for its plane is told as lying in the plane of the section; two
    // vertices turn vrcholom into vrcholmi.
    EXPECT_EQ(step({JoinFacts{"KM", {"K", "M"}, {}}, {'B', 'H'}, {}}),
              "KM; K, M ležia v rovine rezu. Priamka prechádza vrcholmi B a H kocky.");
    ParallelFacts opposite{"q", "YM", "X", ParallelBecause::OppositeFaces, "ABCD", "EFGH"};
    EXPECT_EQ(step({opposite, {}, {}}), "q; q ∥ YM, X ∈ q – steny EFGH a ABCD sú rovnobežné.");
    opposite.oppositeFace.clear();
    EXPECT_EQ(step({opposite, {}, {}}), "q; q ∥ YM, X ∈ q – protiľahlé steny sú rovnobežné.");
    ParallelFacts foot{"p", "AB", "X", ParallelBecause::Foot, "BCGF"};
    foot.footFaces = {"ADHE"};
    foot.alongEdge = true;
    EXPECT_EQ(step({foot, {}, {}}),
              "p; p ∥ AB, X ∈ p – bod X premietneme do roviny steny ADHE v smere hrany AB.");
    // With no plane named, the sentence says that X lies in no face's plane; alongEdge decides
    // between hrany AB and priamky AB.
    foot.plane.clear();
    foot.alongEdge = false;
    EXPECT_EQ(step({foot, {}, {}}), "p; p ∥ AB, X ∈ p – bod X neleží v rovine žiadnej steny, "
                                    "premietneme ho do roviny steny ADHE v smere priamky AB.");
    // A line named by two points gets the ↔ sign; a line with a name of its own, such as p in the
    // next step, does not.
    EXPECT_EQ(step({MeetFacts{"M", {"ZP", "EH"}, false, MeetFacts::Kind::OnEdge, "EH"}, {}, {}}),
              "M; M = ↔ZP ∩ ↔EH – vrchol rezu na hrane EH.");
    EXPECT_EQ(step({MeetFacts{"P", {"XY", "p"}, false, MeetFacts::Kind::Beyond, "BC", "C"},
                    {},
                    std::array<std::string, 3>{"P", "C", "CD"}}),
              "P; P = ↔XY ∩ p – pomocný bod na predĺžení hrany BC za vrcholom C, mimo kocky. "
              "Body P a C ležia na priamke CD, tá leží v rovine rezu.");
    // The flag is true because the second name is a plane, so ADHE gets no ↔. Two faces make the
    // closing words plural.
    EXPECT_EQ(
        step(
            {MeetFacts{"X'", {"p", "ADHE"}, true, MeetFacts::Kind::Foot, "X", "", {"ADHE", "ABCD"}},
             {},
             {}}),
        "X'; X' = p ∩ ADHE – priemet bodu X do rovín stien ADHE a ABCD.");
    // A step on a cuboid names the cuboid where the cube's names the cube.
    const auto onCuboid = [&step](StepFacts facts) {
        facts.solid = solid::SolidKind::Cuboid;
        return step(std::move(facts));
    };
    EXPECT_EQ(onCuboid({JoinFacts{"KM", {"K", "M"}, {}}, {'B', 'H'}, {}}),
              "KM; K, M ležia v rovine rezu. Priamka prechádza vrcholmi B a H kvádra.");
    EXPECT_EQ(
        onCuboid({MeetFacts{"P", {"XY", "p"}, false, MeetFacts::Kind::Beyond, "BC", "C"}, {}, {}}),
        "P; P = ↔XY ∩ p – pomocný bod na predĺžení hrany BC za vrcholom C, mimo kvádra.");
    // The kind is called CubeVertex for a cuboid too; the noun in the sentence comes from the
    // solid.
    EXPECT_EQ(
        onCuboid({MeetFacts{"B", {"KL", "BF"}, false, MeetFacts::Kind::CubeVertex, "B"}, {}, {}}),
        "B; B = ↔KL ∩ ↔BF – rovina rezu prechádza vrcholom B kvádra.");
}

TEST(Words, TitleNamesTheSolidCut) {
    EXPECT_EQ(Slovak().Title(solid::SolidKind::Cube), "Rez kocky");
    EXPECT_EQ(Slovak().Title(solid::SolidKind::Cuboid), "Rez kvádra");
}

TEST(Words, ConcludeWithTheSectionAndItsDashedSides) {
    using construction::PolygonConclusion;
    const Shape hexagon{ShapeKind::Hexagon, {}, {}, true};
    EXPECT_EQ(Slovak().Conclusion(PolygonConclusion{hexagon, "KXLYMZ", {}, {}}),
              "Rez je pravidelný šesťuholník KXLYMZ. Všetky strany rezu sú viditeľné.");
    // The dashed sides and their hidden faces come as two lists. One side takes the singular leží
    // and ju; two sides, as in the next case, take ležia and ich.
    EXPECT_EQ(Slovak().Conclusion(PolygonConclusion{hexagon, "KXLYMZ", {"KX"}, {"ABCD"}}),
              "Rez je pravidelný šesťuholník KXLYMZ. Strana KX leží v neviditeľnej stene ABCD, "
              "rysujeme ju čiarkovane.");
    EXPECT_EQ(Slovak().Conclusion(
                  PolygonConclusion{std::nullopt, "KLMN", {"KL", "MN"}, {"ABCD", "ADHE"}}),
              "Rez je mnohouholník KLMN. Strany KL a MN ležia v neviditeľných stenách ABCD a "
              "ADHE, rysujeme ich čiarkovane.");
    // When the plane holds a whole face, the points' names and that face are enough: there is no
    // shape to name and no side to dash.
    EXPECT_EQ(Slovak().Conclusion(construction::FaceConclusion{{"K", "L", "M"}, "ABCD"}),
              "Rovina KLM obsahuje stenu ABCD: rezom je táto stena; konštrukcia nie je potrebná.");
    EXPECT_EQ(Slovak().ConstructionHeading(), "Postup konštrukcie:");
}

} // namespace
} // namespace plandor::words
