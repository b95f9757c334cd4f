#include "figure/SolutionText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plandor::figure {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

const FigureRequest kHexagon{{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, 4, true, 300};

TEST(SolutionText, StatesTheTaskWithTheCubeAndThePoints) {
    EXPECT_THAT(TaskLines(kHexagon),
                ElementsAre("Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
                            "Kocka ABCDEFGH má hranu dĺžky 4 a stred v začiatku sústavy "
                            "súradníc: A = [−2; −2; 2], G = [2; 2; −2].",
                            "X = [2; −2; 0],   Y = [0; 2; −2],   Z = [−2; 0; 2]."));
}

TEST(SolutionText, GivesTheCubeOfAnOddSizeInFractions) {
    const FigureRequest request{kHexagon.points, -3, false, 300};
    EXPECT_EQ(TaskLines(request)[1], "Kocka ABCDEFGH má hranu dĺžky 3 a stred v začiatku sústavy "
                                     "súradníc: A = [−3/2; −3/2; 3/2], G = [3/2; 3/2; −3/2].");
}

TEST(SolutionText, ListsTheVerticesWhereTheyLieAndTheArea) {
    const section::Section section = section::ComputeSection(kHexagon.points, 4);
    const std::vector<std::string> lines = SolutionLines(section, kHexagon.points);
    ASSERT_EQ(lines.size(), 1U + 6U + 1U);
    EXPECT_EQ(lines.front(), section.message);
    EXPECT_THAT(lines, Contains("X = [2; −2; 0], X ∈ BC, |BX| : |XC| = 1 : 1"));
    EXPECT_THAT(lines, Contains("Z = [−2; 0; 2], Z ∈ AE, |AZ| : |ZE| = 1 : 1"));
    EXPECT_EQ(lines.back(), "Obsah rezu: S = 12√3 ≈ 20,7846.");
}

TEST(SolutionText, NamesACubeVertexOnlyByItsLetter) {
    const std::array<section::IntegerPoint, 3> throughF{{{2, 2, 2}, {3, 2, 1}, {2, 3, 1}}};
    const section::Section section = section::ComputeSection(throughF, 4);
    EXPECT_THAT(SolutionLines(section, throughF), ElementsAre(section.message, "F = [2; 2; 2]"));
}

} // namespace
} // namespace plandor::figure
