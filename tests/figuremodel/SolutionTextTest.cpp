#include "figuremodel/SolutionText.h"
#include "solid/Box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace plandor::figure {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

const section::Problem kHexagon{{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, section::SharedCube(4)};

TEST(SolutionText, StatesTheTaskWithTheCubeAndThePoints) {
    EXPECT_THAT(TaskLines(kHexagon),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
                            "Kocka ABCDEFGH má hranu dĺžky 4 a stred v začiatku sústavy "
                            "súradníc: A[−2; −2; 2], G[2; 2; −2].",
                            "X[2; −2; 0],   Y[0; 2; −2],   Z[−2; 0; 2]."));
}

TEST(SolutionText, GivesTheCubeOfAnOddSizeInFractions) {
    EXPECT_EQ(TaskLines({kHexagon.points, section::SharedCube(-3)})[1],
              "Kocka ABCDEFGH má hranu dĺžky 3 a stred v začiatku sústavy "
              "súradníc: A[−3/2; −3/2; 3/2], G[3/2; 3/2; −3/2].");
}

// On the cube of edge a the coordinates are its multiples.
TEST(SolutionText, GivesTheCubeOfALetteredEdgeInItsMultiples) {
    section::Problem problem{kHexagon.points, section::SharedCube(1), {"X", "Y", "Z"}, {}, "b"};
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
                            "Kocka ABCDEFGH s hranou b má stred v začiatku sústavy "
                            "súradníc: A[−b/2; −b/2; b/2], G[b/2; b/2; −b/2].",
                            "X[2b; −2b; 0],   Y[0; 2b; −2b],   Z[−2b; 0; 2b]."));
    problem.places = {"AE", "BF:1:2", "GH"};
    EXPECT_EQ(TaskLines(problem).back(), "Hrana kocky má dĺžku b.");
}

// From A the cube's B, D and E show the axes; with edge 4 the hexagon's X[2; −2; 0] is
// [4; 2; 0] from A, and its vertex on AB, [0; −2; 2], is [2; 0; 0].
TEST(SolutionText, WritesCoordinatesFromA) {
    section::Problem problem = kHexagon;
    problem.origin = section::Origin::VertexA;
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
                            "Kocka ABCDEFGH má hranu dĺžky 4 a vrchol A v začiatku sústavy "
                            "súradníc: A[0; 0; 0], B[4; 0; 0], D[0; 4; 0], E[0; 0; 4].",
                            "X[4; 2; 0],   Y[2; 4; 4],   Z[0; 0; 2]."));
    EXPECT_THAT(SolutionLines(answer::Solve(problem)), Contains("K[2; 0; 0] – na hrane AB, "
                                                                "|AK| : |KB| = 1 : 1"));
    problem.places = {"AE", "BF:1:2", "GH"};
    EXPECT_EQ(TaskLines(problem).back(), "Kocka má vrchol A v začiatku sústavy súradníc: "
                                         "A[0; 0; 0], B[4; 0; 0], D[0; 4; 0], E[0; 0; 4].");
}

TEST(SolutionText, NamesThePointsAsTheTaskDoes) {
    const section::Problem named{kHexagon.points, section::SharedCube(4), {"K", "L", "M"}};
    EXPECT_EQ(TaskLines(named).front(), "Zostrojte rez kocky ABCDEFGH rovinou KLM.");
    EXPECT_EQ(TaskLines(named).back(), "K[2; −2; 0],   L[0; 2; −2],   M[−2; 0; 2].");
}

// A task given by places reads as the textbook's; the cube's coordinates come only for a point
// given by its own.
TEST(SolutionText, StatesATaskGivenByPlacesAsATextbookDoes) {
    section::Problem problem{
        kHexagon.points, section::SharedCube(6), {"K", "L", "M"}, {"AE", "BF:1:2", "GH"}};
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AE; "
                            "L leží na hrane BF, |BL| : |LF| = 1 : 2; M je stred hrany GH.",
                            "Hrana kocky má dĺžku 6."));
    problem.places[2] = "[0;-1;1/2]";
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AE; "
                            "L leží na hrane BF, |BL| : |LF| = 1 : 2; M[0; −1; 1/2].",
                            "Hrana kocky má dĺžku 6.",
                            "Kocka má stred v začiatku sústavy súradníc: A[−3; −3; 3], "
                            "G[3; 3; −3]."));
}

// A cuboid's task names the cuboid and gives its three edges where the cube's gives its one.
TEST(SolutionText, StatesATaskOnACuboidWithItsEdges) {
    const auto box = std::make_shared<const solid::Solid>(solid::Cuboid(6, 4, 3));
    section::Problem problem{kHexagon.points, box, {"K", "L", "M"}, {"AE", "BF:1:2", "GH"}};
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kvádra ABCDEFGH rovinou KLM, kde K je stred hrany AE; "
                            "L leží na hrane BF, |BL| : |LF| = 1 : 2; M je stred hrany GH.",
                            "Hrany kvádra majú dĺžky |AB| = 6, |AD| = 4, |AE| = 3."));
    problem.places = {};
    problem.points = {{{3, 0, 2}, {0, {3, 2}, -2}, {-3, {-1, 2}, 0}}};
    EXPECT_THAT(TaskLines(problem),
                ElementsAre("Zostrojte rez kvádra ABCDEFGH rovinou KLM.",
                            "Kváder ABCDEFGH má hrany |AB| = 6, |AD| = 4, |AE| = 3 a stred v "
                            "začiatku sústavy súradníc: A[−3; −3/2; 2], G[3; 3/2; −2].",
                            "K[3; 0; 2],   L[0; 3/2; −2],   M[−3; −1/2; 0]."));
}

TEST(SolutionText, ListsTheVerticesAndSidesWhereTheyLieAndTheArea) {
    const answer::Answer answer = answer::Solve(kHexagon);
    const std::vector<std::string> lines = SolutionLines(answer);
    ASSERT_EQ(lines.size(), 1U + 6U + 2U);
    EXPECT_EQ(lines.front(), "Rezom je pravidelný šesťuholník.");
    EXPECT_THAT(lines, Contains("X[2; −2; 0] – na hrane BC, |BX| : |XC| = 1 : 1"));
    EXPECT_THAT(lines, Contains("Z[−2; 0; 2] – na hrane AE, |AZ| : |ZE| = 1 : 1"));
    EXPECT_EQ(lines[7], "Strany rezu: KX v stene ABCD, XL v stene BCGF, LY v stene CDHG, YM v "
                        "stene EFGH, MZ v stene ADHE, ZK v stene ABFE.");
    EXPECT_EQ(lines.back(), "Obsah rezu: S = 12√3 ≈ 20,7846.");
}

struct PlaceCase {
    const char* name;
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
    const char* vertex;
};

// A cube vertex keeps its letter, even where a defining point lies; at cube size 0 every vertex
// is at the one point.
const PlaceCase kPlaceCases[] = {
    {"CubeVertex", {{{2, 2, 2}, {3, 2, 1}, {2, 3, 1}}}, 4, "F[2; 2; 2] – vrchol kocky"},
    {"CubeOfSizeZero", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0, "X[0; 0; 0] – všetky vrcholy kocky"},
};

class SolutionPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SolutionPlace, SaysWhereTheOnlyVertexLies) {
    const PlaceCase& c = GetParam();
    const answer::Answer answer = answer::Solve({c.points, section::SharedCube(c.cubeSize)});
    EXPECT_THAT(SolutionLines(answer), ElementsAre(answer.message, c.vertex));
}

INSTANTIATE_TEST_SUITE_P(NamedCases, SolutionPlace, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plandor::figure
