/*
 * Checks the triangle strips that SphereStrips computes for a unit sphere, without any drawing.
 * Each strip spans one stack of latitude and alternates between a vertex on its upper edge and one
 * on its lower edge, going round by longitude. The tests pin down known points, the direction of
 * the normals, the winding, and the effect of the sphere's limits and counts.
 */
#include "render/SphereGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace plandor {
namespace {

void ExpectNear(Vec3f a, Vec3f b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-6f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6f) << what;
}

TEST(SphereGeometryTest, SixteenStripsOfThirtyFourVerticesFromPoleToPole) {
    const TGLSphere marker("GLSphere1");
    const auto strips = SphereStrips(marker);
    // By default 180° is split into 16 stacks of 11.25° and 360° into 16 slices of 22.5°. A strip
    // has 17 pairs, one more than the slices, because the last repeats the first to close it: 2 ×
    // 17 = 34.
    ASSERT_EQ(strips.size(), 16u);
    for (const auto& strip : strips)
        EXPECT_EQ(strip.size(), 34u);
    ExpectNear(strips.front()[0].point, {0, 1, 0}, "top pole");
    ExpectNear(strips.back()[1].point, {0, -1, 0}, "bottom pole");
    // Strip 8 starts on the equator (latitude 90 - 8 * 11.25) and goes down one stack.
    const float c = std::cos(22.5f * std::numbers::pi_v<float> / 180);
    const float s = std::sin(22.5f * std::numbers::pi_v<float> / 180);
    ExpectNear(strips[8][0].point, {0, 0, 1}, "equator at longitude 0");
    ExpectNear(strips[8][1].point,
               {0, -std::sin(11.25f * std::numbers::pi_v<float> / 180),
                std::cos(11.25f * std::numbers::pi_v<float> / 180)},
               "one stack below");
    ExpectNear(strips[8][2].point, {s, 0, c}, "second pair, longitude 22.5");
    ExpectNear(strips[8][32].point, strips[8][0].point, "the strip closes");
}

// With radius 1 and the centre at the origin, a point is its own outward unit normal.
TEST(SphereGeometryTest, NormalsAreThePointsOrTheirNegatives) {
    TGLSphere sphere("s");
    for (const auto& strip : SphereStrips(sphere))
        for (const SphereVertex& v : strip)
            ExpectNear(v.normal, v.point, "outside");
    sphere.NormalDirection = TNormalDirection::ndInside;
    for (const auto& strip : SphereStrips(sphere))
        for (const SphereVertex& v : strip)
            ExpectNear(v.normal, -v.point, "inside");
}

TEST(SphereGeometryTest, StripsWindCounterClockwiseSeenFromOutside) {
    const TGLSphere sphere("s");
    const auto strips = SphereStrips(sphere);
    // A strip away from the poles is used: in the first strip v0 and v2 are both the pole, so its
    // first triangle has no area and no direction.
    const auto& strip = strips[5];
    // The first triangle of a strip is (v0, v1, v2).
    const Vec3f turn = Cross(strip[1].point - strip[0].point, strip[2].point - strip[0].point);
    EXPECT_GT(Dot(turn, strip[0].point), 0);
}

TEST(SphereGeometryTest, LimitsAndCountsShapeTheStrips) {
    TGLSphere hemisphere("h");
    // Latitudes from 90° to 0° in 4 stacks and longitudes up to 180° in 8 slices make both steps
    // 22.5°. Each strip has 2 × (8 + 1) = 18 vertices, so index 17 is the lower vertex at
    // longitude 180°.
    hemisphere.Bottom = 0;
    hemisphere.Stacks = 4;
    hemisphere.Slices = 8;
    hemisphere.Stop = 180;
    const auto strips = SphereStrips(hemisphere);
    ASSERT_EQ(strips.size(), 4u);
    EXPECT_EQ(strips[0].size(), 18u);
    ExpectNear(strips[3][1].point, {0, 0, 1}, "ends on the equator");
    ExpectNear(strips[3][17].point, {0, 0, -1}, "stops at longitude 180");
}

} // namespace
} // namespace plandor
