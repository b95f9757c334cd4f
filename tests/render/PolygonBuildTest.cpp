/*
 * Checks how an outline of nodes becomes the triangles of a top and a bottom face. PolygonNormal
 * takes a normal from the nodes, PolygonFaces pairs it with an outline for each side, and
 * BuildPolygon sends the tessellated faces to a sink. RecordingSink keeps both the raw commands
 * and the finished triangles, so tests can check the command order as well as the surface. The
 * cases in kCases run through three shared tests: the normal, the two outlines, and the area
 * covered. The remaining tests look at exact sequences, chosen parts, too few nodes and
 * tessellator errors.
 */
#include "render/PolygonBuild.h"
#include "scene/PlanePatch.h"
#include "support/PolygonRecording.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>

namespace plandor {

namespace {

// Empty parts stand for the defaults, which give both faces.
RecordingSink Built(const std::vector<Vec3f>& nodes, TPolygonParts parts = {}) {
    RecordingSink sink;
    BuildPolygon(nodes, parts, sink);
    return sink;
}

// Twice the signed area of the triangle as seen from the side `side` points to.
float SignedArea2(const std::array<Vec3f, 3>& t, Vec3f side) {
    // For (0,0,0), (1,0,0), (0,1,0) seen from kUp this gives 1, twice the area 0.5; from kDown it
    // gives -1. A side that is not of unit length scales the result, so with such a side just the
    // sign is meaningful.
    return Dot(Cross(t[1] - t[0], t[2] - t[0]), side);
}

// Whether p lies inside the outline projected on the xy plane, by the odd winding rule.
bool InsideOddWinding(const std::vector<Vec3f>& outline, float x, float y) {
    bool inside = false;
    // j trails i by one and starts at the last node, so the closing edge is counted too.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec3f a = outline[i], b = outline[j];
        // Counts the edges crossed by a ray from the point towards larger x. Comparing both ends
        // with the same strict > makes a node shared by two edges count consistently, and it skips
        // horizontal edges, for which the division would be by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Accepts either winding, so one check serves the top and the bottom face. The strict signs leave
// out points on an edge.
bool InsideTriangle(const std::array<Vec3f, 3>& t, float x, float y) {
    const auto side = [&](Vec3f a, Vec3f b) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    const float s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

// Over a grid of sample points (projected on xy), the triangles cover every point inside
// the outline exactly once and every point outside it not at all.
void ExpectCoversOddWindingRegion(const std::vector<std::array<Vec3f, 3>>& triangles,
                                  const std::vector<Vec3f>& outline) {
    float x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (const Vec3f& p : outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The 41 × 41 samples span the bounding box widened by 0.5 on each side. This puts some points
    // outside the outline, and it keeps the grid from shrinking to a line or a point when the
    // nodes are collinear or coincident.
    constexpr int kSteps = 41;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            // Offsets that keep the samples off the outlines of the cases below.
            const float x = x0 - 0.5f + (x1 - x0 + 1) * (static_cast<float>(i) + 0.3719f) / kSteps;
            const float y = y0 - 0.5f + (y1 - y0 + 1) * (static_cast<float>(j) + 0.6173f) / kSteps;
            const int covered = static_cast<int>(
                std::count_if(triangles.begin(), triangles.end(),
                              [&](const auto& t) { return InsideTriangle(t, x, y); }));
            const bool expected = InsideOddWinding(outline, x, y);
            // Comparing the count, not just whether a point is covered, also catches overlapping
            // triangles. The assertion leaves this function at the first wrong sample.
            ASSERT_EQ(covered, expected ? 1 : 0) << "at (" << x << ", " << y << ")";
        }
}

// Extends a right triangle of area 0.5 in the xy plane by the multiplier k, giving six nodes.
std::vector<Vec3f> Patch(std::int32_t k) {
    const std::array<Vec3f, 6> nodes = PlanePatchNodes({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, k);
    return {nodes.begin(), nodes.end()};
}

// The star polygon {7/3}: fourteen crossings, twice as many new vertices as nodes.
std::vector<Vec3f> Heptagram() {
    std::vector<Vec3f> nodes;
    for (int i = 0; i < 7; ++i) {
        // Each node lies 3/7 of a turn after the one before, starting at (0, 10). The outline
        // winds three times round the centre, so by the odd rule the centre is filled while the
        // regions wound twice stay empty.
        const double a = std::numbers::pi / 2 + 2 * std::numbers::pi * 3 * i / 7;
        nodes.push_back(
            {static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)), 0});
    }
    return nodes;
}

constexpr Vec3f kUp{0, 0, 1};
constexpr Vec3f kDown{0, 0, -1};

// An absent normal means that the first three nodes span no plane. topSeenFrom is needed even
// then, because the triangles' winding is still checked against it.
struct Case {
    const char* name;
    std::vector<Vec3f> nodes;
    std::optional<Vec3f> normal;
    // The side from which the top face runs counter-clockwise.
    Vec3f topSeenFrom;
};

// The first three nodes of BowTie turn clockwise, with a cross product of z = 2·0 - 2·2 = -4, so
// its normal points down. Its two lobes run in opposite directions, yet all triangles of a face
// have to wind the same way. Collinear and coincident outlines enclose no sample point, so there
// the coverage check demands that no triangle covers one.
const Case kCases[] = {
    {"Triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, kUp, kUp},
    {"ClockwiseSquare", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, kDown, kDown},
    {"OnlyTheFirstThreeNodesGiveTheNormal",
     {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 1, 0}},
     kUp,
     kUp},
    {"PatchAtMultiplier5", Patch(5), kUp, kUp},
    {"PatchAtMultiplier1", Patch(1), kUp, kUp},
    {"PatchAtMultiplierMinus6", Patch(-6), kUp, kUp},
    {"PatchAtMultiplier0", Patch(0), std::nullopt, kUp},
    {"PatchAtMultiplierMinus1", Patch(-1), std::nullopt, kUp},
    {"Collinear", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, std::nullopt, kUp},
    {"CollinearPatch", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {-3, -3, 0}}, std::nullopt, kUp},
    {"Coincident", {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}}, std::nullopt, kUp},
    {"AllAtTheOrigin", std::vector<Vec3f>(6), std::nullopt, kUp},
    {"Tilted",
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     Vec3f{1, 1, 1} * (1 / std::sqrt(3.0f)),
     Vec3f{1, 1, 1}},
    {"BowTie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, kDown, kDown},
    {"Heptagram", Heptagram(), kUp, kUp},
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PolygonBuildCase : public testing::TestWithParam<Case> {};

// The names become parts of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, PolygonBuildCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PolygonBuildCase, NormalComesFromTheFirstThreeNodes) {
    const std::optional<Vec3f> normal = PolygonNormal(GetParam().nodes);
    ASSERT_EQ(normal.has_value(), GetParam().normal.has_value());
    // The loop runs only when there is a normal, so neither optional is dereferenced while empty;
    // the assertion above has made them agree.
    for (int c = 0; normal && c < 3; ++c)
        EXPECT_FLOAT_EQ((*normal)[c], (*GetParam().normal)[c]) << c;
}

TEST_P(PolygonBuildCase, TopFeedsTheNodesInOrderAndBottomReversedWithTheNegatedNormal) {
    const std::vector<PolygonFace> faces = PolygonFaces(GetParam().nodes, {});
    const std::optional<Vec3f> normal = PolygonNormal(GetParam().nodes);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].outline, GetParam().nodes);
    EXPECT_EQ(faces[0].normal, normal);
    EXPECT_EQ(faces[1].outline,
              std::vector<Vec3f>(GetParam().nodes.rbegin(), GetParam().nodes.rend()));
    // Without a normal on top the bottom has none either, rather than a negated default.
    EXPECT_EQ(faces[1].normal, normal ? std::optional(-*normal) : std::nullopt);
}

TEST_P(PolygonBuildCase, EachFaceCoversTheOddWindingRegionCounterClockwiseFromItsSide) {
    const std::vector<PolygonFace> faces = PolygonFaces(GetParam().nodes, {});
    ASSERT_EQ(faces.size(), 2u);
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f == 0 ? "top" : "bottom");
        // The faces are tessellated one at a time: together they would cover each inner point
        // twice and fail the count of one.
        const RecordingSink sink = Tessellated(faces[static_cast<size_t>(f)]);
        const Vec3f side = f == 0 ? GetParam().topSeenFrom : -GetParam().topSeenFrom;
        // Zero is allowed, so triangles without area pass; a triangle wound the wrong way does
        // not.
        for (const auto& t : sink.triangles)
            EXPECT_GE(SignedArea2(t, side), 0) << t[0] << t[1] << t[2];
        ExpectCoversOddWindingRegion(sink.triangles, GetParam().nodes);
    }
}

TEST(PolygonBuild, TriangleEmitsNormalAndTopThenNegatedNormalAndBottom) {
    const RecordingSink sink = Built({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Each face takes six commands: a normal, a begin, three vertices and an end. The bottom face
    // therefore starts at index 6.
    ASSERT_EQ(sink.commands.size(), 12u);
    EXPECT_EQ(sink.commands[0], (Command{Command::Normal, kUp}));
    EXPECT_EQ(sink.commands[1].kind, Command::Begin);
    EXPECT_EQ(sink.commands[5].kind, Command::End);
    EXPECT_EQ(sink.commands[6], (Command{Command::Normal, kDown}));
    EXPECT_EQ(sink.commands[7].kind, Command::Begin);
    EXPECT_EQ(sink.commands[11].kind, Command::End);
    ASSERT_EQ(sink.triangles.size(), 2u);
    EXPECT_GT(SignedArea2(sink.triangles[0], kUp), 0);
    EXPECT_GT(SignedArea2(sink.triangles[1], kDown), 0);
}

TEST(PolygonBuild, PatchAtMultiplier0EmitsItsSurfaceWithoutANormalCommand) {
    const RecordingSink sink = Built(Patch(0));
    EXPECT_EQ(sink.Count(Command::Normal), 0);
    EXPECT_EQ(sink.Count(Command::Begin), 2);
    EXPECT_EQ(sink.Count(Command::End), 2);
    // There is no normal to say which way a triangle faces, so absolute areas are added; signed
    // ones from the two sides would cancel out.
    float area = 0;
    for (const auto& t : sink.triangles)
        area += std::abs(SignedArea2(t, kUp)) / 2;
    EXPECT_FLOAT_EQ(area, 1); // the triangle's 0.5, once on each side
}

// The two flags stand for top and bottom, in that order. With both off even the normals are left
// out.
TEST(PolygonBuild, PartsChooseTheFaces) {
    const std::vector<Vec3f> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const RecordingSink top = Built(triangle, {true, false});
    const RecordingSink bottom = Built(triangle, {false, true});
    ASSERT_EQ(top.triangles.size(), 1u);
    ASSERT_EQ(bottom.triangles.size(), 1u);
    EXPECT_EQ(top.commands.front(), (Command{Command::Normal, kUp}));
    EXPECT_EQ(bottom.commands.front(), (Command{Command::Normal, kDown}));
    EXPECT_TRUE(Built(triangle, {false, false}).commands.empty());
}

class FewNodes : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, FewNodes, testing::Values(0, 1, 2));

TEST_P(FewNodes, EmitNothing) {
    const std::vector<Vec3f> nodes{{0, 0, 0}, {1, 0, 0}};
    // The parameter is the number of leading nodes passed on, so 2 is the largest count that still
    // gives nothing.
    const RecordingSink sink = Built(std::vector<Vec3f>(nodes.begin(), nodes.begin() + GetParam()));
    EXPECT_TRUE(sink.commands.empty());
}

TEST(PolygonBuild, MoreNewVerticesThanNodesAreKept) {
    const std::vector<Vec3f> nodes = Heptagram();
    const RecordingSink sink = Tessellated({nodes, std::nullopt});
    std::vector<Vec3f> created;
    // A crossing is used by several triangles, so each new position is collected once. Exact
    // comparison is enough, since the same vertex comes back with identical coordinates.
    for (const Command& c : sink.commands)
        if (c.kind == Command::Vertex &&
            std::find(nodes.begin(), nodes.end(), c.value) == nodes.end() &&
            std::find(created.begin(), created.end(), c.value) == created.end())
            created.push_back(c.value);
    EXPECT_EQ(created.size(), 14u);
    // The nodes lie on a circle of radius 10 and their chords cross inside it, so a created vertex
    // at 10 or beyond would be misplaced.
    for (const Vec3f& v : created)
        EXPECT_LT(Length(v), 10) << v;
}

TEST(PolygonBuild, TessellatorErrorFailsTheBuildWithItsNumberAndText) {
    const float inf = std::numeric_limits<float>::infinity();
    RecordingSink sink;
    try {
        // The infinite coordinate is in the fourth node. The normal, taken from the first three,
        // is still finite and is sent before the tessellator fails, hence the one Normal command
        // counted below.
        BuildPolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {inf, 1, 0}}, {}, sink);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "100155: " + std::string(reinterpret_cast<const char*>(
                                   gluErrorString(GLU_TESS_COORD_TOO_LARGE))));
    }
    // The failing top face stops the build: no bottom face, and nothing left open.
    EXPECT_EQ(sink.Count(Command::Normal), 1);
    EXPECT_EQ(sink.Count(Command::Begin), sink.Count(Command::End));
}

TEST(PolygonBuild, ErrorTextIsNumberColonGluText) {
    EXPECT_EQ(TessellatorErrorText(GLU_OUT_OF_MEMORY), "100902: out of memory");
}

} // namespace
} // namespace plandor
