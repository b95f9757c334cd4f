#pragma once

#include "scene/GLCube.h"

#include <array>
#include <vector>

namespace plandor {

enum class TCubePart { cpTop, cpBottom, cpFront, cpBack, cpLeft, cpRight };

// One quadrilateral of a cube, counter-clockwise seen from outside whatever the normals.
struct CubeFace {
    TCubePart part;
    Vec3f normal;
    std::array<Vec3f, 4> vertices;
};

// The faces a cube issues as GL_QUADS, in their order, only those in its Parts.
std::vector<CubeFace> CubeFaces(const TGLCube& cube);

} // namespace plandor
