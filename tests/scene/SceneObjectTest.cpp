/*
 * Checks when scene objects notify a view of a change and how they build their local matrix. The
 * fixture puts one object into a scene and attaches a counting view, so each test reads the number
 * of notifications from view.changes. The last test needs no scene and works on a lone object.
 */
#include "scene/GLCamera.h"
#include "scene/GLPolygon.h"
#include "scene/GLScene.h"

#include "support/CountingView.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

struct SceneWithView : testing::Test {
    TGLScene scene;
    CountingView view;
    // Members are initialised in declaration order, so the scene must stand above this reference.
    // The view is attached later, in SetUp, and so does not see this object being added.
    SceneObject& object =
        scene.AddObject(std::make_unique<SceneObject>("Object", ObjectKind::Root));
    void SetUp() override { scene.AddView(view); }
};

TEST_F(SceneWithView, OnlyTheFirstTransformWriteSinceARebuildNotifies) {
    // Reading the matrix rebuilds it and arms the next notification. The three writes below then
    // count once, and the later read arms it again for the second.
    object.LocalMatrix();
    object.SetPosition(0, 1);
    object.SetPosition(1, 2);
    object.SetScale(2, 3);
    EXPECT_EQ(view.changes, 1);
    object.LocalMatrix();
    object.SetPosition(0, 4);
    EXPECT_EQ(view.changes, 2);
}

TEST_F(SceneWithView, NothingReachesTheViewWhileLoading) {
    object.LocalMatrix();
    scene.BeginLoading();
    object.SetPosition(0, 1);
    // Ending the load does not deliver the suppressed change afterwards either: the count is still
    // 0.
    scene.EndLoading();
    EXPECT_EQ(view.changes, 0);
}

TEST_F(SceneWithView, EveryPolygonNodeWriteNotifiesAndMarksTheStructure) {
    auto& polygon = static_cast<TGLPolygon&>(scene.AddObject(std::make_unique<TGLPolygon>("P")));
    polygon.SetNodes(std::vector<Vec3f>(3));
    polygon.ClearStructureChanged();
    // Drops whatever the setup above has counted, so that only the two node writes remain.
    view.changes = 0;
    polygon.SetNode(1, 2, 5);
    polygon.SetNode(1, 2, 6);
    EXPECT_TRUE(polygon.StructureChanged());
    EXPECT_EQ(view.changes, 2);
    EXPECT_EQ(polygon.Nodes()[1], (Vec3f{0, 0, 6}));
}

TEST_F(SceneWithView, FocalLengthSetterNormalisesAndSkipsTheSameValue) {
    auto& camera = static_cast<TGLCamera&>(scene.AddObject(std::make_unique<TGLCamera>("C")));
    // No notification here means that a new camera already holds 50.
    camera.SetFocalLength(50);
    EXPECT_EQ(view.changes, 0);
    for (const float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        camera.SetFocalLength(bad);
        EXPECT_EQ(camera.FocalLength(), 1) << bad;
    }
    // Only the first bad value changes anything, 50 to 1. The others also normalise to 1 and are
    // skipped as equal to the stored value.
    EXPECT_EQ(view.changes, 1);
}

TEST(SceneObject, LocalTransformScalesTheAxesThenMoves) {
    SceneObject object("O", ObjectKind::Root);
    object.SetScale({2, 3, 4, 0});
    object.SetPosition({5, 6, 7, 1});
    EXPECT_EQ(object.LocalMatrix(),
              Mat4f::FromRows({2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {5, 6, 7, 1}));
    // Rows are left * Scale.x, Up * Scale.y, Direction * Scale.z with left = Up x Direction.
    object.SetDirection({1, 0, 0, 0});
    // Up x Direction is (0, 1, 0) x (1, 0, 0) = (0, 0, -1), times Scale.x = 2. The point (1, 1, 1)
    // then gives the sum of all four rows: (0, 0, -2) + (0, 3, 0) + (4, 0, 0) + (5, 6, 7) = (9, 9,
    // 5).
    EXPECT_EQ(object.LocalMatrix().Row(0), (Vec4f{0, 0, -2, 0}));
    EXPECT_EQ(object.LocalMatrix().TransformPoint({1, 1, 1}), (Vec3f{9, 9, 5}));
}

} // namespace
} // namespace plandor
