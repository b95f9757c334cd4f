#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLScene.h"
#include "support/NamedCase.h"

#include "support/CountingView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace plandor {
namespace {

// The camera as the program starts it: at (-8, 8, -8), focal length 50, looking at a cube at the
// origin.
struct CameraTest : testing::Test {
    TGLScene scene;
    TGLCamera* camera = nullptr;
    CountingView view;

    CameraTest() {
        scene.BeginLoading();
        SceneObject& target = scene.AddObject(std::make_unique<TGLCube>("GLCube1"));
        auto startUp = std::make_unique<TGLCamera>("GLCamera1");
        startUp->SetPosition({-8, 8, -8, 1});
        startUp->SetFocalLength(50);
        startUp->TargetObject = &target;
        camera = static_cast<TGLCamera*>(&scene.AddObject(std::move(startUp)));
        scene.EndLoading();
        camera->LocalMatrix(); // as the first frame does, so the next write notifies
        scene.AddView(view);
    }

    float PolarAngle() const {
        const Vec3f p = camera->Position().xyz();
        return std::acos(p.y / Length(p));
    }
};

constexpr float kStartDistance = 13.856406f; // 8 * sqrt(3)

TEST_F(CameraTest, FrustumAtTheDesignedViewSize) {
    const auto frustum = camera->ProjectionFrustum(985, 713);
    ASSERT_TRUE(frustum);
    EXPECT_DOUBLE_EQ(frustum->left, -0.5);
    EXPECT_DOUBLE_EQ(frustum->right, 0.5);
    EXPECT_NEAR(frustum->bottom, -0.361929, 1e-6);
    EXPECT_NEAR(frustum->top, 0.361929, 1e-6);
    EXPECT_NEAR(frustum->zNear, 0.383708, 1e-6);
    EXPECT_NEAR(frustum->zFar, 100.383708, 1e-6);
    // The near plane is rounded to single precision before the far plane is derived from it.
    EXPECT_EQ(frustum->zNear, static_cast<double>(static_cast<float>(frustum->zNear)));
    EXPECT_EQ(frustum->zFar, frustum->zNear + 100);
}

struct FieldOfViewCase : NamedCase {
    float focalLength;
    double zNear, horizontalDegrees, verticalDegrees;
};

struct FieldOfViewTest : CameraTest, testing::WithParamInterface<FieldOfViewCase> {};

TEST_P(FieldOfViewTest, FollowsTheFocalLength) {
    const FieldOfViewCase& c = GetParam();
    camera->SetFocalLength(c.focalLength);
    const auto frustum = camera->ProjectionFrustum(985, 713);
    ASSERT_TRUE(frustum);
    const auto degrees = [](double half, double zNear) {
        return 2 * std::atan(half / zNear) * 180 / std::numbers::pi;
    };
    EXPECT_NEAR(frustum->zNear, c.zNear, 1e-5 * c.zNear); // the expected values keep 5 digits
    EXPECT_NEAR(frustum->zFar, c.zNear + 100, 1e-4);
    EXPECT_NEAR(degrees(frustum->right, frustum->zNear), c.horizontalDegrees, 0.005);
    EXPECT_NEAR(degrees(frustum->top, frustum->zNear), c.verticalDegrees, 0.005);
}

INSTANTIATE_TEST_SUITE_P(FocalLengths, FieldOfViewTest,
                         testing::Values(FieldOfViewCase{"f1", 1, 0.0076742, 178.24, 177.57},
                                         FieldOfViewCase{"f10", 10, 0.076742, 162.55, 156.06},
                                         FieldOfViewCase{"f50", 50, 0.383708, 104.99, 86.65},
                                         FieldOfViewCase{"f100", 100, 0.767417, 66.17, 50.50},
                                         FieldOfViewCase{"f1000", 1000, 7.674168, 7.46, 5.40}),
                         CaseName());

TEST_F(CameraTest, TallViewSpansOneUnitVertically) {
    const auto frustum = camera->ProjectionFrustum(300, 600);
    ASSERT_TRUE(frustum);
    EXPECT_DOUBLE_EQ(frustum->top, 0.5);
    EXPECT_DOUBLE_EQ(frustum->right, 0.25);
    EXPECT_NEAR(frustum->zNear, 50 * 2 * 96 / (25.4 * 600), 1e-7);
}

TEST_F(CameraTest, NoFrustumBelowOnePixel) {
    EXPECT_FALSE(camera->ProjectionFrustum(0, 713));
    EXPECT_FALSE(camera->ProjectionFrustum(985, 0));
    EXPECT_TRUE(camera->ProjectionFrustum(1, 1));
}

struct FocalLengthCase : NamedCase {
    float value;
    float kept;
};

struct FocalLengthTest : CameraTest, testing::WithParamInterface<FocalLengthCase> {};

TEST_P(FocalLengthTest, StoresPositiveValuesAndOneOtherwise) {
    camera->SetFocalLength(GetParam().value);
    EXPECT_EQ(camera->FocalLength(), GetParam().kept);
    EXPECT_EQ(view.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FocalLengthTest,
    testing::Values(FocalLengthCase{"zero", 0, 1}, FocalLengthCase{"negative", -5, 1},
                    FocalLengthCase{"nan", std::numeric_limits<float>::quiet_NaN(), 1},
                    FocalLengthCase{"aboveTheZoomField", 5000, 5000},
                    FocalLengthCase{"small", 0.5f, 0.5f}),
    CaseName());

TEST_F(CameraTest, TheSameFocalLengthAsksForNoRepaint) {
    camera->SetFocalLength(50);
    EXPECT_EQ(view.changes, 0);
    camera->SetFocalLength(1);
    camera->SetFocalLength(-3); // becomes 1, the current value
    EXPECT_EQ(view.changes, 1);
}

TEST_F(CameraTest, LooksAtTheTargetsWorldPosition) {
    const Mat4f view = camera->ViewMatrix();
    const Vec3f target = view.TransformPoint({0, 0, 0});
    EXPECT_NEAR(target.x, 0, 1e-5);
    EXPECT_NEAR(target.y, 0, 1e-5);
    EXPECT_NEAR(target.z, -kStartDistance, 1e-4);
    // Up stays up on screen.
    const Vec3f above = view.TransformPoint({0, 1, 0});
    EXPECT_GT(above.y, target.y);
    // The target is read afresh: moving it moves the line of sight.
    camera->TargetObject->SetPosition(0, 1.0f);
    const Vec3f moved = camera->ViewMatrix().TransformPoint({1, 0, 0});
    EXPECT_NEAR(moved.x, 0, 1e-5);
    EXPECT_NEAR(moved.y, 0, 1e-5);
}

TEST_F(CameraTest, LookAtMatchesTheStandardMatrix) {
    // gluLookAt((0, 0, 5), origin, (0, 1, 0)) is a plain move by -5 along z.
    const Mat4f m = LookAtMatrix({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
    Mat4f expected;
    expected.m[14] = -5;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[static_cast<size_t>(i)], expected.m[static_cast<size_t>(i)], 1e-6) << i;
}

struct OrbitCase : NamedCase {
    float pitch, turn;
    Vec3f position;
};

struct OrbitTest : CameraTest, testing::WithParamInterface<OrbitCase> {};

TEST_P(OrbitTest, ReachesThePositionOnTheCamerasSphere) {
    const OrbitCase& c = GetParam();
    camera->OrbitAboutTarget(c.pitch, c.turn);
    const Vec4f p = camera->Position();
    EXPECT_NEAR(p.x, c.position.x, 1e-4);
    EXPECT_NEAR(p.y, c.position.y, 1e-4);
    EXPECT_NEAR(p.z, c.position.z, 1e-4);
    EXPECT_EQ(p.w, 1);
    EXPECT_EQ(view.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orbits, OrbitTest,
    testing::Values(OrbitCase{"turnLeft", 0, 90, {-8, 8, 8}},
                    OrbitCase{"turnRight", 0, -90, {8, 8, -8}},
                    OrbitCase{"upToTheTopClamp", -90, 0, {-0.2449f, 13.8521f, -0.2449f}},
                    OrbitCase{"downToTheBottomClamp", 200, 0, {-0.2449f, -13.8521f, -0.2449f}},
                    OrbitCase{"oneDegreeUp", -1, 0, {-7.9001f, 8.1962f, -7.9001f}}),
    CaseName());

TEST_F(CameraTest, OneDegreeUpLowersThePolarAngleByOneDegree) {
    camera->OrbitAboutTarget(-1, 0);
    EXPECT_NEAR(PolarAngle() * 180 / std::numbers::pi_v<float>, 53.736f, 1e-3f);
}

TEST_F(CameraTest, PolarAngleStopsAtTheClamps) {
    camera->OrbitAboutTarget(-500, 0);
    EXPECT_NEAR(PolarAngle(), 0.025f, 1e-4f);
    // Further raising keeps the height; turning still carries the camera round.
    const float height = camera->Position().y;
    camera->OrbitAboutTarget(-30, 90);
    EXPECT_NEAR(camera->Position().y, height, 1e-4f);
    EXPECT_NEAR(camera->Position().x, -0.2449f, 1e-3f);
    EXPECT_NEAR(camera->Position().z, 0.2449f, 1e-3f);
    camera->OrbitAboutTarget(1000, 0);
    EXPECT_NEAR(PolarAngle(), std::numbers::pi_v<float> - 0.025f, 1e-4f);
}

TEST_F(CameraTest, AFullTurnReturns) {
    camera->OrbitAboutTarget(0, 360);
    EXPECT_NEAR(camera->Position().x, -8, 1e-4);
    EXPECT_NEAR(camera->Position().y, 8, 1e-4);
    EXPECT_NEAR(camera->Position().z, -8, 1e-4);
}

TEST_F(CameraTest, LongRandomDragKeepsTheDistanceAndTheCentre) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pixels(-40, 40);
    for (int step = 0; step < 20000; ++step) {
        camera->OrbitAboutTarget(static_cast<float>(pixels(random)),
                                 static_cast<float>(pixels(random)));
        const float polar = PolarAngle();
        ASSERT_GE(polar, 0.025f - 1e-4f) << step;
        ASSERT_LE(polar, std::numbers::pi_v<float> - 0.025f + 1e-4f) << step;
    }
    EXPECT_NEAR(Length(camera->Position().xyz()), kStartDistance, 1e-2f);
    const Vec3f centre = camera->ViewMatrix().TransformPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
}

TEST_F(CameraTest, AHundredThousandWideStepsKeepTheDistanceWithinAThousandth) {
    // Pointer jumps across and beyond the view: rounding must not add up step after step.
    std::mt19937 random(20240612);
    std::uniform_int_distribution<int> pixels(-3000, 3000);
    for (int step = 0; step < 100000; ++step)
        camera->OrbitAboutTarget(static_cast<float>(pixels(random)),
                                 static_cast<float>(pixels(random)));
    EXPECT_NEAR(Length(camera->Position().xyz()), kStartDistance, 1e-3f);
}

} // namespace
} // namespace plandor
