#pragma once

#include "scene/GLSphere.h"

#include <vector>

namespace plandor {

struct SphereVertex {
    Vec3f point;
    Vec3f normal;
};

// One GL_TRIANGLE_STRIP per stack, from the top down, on the unit sphere: Slices + 1 pairs
// of (upper, lower) vertices, counter-clockwise seen from outside. The radius is applied
// as a scale when the strips are issued.
std::vector<std::vector<SphereVertex>> SphereStrips(const TGLSphere& sphere);

} // namespace plandor
