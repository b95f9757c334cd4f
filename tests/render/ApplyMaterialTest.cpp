#include "render/ApplyMaterial.h"
#include "render/DrawOrder.h"
#include "scene/StoredScene.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plandor {
namespace {

// Writes every call it receives as one line of text.
struct RecordingTarget : GLStateTarget {
    std::vector<std::string> calls;

    static std::string Name(GLenum e) {
        switch (e) {
        case GL_BLEND:
            return "BLEND";
        case GL_ALPHA_TEST:
            return "ALPHA_TEST";
        case GL_CULL_FACE:
            return "CULL_FACE";
        case GL_FRONT:
            return "FRONT";
        case GL_FRONT_AND_BACK:
            return "FRONT_AND_BACK";
        case GL_AMBIENT:
            return "AMBIENT";
        case GL_DIFFUSE:
            return "DIFFUSE";
        case GL_SPECULAR:
            return "SPECULAR";
        case GL_EMISSION:
            return "EMISSION";
        case GL_FILL:
            return "FILL";
        case GL_LINE:
            return "LINE";
        case GL_POINT:
            return "POINT";
        case GL_SRC_ALPHA:
            return "SRC_ALPHA";
        case GL_ONE:
            return "ONE";
        case GL_ONE_MINUS_SRC_ALPHA:
            return "ONE_MINUS_SRC_ALPHA";
        case GL_DST_COLOR:
            return "DST_COLOR";
        case GL_ZERO:
            return "ZERO";
        case GL_GEQUAL:
            return "GEQUAL";
        case GL_GREATER:
            return "GREATER";
        case GL_CCW:
            return "CCW";
        default:
            return std::to_string(e);
        }
    }
    void Record(const std::string& call) { calls.push_back(call); }
    void Enable(GLenum cap, bool on) override { Record((on ? "Enable " : "Disable ") + Name(cap)); }
    void MaterialColor(GLenum face, GLenum name, Color4f c) override {
        std::ostringstream s;
        s << "Material " << Name(face) << " " << Name(name) << " " << c.x << " " << c.y << " "
          << c.z << " " << c.w;
        Record(s.str());
    }
    void Shininess(GLenum face, float value) override {
        std::ostringstream s;
        s << "Shininess " << Name(face) << " " << value;
        Record(s.str());
    }
    void PolygonMode(GLenum face, GLenum mode) override {
        Record("PolygonMode " + Name(face) + " " + Name(mode));
    }
    void BlendFunc(GLenum s, GLenum d) override { Record("BlendFunc " + Name(s) + " " + Name(d)); }
    void AlphaFunc(GLenum f, float ref) override {
        std::ostringstream s;
        s << "AlphaFunc " << Name(f) << " " << ref;
        Record(s.str());
    }
    void FrontFace(GLenum w) override { Record("FrontFace " + Name(w)); }
};

struct ApplyMaterialTest : testing::Test {
    RecordingTarget gl;
    GLStateCache cache{gl};

    std::vector<std::string> Apply(const TGLMaterial& material) {
        gl.calls.clear();
        ApplyMaterial(material, cache);
        UnApplyMaterial(material, cache);
        return gl.calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(ApplyMaterialTest, StartUpSceneInDrawOrderSendsOnlyWhatChanges) {
    const auto scene = LoadStoredScene().scene;
    cache.ResetMaterials();
    std::vector<Calls> perObject;
    for (SceneObject* object : DrawOrder(scene->ObjectRoot(), {-8, 8, -8}))
        if (const TGLMaterial* material = object->Material())
            perObject.push_back(Apply(*material));
    ASSERT_EQ(perObject.size(), 7u);
    // GLPolygon1: everything is sent the first time.
    EXPECT_EQ(perObject[0],
              (Calls{"Shininess FRONT 0", "Material FRONT EMISSION 0 0 0 1",
                     "Material FRONT AMBIENT 1 0 0 1", "Material FRONT DIFFUSE 1 0 0 1",
                     "Material FRONT SPECULAR 0 0 0 1", "PolygonMode FRONT FILL", "Disable BLEND",
                     "Disable ALPHA_TEST"}));
    // GLSphere1: only the colours that differ.
    EXPECT_EQ(perObject[1],
              (Calls{"Material FRONT AMBIENT 0 0 1 1", "Material FRONT DIFFUSE 0 0 1 1"}));
    // GLSphere2 and GLSphere3 set nothing new.
    EXPECT_EQ(perObject[2], Calls{});
    EXPECT_EQ(perObject[3], Calls{});
    // GLCube2: black lines.
    EXPECT_EQ(perObject[4], (Calls{"Material FRONT AMBIENT 0 0 0 1",
                                   "Material FRONT DIFFUSE 0 0 0 1", "PolygonMode FRONT LINE"}));
    // GLPolygon2: green, filled.
    EXPECT_EQ(perObject[5], (Calls{"Material FRONT AMBIENT 0 1 0 1",
                                   "Material FRONT DIFFUSE 0 1 0 1", "PolygonMode FRONT FILL"}));
    // GLCube1: the default grey, additive blending with the alpha test on.
    EXPECT_EQ(perObject[6],
              (Calls{"Material FRONT AMBIENT 0.2 0.2 0.2 1", "Material FRONT DIFFUSE 0.8 0.8 0.8 1",
                     "Enable BLEND", "Enable ALPHA_TEST", "BlendFunc SRC_ALPHA ONE"}));
}

struct BlendingCase {
    const char* name;
    TBlendingMode mode;
    Calls calls; // after the colours and the polygon mode
};

struct BlendingTest : ApplyMaterialTest, testing::WithParamInterface<BlendingCase> {};

TEST_P(BlendingTest, SetsBlendingAndTheAlphaTestForItsMode) {
    TGLMaterial material;
    Apply(material); // sends colours and mode; leaves blending and alpha test off
    material.BlendingMode = GetParam().mode;
    EXPECT_EQ(Apply(material), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BlendingTest,
    testing::Values(
        BlendingCase{"opaque", TBlendingMode::bmOpaque, {}},
        BlendingCase{
            "transparency",
            TBlendingMode::bmTransparency,
            {"Enable BLEND", "Enable ALPHA_TEST", "BlendFunc SRC_ALPHA ONE_MINUS_SRC_ALPHA"}},
        BlendingCase{"additive",
                     TBlendingMode::bmAdditive,
                     {"Enable BLEND", "Enable ALPHA_TEST", "BlendFunc SRC_ALPHA ONE"}},
        BlendingCase{"alphaTest50",
                     TBlendingMode::bmAlphaTest50,
                     {"Enable ALPHA_TEST", "AlphaFunc GEQUAL 0.5", "AlphaFunc GREATER 0"}},
        BlendingCase{"alphaTest100",
                     TBlendingMode::bmAlphaTest100,
                     {"Enable ALPHA_TEST", "AlphaFunc GEQUAL 1", "AlphaFunc GREATER 0"}},
        BlendingCase{"modulate",
                     TBlendingMode::bmModulate,
                     {"Enable BLEND", "Enable ALPHA_TEST", "BlendFunc DST_COLOR ZERO"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplyMaterialTest, ExplicitCullingIsGivenBackToTheView) {
    TGLMaterial material;
    Apply(material);
    material.FaceCulling = TFaceCulling::fcNoCull;
    EXPECT_EQ(Apply(material), (Calls{"Disable CULL_FACE", "Enable CULL_FACE"}));
}

TEST_F(ApplyMaterialTest, ResetSendsTheInitialMaterialAndForgetsTheCache) {
    TGLMaterial material;
    Apply(material);
    gl.calls.clear();
    cache.ResetMaterials();
    EXPECT_EQ(gl.calls, (Calls{"Material FRONT_AND_BACK AMBIENT 0.2 0.2 0.2 1",
                               "Material FRONT_AND_BACK DIFFUSE 0.8 0.8 0.8 1",
                               "Material FRONT_AND_BACK SPECULAR 0 0 0 1",
                               "Material FRONT_AND_BACK EMISSION 0 0 0 1",
                               "Shininess FRONT_AND_BACK 0", "FrontFace CCW"}));
    // The colours go again; the enable flags are still known.
    EXPECT_EQ(Apply(material).size(), 6u);
    cache.Forget();
    EXPECT_EQ(Apply(material).size(), 8u);
}

} // namespace
} // namespace plandor
