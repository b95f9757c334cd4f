#include "render/CubeGeometry.h"
#include "scene/GLCamera.h"
#include "scene/StoredScene.h"
#include "support/ViewProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace plandor {
namespace {

TEST(CubeGeometryTest, EachPartIsTheFaceOnItsSideOfTheBoxAtHalfTheExtents) {
    TGLCube cube("cube");
    cube.CubeWidth = 2;  // along x
    cube.CubeHeight = 4; // along y
    cube.CubeDepth = 6;  // along z
    const Vec3f half{1, 2, 3};
    const std::map<TCubePart, Vec3f> outwards{
        {TCubePart::cpFront, {0, 0, 1}}, {TCubePart::cpBack, {0, 0, -1}},
        {TCubePart::cpLeft, {-1, 0, 0}}, {TCubePart::cpRight, {1, 0, 0}},
        {TCubePart::cpTop, {0, 1, 0}},   {TCubePart::cpBottom, {0, -1, 0}}};
    std::vector<TCubePart> parts;
    for (const CubeFace& face : CubeFaces(cube)) {
        parts.push_back(face.part);
        EXPECT_EQ(face.normal, outwards.at(face.part)) << static_cast<int>(face.part);
        for (const Vec3f& v : face.vertices)
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_EQ(std::abs(v[axis]), half[axis]) << static_cast<int>(face.part);
                if (face.normal[axis] != 0) {
                    EXPECT_EQ(v[axis], face.normal[axis] * half[axis]);
                }
            }
    }
    EXPECT_EQ(parts,
              (std::vector<TCubePart>{TCubePart::cpFront, TCubePart::cpBack, TCubePart::cpLeft,
                                      TCubePart::cpRight, TCubePart::cpTop, TCubePart::cpBottom}));
}

TEST(CubeGeometryTest, EveryFaceWindsCounterClockwiseAroundItsOutwardNormal) {
    TGLCube cube("cube");
    for (const CubeFace& face : CubeFaces(cube)) {
        const Vec3f& v = face.vertices[0];
        const Vec3f turn = Cross(face.vertices[1] - v, face.vertices[2] - v);
        EXPECT_GT(Dot(turn, face.normal), 0) << static_cast<int>(face.part);
        EXPECT_GT(Dot(v, face.normal), 0) << static_cast<int>(face.part);
    }
}

TEST(CubeGeometryTest, InsideNormalsKeepTheWinding) {
    TGLCube outside("outside"), inside("inside");
    inside.NormalDirection = TNormalDirection::ndInside;
    const auto a = CubeFaces(outside), b = CubeFaces(inside);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].vertices, b[i].vertices);
        EXPECT_EQ(a[i].normal, -b[i].normal);
    }
}

TEST(CubeGeometryTest, OnlyTheListedParts) {
    TGLCube cube("cube");
    cube.Parts.cpFront = false;
    cube.Parts.cpTop = false;
    std::vector<TCubePart> parts;
    for (const CubeFace& face : CubeFaces(cube))
        parts.push_back(face.part);
    EXPECT_EQ(parts, (std::vector<TCubePart>{TCubePart::cpBack, TCubePart::cpLeft,
                                             TCubePart::cpRight, TCubePart::cpBottom}));
}

// Projects the start-up solid cube's faces to the 985 x 713 view and keeps those that wind
// counter-clockwise on screen, which back-face culling draws, with their distance from
// the eye.
std::map<TCubePart, float> FrontFacesOnScreen(float cubeScale) {
    const StoredScene startUp = LoadStoredScene();
    TGLCube& cube = startUp.GLCube1;
    TGLCamera& camera = startUp.GLCamera1;
    cube.SetScale({cubeScale, cubeScale, cubeScale, 0});
    const Mat4f model = cube.LocalMatrix();
    const auto toScreen = [&](Vec3f p) {
        const QPointF ndc = ToViewNdc(camera, {985, 713}, model.TransformPoint(p));
        return std::pair{ndc.x() * 985 / 2, ndc.y() * 713 / 2};
    };
    std::map<TCubePart, float> front;
    for (const CubeFace& face : CubeFaces(cube)) {
        double area = 0;
        for (size_t i = 0; i < 4; ++i) {
            const auto [x0, y0] = toScreen(face.vertices[i]);
            const auto [x1, y1] = toScreen(face.vertices[(i + 1) % 4]);
            area += x0 * y1 - x1 * y0;
        }
        const Vec3f centre = model.TransformPoint(face.normal * 0.5f);
        if (area > 0)
            front[face.part] = Length(centre - camera.Position().xyz());
    }
    return front;
}

constexpr float kEyeToCentre = 13.856406f;

TEST(CubeGeometryTest, FromTheStartPositionBackLeftAndTopAreFrontFaces) {
    const auto front = FrontFacesOnScreen(4);
    ASSERT_EQ(front.size(), 3u);
    for (TCubePart part : {TCubePart::cpBack, TCubePart::cpLeft, TCubePart::cpTop}) {
        ASSERT_TRUE(front.contains(part)) << static_cast<int>(part);
        EXPECT_LT(front.at(part), kEyeToCentre);
    }
}

TEST(CubeGeometryTest, ANegativeSizeTurnsTheFarFacesToTheFront) {
    // The same parts wind counter-clockwise, but the mirror has carried them to the far side.
    const auto front = FrontFacesOnScreen(-4);
    ASSERT_EQ(front.size(), 3u);
    for (const auto& [part, distance] : front)
        EXPECT_GT(distance, kEyeToCentre) << static_cast<int>(part);
}

} // namespace
} // namespace plandor
