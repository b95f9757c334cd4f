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
     {{{{0, -6, 6}, {-6, -6, 0}, {6, 2, -6}}}, section::SharedCube(12)},
     {"1. XY; X, Y ležia v rovine steny ABCD.",
      "2. P; P = ↔XY ∩ ↔BC – pomocný bod na predĺžení hrany BC za vrcholom B, mimo kocky.",
      "3. ZP; Z, P ležia v rovine steny BCGF.", "4. L; L = ↔ZP ∩ ↔BF – vrchol rezu na hrane BF.",
      "5. XL; X, L ležia v rovine steny ABFE.",
      "6. p; p ∥ ZP, Y ∈ p – steny BCGF a ADHE sú rovnobežné.",
      "7. K; K = p ∩ ↔DH – vrchol rezu na hrane DH.", "8. ZK; Z, K ležia v rovine steny CDHG."},
     "Rez je päťuholník XYKZL. Strany XY, YK a KZ ležia v neviditeľných stenách ABCD, ADHE a CDHG, "
     "rysujeme ich čiarkovane."},
    {"HexagonThroughMidpoints",
     // Midpoints of AB, BC and GH.
     {{{{0, -6, 6}, {6, -6, 0}, {0, 6, -6}}}, section::SharedCube(12)},
     {"1. XY; X, Y ležia v rovine steny ABCD.",
      "2. p; p ∥ XY, Z ∈ p – steny ABCD a EFGH sú rovnobežné.",
      "3. L; L = p ∩ ↔EH – vrchol rezu na hrane EH.", "4. YL; Y, L ležia v rovine rezu.",
      "5. q; q ∥ YL, X ∈ q – priamka YL je rovnobežná s rovinou steny ABFE.",
      "6. M; M = q ∩ ↔AE – vrchol rezu na hrane AE.", "7. LM; L, M ležia v rovine steny ADHE.",
      "8. r; r ∥ q, Z ∈ r – steny ABFE a CDHG sú rovnobežné.",
      "9. K; K = r ∩ ↔CG – vrchol rezu na hrane CG.", "10. YK; Y, K ležia v rovine steny BCGF."},
     "Rez je pravidelný šesťuholník XYKZLM. Strany XY, KZ a LM ležia v neviditeľných stenách ABCD, "
     "CDHG a ADHE, rysujeme ich čiarkovane."},
    {"AuxiliaryPlaneThroughFeet",
     // X in ABFE, Y in BCGF, Z in EFGH: no two share a face's plane.
     {{{{-3, -2, 6}, {6, 3, 0}, {-2, 6, -3}}}, section::SharedCube(12)},
     {"1. p; p ∥ AE, X ∈ p – bod X premietneme do roviny steny EFGH v smere hrany AE.",
      "2. X'; X' = p ∩ ↔EF – priemet bodu X do roviny steny EFGH.",
      "3. q; q ∥ BF, Y ∈ q – bod Y premietneme do roviny steny EFGH v smere hrany BF.",
      "4. Y'; Y' = q ∩ ↔FG – priemet bodu Y do roviny steny EFGH.",
      "5. XY; X, Y ležia v pomocnej rovine α = XYY'X'.",
      "6. X'Y'; X', Y' ležia v pomocnej rovine α = XYY'X'.",
      "7. P; P = ↔XY ∩ ↔X'Y' – pomocný bod, leží aj v rovine steny EFGH.",
      "8. ZP; Z, P ležia v rovine steny EFGH.", "9. M; M = ↔ZP ∩ ↔FG – vrchol rezu na hrane FG.",
      "10. N; N = ↔ZP ∩ ↔EH – vrchol rezu na hrane EH.", "11. YM; Y, M ležia v rovine steny BCGF.",
      "12. L; L = ↔YM ∩ ↔BF – vrchol rezu na hrane BF.", "13. XL; X, L ležia v rovine steny ABFE.",
      "14. K; K = ↔XL ∩ ↔AE – vrchol rezu na hrane AE.", "15. KN; K, N ležia v rovine steny ADHE."},
     "Rez je lichobežník KLMN. Strana NK leží v neviditeľnej stene ADHE, rysujeme ju čiarkovane."},
    {"LineParallelToAFacePlane",
     // X and Y in ABFE at one height, Z beyond the cube below ADHE.
     {{{{8, 16, 6}, {-8, 16, 6}, {-13, -6, -14}}}, section::SharedCube(12)},
     {"1. XY; X, Y ležia v rovine steny ABFE.",
      "2. P; P = ↔XY ∩ ↔AE – pomocný bod na predĺžení hrany AE za vrcholom E, mimo kocky.",
      "3. p; p ∥ XY, Z ∈ p – priamka XY je rovnobežná s rovinou steny ABCD.",
      "4. Q; Q = p ∩ ↔AD – pomocný bod na predĺžení hrany AD za vrcholom D, mimo kocky.",
      "5. PQ; P, Q ležia v rovine steny ADHE.", "6. M; M = ↔PQ ∩ ↔EH – vrchol rezu na hrane EH.",
      "7. N; N = ↔PQ ∩ ↔DH – vrchol rezu na hrane DH.",
      "8. q; q ∥ XY, N ∈ q – steny ABFE a CDHG sú rovnobežné.",
      "9. K; K = q ∩ ↔CG – vrchol rezu na hrane CG.",
      "10. r; r ∥ p, M ∈ r – steny ABCD a EFGH sú rovnobežné.",
      "11. L; L = r ∩ ↔FG – vrchol rezu na hrane FG.", "12. KL; K, L ležia v rovine steny BCGF."},
     "Rez je obdĺžnik KLMN. Strany MN a NK ležia v neviditeľných stenách ADHE a CDHG, rysujeme ich "
     "čiarkovane."},
    {"PlaneParallelToTwoFaces",
     // All three at x = 4: in ABCD, in CDHG and beyond E's height in ABFE's plane.
     {{{{4, -6, 3}, {4, -2, -6}, {4, 15, 6}}}, section::SharedCube(12)},
     {"1. p; p ∥ BC, X ∈ p – X, Y, Z sú rovnako vzdialené od roviny steny BCGF, rovina rezu je s "
      "ňou rovnobežná.",
      "2. K; K = p ∩ ↔AB – vrchol rezu na hrane AB.",
      "3. L; L = p ∩ ↔CD – vrchol rezu na hrane CD.", "4. YL; Y, L ležia v rovine steny CDHG.",
      "5. M; M = ↔YL ∩ ↔GH – vrchol rezu na hrane GH.", "6. ZK; Z, K ležia v rovine steny ABFE.",
      "7. N; N = ↔ZK ∩ ↔EF – vrchol rezu na hrane EF.", "8. MN; M, N ležia v rovine steny EFGH."},
     "Rez je štvorec KLMN. Strany KL a LM ležia v neviditeľných stenách ABCD a CDHG, rysujeme ich "
     "čiarkovane."},
    {"CentresOfThreeFacesAtF",
     // The centres of ABFE, BCGF and EFGH: the triangle BGE through the cube's vertices.
     {{{{0, 0, 6}, {6, 0, 0}, {0, 6, 0}}}, section::SharedCube(12)},
     {"1. XY; X, Y ležia v rovine rezu.",
      "2. p; p ∥ XY, Z ∈ p – priamka XY je rovnobežná s rovinou steny EFGH. Priamka prechádza "
      "vrcholmi E a G kocky.",
      "3. YG; Y, G ležia v rovine steny BCGF. Priamka prechádza vrcholom B kocky.",
      "4. XE; X, E ležia v rovine steny ABFE."},
     "Rez je rovnostranný trojuholník BGE. Všetky strany rezu sú viditeľné."},
    {"EdgeThroughTwoKnownPoints",
     // X at F, Y the cube's centre, Z inside: P lands on the line CD, which C already shows to
     // lie in the section's plane, and with it D.
     {{{{2, 2, 2}, {0, 0, 0}, {1, 0, 0}}}, section::SharedCube(4)},
     {"1. p; p ∥ BC, Z ∈ p – bod Z neleží v rovine žiadnej steny, premietneme ho do roviny steny "
      "CDHG v smere hrany BC.",
      "2. Z'; Z' = p ∩ CDHG – priemet bodu Z do roviny steny CDHG.",
      "3. FZ; F, Z ležia v pomocnej rovine α = FZZ'G.",
      "4. GZ'; G, Z' ležia v pomocnej rovine α = FZZ'G.",
      "5. P; P = ↔FZ ∩ ↔GZ' – pomocný bod, leží aj v rovinách stien ABCD a CDHG.",
      "6. YP; Y, P ležia v rovine rezu.",
      "7. q; q ∥ YP, F ∈ q – priamka YP je rovnobežná s rovinou steny BCGF. Priamka prechádza "
      "vrcholom C kocky. Body P a C ležia na priamke CD, tá leží v rovine rezu.",
      "8. r; r ∥ q, D ∈ r – steny BCGF a ADHE sú rovnobežné. Priamka prechádza vrcholom E kocky."},
     "Rez je obdĺžnik CFED. Strany ED a DC ležia v neviditeľných stenách ADHE, ABCD a CDHG, "
     "rysujeme ich čiarkovane."},
    {"PlaneHoldingAFace",
     {{{{-6, -6, 6}, {6, -6, 6}, {6, -6, -6}}}, section::SharedCube(12)},
     {},
     "Rovina XYZ obsahuje stenu ABCD: rezom je táto stena; konštrukcia nie je potrebná."},
    {"PointInsideTheCube",
     {{{{1, 2, 3}, {0, -6, 6}, {0, 6, -6}}}, section::SharedCube(12)},
     {"1. p; p ∥ AE, X ∈ p – bod X neleží v rovine žiadnej steny, premietneme ho do roviny steny "
      "EFGH v smere hrany AE.",
      "2. X'; X' = p ∩ EFGH – priemet bodu X do roviny steny EFGH.",
      "3. q; q ∥ AE, Y ∈ q – bod Y premietneme do roviny steny EFGH v smere hrany AE.",
      "4. Y'; Y' = q ∩ ↔EF – priemet bodu Y do roviny steny EFGH.",
      "5. XY; X, Y ležia v pomocnej rovine α = XYY'X'.",
      "6. X'Y'; X', Y' ležia v pomocnej rovine α = XYY'X'.",
      "7. P; P = ↔XY ∩ ↔X'Y' – pomocný bod, leží aj v rovine steny EFGH.",
      "8. ZP; Z, P ležia v rovine steny EFGH.", "9. L; L = ↔ZP ∩ ↔EF – vrchol rezu na hrane EF.",
      "10. YL; Y, L ležia v rovine steny ABFE.",
      "11. r; r ∥ ZP, Y ∈ r – steny EFGH a ABCD sú rovnobežné.",
      "12. K; K = r ∩ ↔CD – vrchol rezu na hrane CD.", "13. ZK; Z, K ležia v rovine steny CDHG."},
     "Rez je kosoštvorec YKZL. Strany YK a KZ ležia v neviditeľných stenách ABCD a CDHG, rysujeme "
     "ich čiarkovane."},
    {"PlaneTouchingAVertex",
     {{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, section::SharedCube(4)},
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
        R"(\d+\. ([A-Z]'*[A-Z]?'*|[p-z]); ([A-Z]'*, [A-Z]'* ležia v (rovine steny [A-H]{4}|)"
        R"(rovine rezu|pomocnej rovine (α|β|γ|δ) = \S+)\.( Priamka prechádza (vrcholom [A-H]|)"
        R"(vrcholmi [A-H](, [A-H])* a [A-H]) kocky\.)?|\1 ∥ \S+, [A-Z]'* ∈ \1 – (steny [A-H]{4} a [A-H]{4} sú rovnobežné|)"
        R"(priamka \S+ je rovnobežná s rovinou steny [A-H]{4}|[A-Z], [A-Z], [A-Z] sú rovnako vzdialené od roviny steny [A-H]{4}, rovina rezu je s ňou rovnobežná|)"
        R"(bod [A-Z] premietneme do roviny steny [A-H]{4} v smere hrany [A-H]{2})\.( Priamka prechádza (vrcholom [A-H]|)"
        R"(vrcholmi [A-H](, [A-H])* a [A-H]) kocky\.)?|\1 = (↔\S+|[p-z]) ∩ (↔\S+|[p-z]) – (vrchol rezu na hrane [A-H]{2}|)"
        R"(priemet bodu [A-Z] do roviny steny [A-H]{4}|pomocný bod na predĺžení hrany [A-H]{2} za vrcholom [A-H], mimo kocky|)"
        R"(pomocný bod, leží aj v (rovine steny [A-H]{4}|rovinách stien [A-H]{4} a [A-H]{4}))\.))"
        R"(( Body [A-Z]'* a [A-Z]'* ležia na priamke [A-H]{2}, tá leží v rovine rezu\.)?)");
    std::mt19937 random(21);
    std::uniform_int_distribution<int> coordinate(-10, 10), axis(0, 2), side(0, 1);
    int constructed = 0;
    for (int task = 0; task < 400; ++task) {
        section::Problem problem;
        problem.solid = section::SharedCube(12);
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
