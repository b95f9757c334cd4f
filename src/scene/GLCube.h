#pragma once

#include "scene/SceneObject.h"

namespace plandor {

enum class TNormalDirection { ndInside, ndOutside };

struct TCubeParts {
    bool cpTop = true, cpBottom = true, cpFront = true, cpBack = true, cpLeft = true,
         cpRight = true;
};

// A box centred on its position; its faces are issued by the renderer.
class TGLCube : public MaterialObject {
public:
    explicit TGLCube(std::string name) : MaterialObject(std::move(name), ObjectKind::Cube) {}

    float CubeWidth = 1, CubeHeight = 1, CubeDepth = 1;
    TCubeParts Parts;
    TNormalDirection NormalDirection = TNormalDirection::ndOutside;
};

} // namespace plandor
