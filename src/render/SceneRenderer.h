#pragma once

#include "render/GLDisplayList.h"
#include "render/GLStateCache.h"
#include "render/OpenGLStateTarget.h"
#include "render/PolygonSurface.h"
#include "scene/Vector.h"

#include <map>
#include <memory>

namespace plandor {

class SceneObject;
class TGLCamera;
class TGLCube;
class TGLLightSource;
class TGLPolygon;
class TGLScene;
class TGLSphere;

// The OpenGL work of one frame of a scene, and the OpenGL objects it keeps between frames
// (the spheres' display lists, the polygons' surfaces). Use it only with its context
// current; destroy it with the context current, before the context goes.
class SceneRenderer {
public:
    // With fewer than 8 blue bits the surface dithers.
    explicit SceneRenderer(int blueBits);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Everything before the swap: clear, camera, lights, the scene pass. Throws
    // std::runtime_error at the first OpenGL error found after the clear or after the pass.
    void DrawFrame(TGLScene& scene, TGLCamera* camera, Color4f clearColor, int width, int height);

private:
    // The state every frame starts from.
    void SetupState();
    // Returns the camera's world position.
    Vec3f ApplyCamera(TGLCamera* camera, int width, int height);
    void SetLights(const TGLScene& scene);
    void SetLight(GLenum id, TGLLightSource& light);
    void ScenePass(TGLScene& scene, Vec3f eye);
    void DrawChildren(const SceneObject& parent, Vec3f eye);
    void DrawObject(SceneObject& object, Vec3f eye);
    void IssueGeometry(SceneObject& object);
    void IssueCube(const TGLCube& cube);
    void CallSphere(const TGLSphere& sphere);

    OpenGLStateTarget gl_;
    GLStateCache cache_{gl_};
    bool dither_;
    std::map<const TGLSphere*, GLDisplayList> sphereLists_;
    std::map<const TGLPolygon*, std::unique_ptr<PolygonSurface>> polygonSurfaces_;
};

} // namespace plandor
