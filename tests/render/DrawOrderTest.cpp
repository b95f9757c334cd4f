/*
 * Checks the order in which DrawOrder lists a scene's objects for a given eye position: unblended
 * objects in scene order, then blended ones from the farthest to the nearest. Names turns the
 * returned pointers into strings, so a failed comparison shows readable names. The stored scene
 * gives one fixed order to check from two eyes. SortingScene supplies a mixed set for the other
 * order tests, and the sort key is also checked by itself.
 */
#include "render/DrawOrder.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/StoredScene.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

std::vector<std::string> Names(const std::vector<SceneObject*>& order) {
    std::vector<std::string> names;
    for (const SceneObject* object : order)
        names.push_back(object->Name());
    return names;
}

TEST(DrawOrderTest, TheStartUpSceneDrawsTheSolidCubeLast) {
    // DrawOrder returns raw pointers, so the scene is held here for as long as they are read.
    const auto scene = LoadStoredScene().scene;
    const std::vector<std::string> expected{"GLPolygon1", "GLLightSource1", "GLSphere1",
                                            "GLSphere2",  "GLSphere3",      "GLCube2",
                                            "GLPolygon2", "GLCube1"};
    EXPECT_EQ(Names(DrawOrder(scene->ObjectRoot(), {-8, 8, -8})), expected);
    // Wherever the camera is.
    EXPECT_EQ(Names(DrawOrder(scene->ObjectRoot(), {0, 0, 0})), expected);
}

TEST(DrawOrderTest, BlendedKeyIsOnePlusTheSquaredDistance) {
    TGLCube cube("cube");
    cube.SetPosition({1, 2, 3, 1});
    // From the eye (1, 0, 0) the cube at (1, 2, 3) is (0, 2, 3) away: 0 + 4 + 9 = 13, plus one.
    EXPECT_EQ(BlendedSortKey(cube, {1, 0, 0}), 1 + 4 + 9);
}

// The blended cubes are added as near, far, middle, so neither the order of adding nor its reverse
// can pass for a sort by distance.
struct SortingScene {
    TGLScene scene;
    SortingScene() {
        // name, x position, blending; the eye stands at x = 0.
        const std::vector<std::pair<const char*, float>> blended{
            {"near", 1}, {"far", 9}, {"middle", 5}};
        scene.AddObject(std::make_unique<TGLCube>("opaqueFirst"));
        for (const auto& [name, x] : blended) {
            auto cube = std::make_unique<TGLCube>(name);
            cube->SetPosition({x, 0, 0, 1});
            // The material is set before the cube is moved into the scene, as the local pointer is
            // null afterwards.
            cube->Material()->BlendingMode = TBlendingMode::bmTransparency;
            scene.AddObject(std::move(cube));
        }
        auto modulated = std::make_unique<TGLCube>("modulatedFarthest");
        // At x = -20 this cube is 20 from the eye at 0 and 30 from the eye at 10, so it leads the
        // blended ones in both tests.
        modulated->SetPosition({-20, 0, 0, 1});
        modulated->Material()->BlendingMode = TBlendingMode::bmModulate;
        scene.AddObject(std::move(modulated));
        auto alphaTested = std::make_unique<TGLCube>("alphaTestIsNotBlended");
        // Alpha testing counts as unblended here: the cube keeps its place between opaqueFirst and
        // opaqueLast.
        alphaTested->Material()->BlendingMode = TBlendingMode::bmAlphaTest50;
        scene.AddObject(std::move(alphaTested));
        auto hidden = std::make_unique<TGLCube>("hidden");
        // The invisible cube is in neither expected list, so DrawOrder has to leave it out.
        hidden->SetVisible(false);
        scene.AddObject(std::move(hidden));
        scene.AddObject(std::make_unique<TGLCube>("opaqueLast"));
    }
};

TEST(DrawOrderTest, BlendedObjectsComeLastFarthestFirst) {
    SortingScene s;
    const std::vector<std::string> expected{
        "opaqueFirst", "alphaTestIsNotBlended", "opaqueLast", "modulatedFarthest", "far", "middle",
        "near"};
    EXPECT_EQ(Names(DrawOrder(s.scene.ObjectRoot(), {0, 0, 0})), expected);
}

TEST(DrawOrderTest, MovingTheEyeReordersTheBlendedOnly) {
    SortingScene s;
    const std::vector<std::string> expected{
        "opaqueFirst", "alphaTestIsNotBlended", "opaqueLast", "modulatedFarthest", "near", "middle",
        "far"};
    // From x = 10 the distances are 30, 9, 5 and 1, so near and far change places while the
    // unblended three stay put.
    EXPECT_EQ(Names(DrawOrder(s.scene.ObjectRoot(), {10, 0, 0})), expected);
}

} // namespace
} // namespace plandor
