#include "scene/StoredScene.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

struct StoredSceneTest : testing::Test {
    StoredScene startUp = LoadStoredScene();
    TGLScene* scene = startUp.scene.get();
};

// The order the opaque objects are drawn in. Colours and shapes show in the frames that
// tests/window/ImageBaselineTest.cpp compares.
TEST_F(StoredSceneTest, ObjectRootHoldsTheDrawnObjectsInTheirDrawingOrder) {
    std::vector<std::string> names;
    for (const auto& child : scene->ObjectRoot().Children())
        names.push_back(child->Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"GLPolygon1", "GLCube1", "GLLightSource1", "GLSphere1",
                                        "GLSphere2", "GLSphere3", "GLCube2", "GLPolygon2"}));
    ASSERT_EQ(scene->CameraRoot().Children().size(), 1u);
    EXPECT_EQ(scene->CameraRoot().Children()[0]->Name(), "GLCamera1");
}

TEST_F(StoredSceneTest, EveryPositionIsAPointAndEveryObjectVisible) {
    for (const auto* root : {&scene->ObjectRoot(), &scene->CameraRoot()})
        for (const auto& child : root->Children()) {
            EXPECT_EQ(child->Position().w, 1) << child->Name();
            EXPECT_TRUE(child->Visible()) << child->Name();
        }
}

TEST_F(StoredSceneTest, TheTrianglesRedIsFull) {
    // Seen only through the solid cube in the frames the tests draw, where the cube's grey
    // saturates it: no picture would show a weaker red.
    EXPECT_EQ(startUp.GLPolygon1.Material()->FrontProperties.Diffuse, (Color4f{1, 0, 0, 1}));
}

TEST_F(StoredSceneTest, BothCubesAndAllMarkersShareTheirShape) {
    // The fields' handlers write one value into both cubes and one marker each; a cube or
    // marker that started apart from its fellows would stay apart.
    EXPECT_EQ(startUp.GLCube1.Scale(), startUp.GLCube2.Scale());
    for (const TGLSphere* marker : {&startUp.GLSphere2, &startUp.GLSphere3}) {
        EXPECT_EQ(marker->Scale(), startUp.GLSphere1.Scale()) << marker->Name();
        EXPECT_EQ(marker->Radius, startUp.GLSphere1.Radius) << marker->Name();
    }
}

TEST_F(StoredSceneTest, HeadlightAndCameraStandAtTheStartPosition) {
    // The headlight follows the camera only once the pointer moves; until then both must
    // start at one place, the scene's only light, the camera orbiting the solid cube.
    TGLLightSource& light = startUp.GLLightSource1;
    TGLCamera& camera = startUp.GLCamera1;
    EXPECT_EQ(light.Position(), camera.Position());
    EXPECT_EQ(scene->Lights()[0], &light);
    EXPECT_EQ(scene->Lights()[1], nullptr);
    EXPECT_EQ(camera.TargetObject, &startUp.GLCube1);
}

} // namespace
} // namespace plandor
