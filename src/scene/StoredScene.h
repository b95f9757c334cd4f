#pragma once

#include "scene/GLScene.h"

#include <memory>

namespace plandor {

class TGLCamera;
class TGLCube;
class TGLLightSource;
class TGLPolygon;
class TGLSphere;

// The main window's scene: the defining triangle, the solid cube, the headlight, three point
// markers, the edge cube, the plane patch and the camera, each reachable by its own type.
struct StoredScene {
    std::unique_ptr<TGLScene> scene;
    TGLPolygon& GLPolygon1;
    TGLCube& GLCube1;
    TGLLightSource& GLLightSource1;
    TGLSphere& GLSphere1;
    TGLSphere& GLSphere2;
    TGLSphere& GLSphere3;
    TGLCube& GLCube2;
    TGLPolygon& GLPolygon2;
    TGLCamera& GLCamera1;
};

StoredScene LoadStoredScene();

} // namespace plandor
