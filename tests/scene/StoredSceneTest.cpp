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
    StoredScene stored = LoadStoredScene();
    TGLScene* scene = stored.scene.get();
};

TEST_F(StoredSceneTest, ObjectRootHoldsTheDrawnObjectsInStoredOrder) {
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

TEST_F(StoredSceneTest, MaterialsAndShapesAreTheStoredOnes) {
    const TGLMaterial& triangle = *stored.GLPolygon1.Material();
    EXPECT_EQ(triangle.FrontProperties.Diffuse, (Color4f{1, 0, 0, 1}));
    EXPECT_EQ(stored.GLPolygon1.Nodes(), std::vector<Vec3f>(3));
    EXPECT_EQ(stored.GLPolygon2.Nodes(), std::vector<Vec3f>(6));
    EXPECT_EQ(stored.GLPolygon2.Material()->FrontProperties.Ambient, (Color4f{0, 1, 0, 1}));

    TGLCube& solid = stored.GLCube1;
    EXPECT_EQ(solid.Scale(), (Vec4f{4, 4, 4, 0}));
    EXPECT_EQ(solid.Material()->BlendingMode, TBlendingMode::bmAdditive);
    EXPECT_EQ(solid.Material()->FrontProperties.Diffuse, (Color4f{0.8f, 0.8f, 0.8f, 1}));

    TGLCube& edges = stored.GLCube2;
    EXPECT_EQ(edges.Material()->FrontProperties.PolygonMode, TPolygonMode::pmLines);
    EXPECT_EQ(edges.Material()->FrontProperties.Ambient, (Color4f{0, 0, 0, 1}));
    EXPECT_EQ(edges.Material()->BlendingMode, TBlendingMode::bmOpaque);

    for (const TGLSphere* marker : {&stored.GLSphere1, &stored.GLSphere2, &stored.GLSphere3}) {
        const std::string& name = marker->Name();
        EXPECT_EQ(marker->Scale(), (Vec4f{0.25f, 0.25f, 0.25f, 0})) << name;
        EXPECT_EQ(marker->Radius, 0.5f);
        EXPECT_EQ(marker->GetMaterial().FrontProperties.Diffuse, (Color4f{0, 0, 1, 1}));
        EXPECT_EQ(marker->Position(), (Vec4f{0, 0, 0, 1}));
    }
}

TEST_F(StoredSceneTest, HeadlightAndCameraStandAtTheStartPosition) {
    TGLLightSource& light = stored.GLLightSource1;
    EXPECT_EQ(light.Position(), (Vec4f{-8, 8, -8, 1}));
    EXPECT_EQ(scene->Lights()[0], &light);
    EXPECT_EQ(scene->Lights()[1], nullptr);

    TGLCamera& camera = stored.GLCamera1;
    EXPECT_EQ(camera.Position(), (Vec4f{-8, 8, -8, 1}));
    EXPECT_EQ(camera.FocalLength(), 50);
    EXPECT_EQ(camera.DepthOfView, 100);
    EXPECT_EQ(camera.TargetObject, &stored.GLCube1);
}

} // namespace
} // namespace plandor
