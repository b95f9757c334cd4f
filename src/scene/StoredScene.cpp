#include "scene/StoredScene.h"

#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"

namespace plandor {

namespace {

void Colour(TGLMaterial& material, Color4f colour) {
    material.FrontProperties.Ambient = colour;
    material.FrontProperties.Diffuse = colour;
}

std::unique_ptr<TGLPolygon> Polygon(const char* name, int nodeCount, Color4f colour) {
    auto polygon = std::make_unique<TGLPolygon>(name);
    polygon->SetNodes(std::vector<Vec3f>(static_cast<size_t>(nodeCount)));
    Colour(*polygon->Material(), colour);
    return polygon;
}

std::unique_ptr<TGLCube> Cube(const char* name) {
    auto cube = std::make_unique<TGLCube>(name);
    cube->SetScale({4, 4, 4, 0});
    return cube;
}

std::unique_ptr<TGLSphere> Marker(const char* name) {
    auto sphere = std::make_unique<TGLSphere>(name);
    sphere->SetScale({0.25f, 0.25f, 0.25f, 0});
    Colour(*sphere->Material(), {0, 0, 1, 1});
    return sphere;
}

// Adds `object` to the scene and returns it by its own type.
template <class T> T& Add(TGLScene& scene, std::unique_ptr<T> object) {
    T& added = *object;
    scene.AddObject(std::move(object));
    return added;
}

} // namespace

StoredScene LoadStoredScene() {
    auto scene = std::make_unique<TGLScene>();
    scene->BeginLoading();

    auto& triangle = Add(*scene, Polygon("GLPolygon1", 3, {1, 0, 0, 1}));

    auto solid = Cube("GLCube1");
    solid->Material()->BlendingMode = TBlendingMode::bmAdditive;
    auto& solidCube = Add(*scene, std::move(solid));

    auto light = std::make_unique<TGLLightSource>("GLLightSource1");
    light->SetPosition({-8, 8, -8, 1});
    light->ConstAttenuation = 1;
    light->SpotCutOff = 180;
    auto& headlight = Add(*scene, std::move(light));

    auto& marker1 = Add(*scene, Marker("GLSphere1"));
    auto& marker2 = Add(*scene, Marker("GLSphere2"));
    auto& marker3 = Add(*scene, Marker("GLSphere3"));

    auto edges = Cube("GLCube2");
    Colour(*edges->Material(), {0, 0, 0, 1});
    edges->Material()->FrontProperties.PolygonMode = TPolygonMode::pmLines;
    auto& edgeCube = Add(*scene, std::move(edges));

    auto& patch = Add(*scene, Polygon("GLPolygon2", 6, {0, 1, 0, 1}));

    auto camera = std::make_unique<TGLCamera>("GLCamera1");
    camera->SetPosition({-8, 8, -8, 1});
    camera->SetFocalLength(50);
    camera->DepthOfView = 100;
    camera->TargetObject = &solidCube;
    auto& viewer = Add(*scene, std::move(camera));

    scene->EndLoading();
    return {std::move(scene), triangle, solidCube, headlight, marker1,
            marker2,          marker3,  edgeCube,  patch,     viewer};
}

} // namespace plandor
