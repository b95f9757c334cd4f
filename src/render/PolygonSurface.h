#pragma once

#include "render/GLDisplayList.h"

#include <optional>

namespace plandor {

class TGLPolygon;

// The compiled geometry of one polygon object: recorded into a display list when the
// polygon's nodes changed since the last recording, replayed otherwise. Use only with the
// view's OpenGL context current; the list goes with this object.
class PolygonSurface {
public:
    // Throws std::runtime_error ("number: text") when the tessellator reports an error.
    void Draw(TGLPolygon& polygon);

    // How many times the geometry has been built (tessellated and recorded) so far.
    int Builds() const { return builds_; }

private:
    void Record(TGLPolygon& polygon);

    std::optional<GLDisplayList> list_;
    int builds_ = 0;
};

} // namespace plandor
