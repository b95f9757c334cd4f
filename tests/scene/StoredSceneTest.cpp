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
    std::unique_ptr<TGLScene> scene = LoadStoredScene();
    template <class T> T& Get(const char* name) {
        SceneObject* object = scene->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *static_cast<T*>(object);
    }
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
    const TGLMaterial& triangle = *Get<TGLPolygon>("GLPolygon1").Material();
    EXPECT_EQ(triangle.FrontProperties.Diffuse, (Color4f{1, 0, 0, 1}));
    EXPECT_EQ(Get<TGLPolygon>("GLPolygon1").Nodes(), std::vector<Vec3f>(3));
    EXPECT_EQ(Get<TGLPolygon>("GLPolygon2").Nodes(), std::vector<Vec3f>(6));
    EXPECT_EQ(Get<TGLPolygon>("GLPolygon2").Material()->FrontProperties.Ambient,
              (Color4f{0, 1, 0, 1}));

    TGLCube& solid = Get<TGLCube>("GLCube1");
    EXPECT_EQ(solid.Scale(), (Vec4f{4, 4, 4, 0}));
    EXPECT_EQ(solid.Material()->BlendingMode, TBlendingMode::bmAdditive);
    EXPECT_EQ(solid.Material()->FrontProperties.Diffuse, (Color4f{0.8f, 0.8f, 0.8f, 1}));

    TGLCube& edges = Get<TGLCube>("GLCube2");
    EXPECT_EQ(edges.Material()->FrontProperties.PolygonMode, TPolygonMode::pmLines);
    EXPECT_EQ(edges.Material()->FrontProperties.Ambient, (Color4f{0, 0, 0, 1}));
    EXPECT_EQ(edges.Material()->BlendingMode, TBlendingMode::bmOpaque);

    for (const char* name : {"GLSphere1", "GLSphere2", "GLSphere3"}) {
        TGLSphere& marker = Get<TGLSphere>(name);
        EXPECT_EQ(marker.Scale(), (Vec4f{0.25f, 0.25f, 0.25f, 0})) << name;
        EXPECT_EQ(marker.Radius, 0.5f);
        EXPECT_EQ(marker.Material()->FrontProperties.Diffuse, (Color4f{0, 0, 1, 1}));
        EXPECT_EQ(marker.Position(), (Vec4f{0, 0, 0, 1}));
    }
}

TEST_F(StoredSceneTest, HeadlightAndCameraStandAtTheStartPosition) {
    TGLLightSource& light = Get<TGLLightSource>("GLLightSource1");
    EXPECT_EQ(light.Position(), (Vec4f{-8, 8, -8, 1}));
    EXPECT_EQ(scene->Lights()[0], &light);
    EXPECT_EQ(scene->Lights()[1], nullptr);

    TGLCamera& camera = Get<TGLCamera>("GLCamera1");
    EXPECT_EQ(camera.Position(), (Vec4f{-8, 8, -8, 1}));
    EXPECT_EQ(camera.FocalLength(), 50);
    EXPECT_EQ(camera.DepthOfView, 100);
    EXPECT_EQ(camera.TargetObject, scene->FindObject("GLCube1"));
}

} // namespace
} // namespace plandor
