#pragma once

#include "scene/GLScene.h"

#include <memory>

namespace plandor {

// The scene as the main window stores it: the defining triangle, the solid cube, the
// headlight, three point markers, the edge cube, the plane patch and the camera.
std::unique_ptr<TGLScene> LoadStoredScene();

} // namespace plandor
