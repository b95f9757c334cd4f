// The construction's lines as the text answer prints them, written out by hand.

#include "answer/ConstructionText.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

namespace plandor::answer {
namespace {

struct LinesCase {
    const char* name;
    section::Problem problem;
    std::vector<std::string> steps;
    const char* conclusion;
};

// Tasks on the cube of edge 12: A = [-6; -6; 6], ABCD at y = -6, ABFE at z = 6.
const LinesCase kLinesCases[] = {
    {"PentagonThroughAnAuxiliaryPoint",
     // Midpoints of AB and AD, and Z on CG with |CZ| : |ZG| = 2 : 1.
     {{{{0, -6, 6}, {-6, -6, 0}, {6, 2, -6}}}, 12},
     {"1. XY; X, Y ležia v rovine steny ABCD.",
      "2. P; P = XY ∩ BC – pomocný bod, leží aj v rovine steny BCGF.",
      "3. ZP; Z, P ležia v rovine steny BCGF.", "4. L; L = ZP ∩ BF – vrchol rezu na hrane BF.",
      "5. XL; X, L ležia v rovine steny ABFE.",
      "6. p; p ∥ XL, Z ∈ p – steny ABFE a CDHG sú rovnobežné.",
      "7. K; K = p ∩ DH – vrchol rezu na hrane DH.", "8. YK; Y, K ležia v rovine steny ADHE."},
     "Rez je päťuholník XYKZL."},
    {"HexagonThroughMidpoints",
     // Midpoints of AB, BC and GH.
     {{{{0, -6, 6}, {6, -6, 0}, {0, 6, -6}}}, 12},
     {"1. XY; X, Y ležia v rovine steny ABCD.",
      "2. p; p ∥ XY, Z ∈ p – steny ABCD a EFGH sú rovnobežné.",
      "3. L; L = p ∩ EH – vrchol rezu na hrane EH.",
      "4. P; P = XY ∩ CD – pomocný bod, leží aj v rovine steny CDHG.",
      "5. ZP; Z, P ležia v rovine steny CDHG.", "6. K; K = ZP ∩ CG – vrchol rezu na hrane CG.",
      "7. YK; Y, K ležia v rovine steny BCGF.",
      "8. q; q ∥ ZP, X ∈ q – steny CDHG a ABFE sú rovnobežné.",
      "9. M; M = q ∩ AE – vrchol rezu na hrane AE.", "10. LM; L, M ležia v rovine steny ADHE."},
     "Rez je pravidelný šesťuholník XYKZLM."},
    {"AuxiliaryPlaneThroughFeet",
     // X in ABFE, Y in BCGF, Z in EFGH: no two share a face's plane.
     {{{{-3, -2, 6}, {6, 3, 0}, {-2, 6, -3}}}, 12},
     {"1. p; p ∥ AE, X ∈ p – bod X premietneme do roviny steny EFGH v smere hrany AE.",
      "2. X'; X' = p ∩ EF – priemet bodu X do roviny steny EFGH.",
      "3. q; q ∥ BF, Y ∈ q – bod Y premietneme do roviny steny EFGH v smere hrany BF.",
      "4. Y'; Y' = q ∩ FG – priemet bodu Y do roviny steny EFGH.",
      "5. XY; X, Y ležia v pomocnej rovine α = XYY'X'.",
      "6. X'Y'; X', Y' ležia v pomocnej rovine α = XYY'X'.",
      "7. P; P = XY ∩ X'Y' – pomocný bod, leží aj v rovine steny EFGH.",
      "8. ZP; Z, P ležia v rovine steny EFGH.", "9. M; M = ZP ∩ FG – vrchol rezu na hrane FG.",
      "10. N; N = ZP ∩ EH – vrchol rezu na hrane EH.", "11. YM; Y, M ležia v rovine steny BCGF.",
      "12. L; L = YM ∩ BF – vrchol rezu na hrane BF.", "13. XL; X, L ležia v rovine steny ABFE.",
      "14. K; K = XL ∩ AE – vrchol rezu na hrane AE.", "15. NK; N, K ležia v rovine steny ADHE."},
     "Rez je lichobežník KLMN."},
    {"LineParallelToAFacePlane",
     // X and Y in ABFE at one height, Z beyond the cube below ADHE.
     {{{{8, 16, 6}, {-8, 16, 6}, {-13, -6, -14}}}, 12},
     {"1. XY; X, Y ležia v rovine steny ABFE.",
      "2. p; p ∥ XY, Z ∈ p – priamka XY je rovnobežná s rovinou steny ABCD.",
      "3. P; P = p ∩ BC – pomocný bod, leží aj v rovine steny BCGF.",
      "4. Q; Q = XY ∩ BF – pomocný bod, leží aj v rovine steny BCGF.",
      "5. PQ; P, Q ležia v rovine steny BCGF.", "6. L; L = PQ ∩ FG – vrchol rezu na hrane FG.",
      "7. K; K = PQ ∩ CG – vrchol rezu na hrane CG.",
      "8. q; q ∥ p, L ∈ q – steny ABCD a EFGH sú rovnobežné.",
      "9. M; M = q ∩ EH – vrchol rezu na hrane EH.",
      "10. r; r ∥ XY, K ∈ r – steny ABFE a CDHG sú rovnobežné.",
      "11. N; N = r ∩ DH – vrchol rezu na hrane DH.", "12. MN; M, N ležia v rovine steny ADHE."},
     "Rez je obdĺžnik KLMN."},
    {"PlaneParallelToTwoFaces",
     // All three at x = 4: in ABCD, in CDHG and beyond E's height in ABFE's plane.
     {{{{4, -6, 3}, {4, -2, -6}, {4, 15, 6}}}, 12},
     {"1. p; p ∥ BC, X ∈ p – rovina rezu je rovnobežná s hranou BC.",
      "2. K; K = p ∩ AB – vrchol rezu na hrane AB.", "3. L; L = p ∩ CD – vrchol rezu na hrane CD.",
      "4. ZK; Z, K ležia v rovine steny ABFE.", "5. N; N = ZK ∩ EF – vrchol rezu na hrane EF.",
      "6. YL; Y, L ležia v rovine steny CDHG.", "7. M; M = YL ∩ GH – vrchol rezu na hrane GH.",
      "8. NM; N, M ležia v rovine steny EFGH."},
     "Rez je štvorec KLMN."},
    {"PlaneHoldingAFace",
     {{{{-6, -6, 6}, {6, -6, 6}, {6, -6, -6}}}, 12},
     {},
     "Rovina XYZ obsahuje stenu ABCD: rezom je táto stena; konštrukcia nie je potrebná."},
    {"PointInsideTheCube",
     {{{{1, 2, 3}, {0, -6, 6}, {0, 6, -6}}}, 12},
     {},
     "Bod X neleží v rovine žiadnej steny kocky, konštrukcia sa nedá zostrojiť."},
    {"PlaneTouchingAVertex",
     {{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, 4},
     {},
     "Rovina má s kockou spoločný iba vrchol F, konštrukcia sa nedá zostrojiť."},
};

class ConstructionLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ConstructionLines, SayWhatIsDrawnAndWhy) {
    const LinesCase& c = GetParam();
    const Answer answer = Solve(c.problem);
    EXPECT_EQ(ConstructionStepLines(answer), c.steps);
    EXPECT_EQ(ConstructionConclusion(answer), c.conclusion);
}

INSTANTIATE_TEST_SUITE_P(Answer, ConstructionLines, testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random points in the cube's face planes, inside and outside the faces: every step names its
// face planes, the edge of a section's vertex and the face plane an auxiliary point lies in too.
TEST(ConstructionLines, NameEveryPlaneAndEdgeOnRandomTasks) {
    const std::regex line(
        R"(\d+\. ([A-Z]'*[A-Z]?'*|[p-z]); )"
        R"((([A-Z]'*), ([A-Z]'*) ležia v (rovine steny [A-H]{4}|pomocnej rovine (α|β|γ|δ) = \S+)\.)"
        R"(|\1 ∥ \S+, [A-Z]'* ∈ \1 – (steny [A-H]{4} a [A-H]{4} sú rovnobežné)"
        R"(|priamka \S+ je rovnobežná s rovinou steny [A-H]{4})"
        R"(|rovina rezu je rovnobežná s hranou [A-H]{2})"
        R"(|bod [A-Z] premietneme do roviny steny [A-H]{4} v smere hrany [A-H]{2})\.)"
        R"(|\1 = \S+ ∩ \S+ – (vrchol rezu na hrane [A-H]{2})"
        R"(|rovina rezu prechádza vrcholom [A-H] kocky)"
        R"(|priemet bodu [A-Z] do roviny steny [A-H]{4})"
        R"(|pomocný bod, leží aj v (rovine steny [A-H]{4}|rovinách stien [A-H]{4} a [A-H]{4}))\.))");
    std::mt19937 random(21);
    std::uniform_int_distribution<int> coordinate(-10, 10), axis(0, 2), side(0, 1);
    int constructed = 0;
    for (int task = 0; task < 400; ++task) {
        section::Problem problem;
        problem.cubeSize = 12;
        for (section::Point& p : problem.points) {
            int c[3] = {coordinate(random), coordinate(random), coordinate(random)};
            c[axis(random)] = side(random) == 0 ? -6 : 6;
            p = {c[0], c[1], c[2]};
        }
        const Answer answer = Solve(problem);
        for (const std::string& text : ConstructionStepLines(answer))
            EXPECT_TRUE(std::regex_match(text, line)) << text;
        constructed += ConstructionStepLines(answer).empty() ? 0 : 1;
    }
    EXPECT_GT(constructed, 200);
}

} // namespace
} // namespace plandor::answer
