/*
 * Checks the six hexagon nodes that PlanePatchNodes computes from three points and a factor k. A
 * table of cases runs through one parameterised test that compares the whole node array. The
 * separate tests then cover a symmetry in k, points on one line, and the rounding and range of
 * large inputs.
 */
#include "scene/PlanePatch.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plandor {
namespace {

using Points = std::array<Vec3f, 3>;
using Nodes = std::array<Vec3f, 6>;

const Points kRightTriangle{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};

// The expected nodes come in pairs, two for each point. For points A, B, C the first is A + k(A -
// B) and the second A + k(A - C): with k = 5 in the right triangle they are (-5, 0, 0) and (0, -5,
// 0).
struct PatchCase : NamedCase {
    Points points;
    std::int32_t k;
    Nodes expected;
};

class PlanePatchNodesTest : public testing::TestWithParam<PatchCase> {};

TEST_P(PlanePatchNodesTest, GivesTheHexagonsCorners) {
    EXPECT_EQ(PlanePatchNodes(GetParam().points, GetParam().k), GetParam().expected);
}

// No two of these points share a coordinate, so a swapped corner or axis changes the result.
const Vec3f P1{1, 2, 3}, P2{-4, 5, 6}, P3{7, -8, 9};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanePatchNodesTest,
    testing::Values(
        PatchCase{"RightTriangleK1",
                  kRightTriangle,
                  1,
                  {{{-1, 0, 0}, {0, -1, 0}, {2, -1, 0}, {2, 0, 0}, {0, 2, 0}, {-1, 2, 0}}}},
        PatchCase{"RightTriangleK5",
                  kRightTriangle,
                  5,
                  {{{-5, 0, 0}, {0, -5, 0}, {6, -5, 0}, {6, 0, 0}, {0, 6, 0}, {-5, 6, 0}}}},
        PatchCase{"KZeroDoublesTheCorners", {{P1, P2, P3}}, 0, {{P1, P1, P2, P2, P3, P3}}},
        PatchCase{"KMinusOneShiftsTheCorners", {{P1, P2, P3}}, -1, {{P2, P3, P3, P1, P1, P2}}},
        PatchCase{"CoincidentPointsStayOnePoint", {{P1, P1, P1}}, 7, {{P1, P1, P1, P1, P1, P1}}}),
    CaseName());

// Node 0 for -1 - k is A - (1 + k)(A - B) = B + k(B - A), which is node 3 for k.
TEST(PlanePatch, KAndMinusOneMinusKGiveTheSameHexagonShiftedByThree) {
    const Points points{{{3, -1, 2}, {-2, 4, 0}, {5, 5, -5}}};
    for (const std::int32_t k : {0, 1, 5, 17, -3, 1000}) {
        const Nodes a = PlanePatchNodes(points, k);
        const Nodes b = PlanePatchNodes(points, -1 - k);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(a[i], b[(i + 3) % 6]) << "k = " << k << ", node " << i;
    }
}

TEST(PlanePatch, CollinearPointsPutEveryNodeOnTheirLine) {
    const Points points{{{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}};
    for (const Vec3f& node : PlanePatchNodes(points, 5)) {
        // Exact comparison works because small whole inputs give whole nodes, such as -5 for node
        // 0.
        EXPECT_EQ(node.x, node.y);
        EXPECT_EQ(node.y, node.z);
    }
}

TEST(PlanePatch, RoundsOnlyTheFinalResultToSingles) {
    // k = 2^24 + 1 is no single: single arithmetic would give 2^24, extended gives 2^24 + 2.
    const Points points{{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    EXPECT_EQ(PlanePatchNodes(points, 16777217)[0].x, 16777218.0f);
    // The largest inputs stay finite: 2^31 * 2^32 is far below the single range.
    const Points huge{{{2147483647.0f, 0, 0}, {-2147483648.0f, 0, 0}, {0, 0, 0}}};
    for (const Vec3f& node : PlanePatchNodes(huge, 2147483647))
        EXPECT_TRUE(std::isfinite(node.x));
}

} // namespace
} // namespace plandor
