#pragma once

#include "scene/Vector.h"

#include <GL/gl.h>

namespace plandor {

// Where a polygon build sends its commands: one sink issues them to OpenGL, a test sink
// records them, so the build can be checked without a window.
class PolygonSink {
public:
    virtual ~PolygonSink() = default;
    virtual void Normal(Vec3f normal) = 0;
    virtual void Begin(GLenum type) = 0;
    virtual void Vertex(Vec3f vertex) = 0;
    virtual void End() = 0;
};

} // namespace plandor
