#pragma once

#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "scene/PlanePatch.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace plandor {

// What the handlers keep true between the fields and the scene: markers and triangle nodes at
// the point fields' values, the plane patch on the markers and the multiplier (all at the
// origin until a point or the multiplier first changes), both cubes scaled by the cube size,
// the focal length at the zoom (1 where that is no positive number).
inline void ExpectTheSceneFollowsTheFields(const TForm1& form, bool patchComputed) {
    const auto& fields = form.Fields();
    const std::array<const TGLSphere*, 3> markers{form.GLSphere1, form.GLSphere2, form.GLSphere3};
    std::array<Vec3f, 3> points;
    for (size_t p = 0; p < 3; ++p) {
        points[p] = markers[p]->Position().xyz();
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(points[p][c],
                      static_cast<float>(fields[p * 3 + static_cast<size_t>(c)]->Value()))
                << "point " << p << " coordinate " << c;
        EXPECT_EQ(form.GLPolygon1->Nodes()[p], points[p]) << "triangle node " << p;
    }
    const std::vector<Vec3f>& patch = form.GLPolygon2->Nodes();
    const auto expected =
        patchComputed ? PlanePatchNodes(points, form.SpinEdit10->Value()) : std::array<Vec3f, 6>{};
    EXPECT_TRUE(std::ranges::equal(patch, expected)) << "plane patch";

    const auto size = static_cast<float>(form.SpinEdit11->Value());
    for (const TGLCube* cube : {form.GLCube1, form.GLCube2})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cube->Scale()[c], size) << cube->Name() << " axis " << c;

    const std::int32_t zoom = form.SpinEdit12->Value();
    EXPECT_EQ(form.GLCamera1->FocalLength(), zoom > 0 ? static_cast<float>(zoom) : 1.0f);
}

} // namespace plandor
