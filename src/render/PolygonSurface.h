#pragma once

namespace plandor {

class TGLPolygon;

// The compiled geometry of one polygon object: recorded into a display list when the
// polygon's nodes changed since the last recording, replayed otherwise. Use only with the
// view's OpenGL context current; the list goes with this object.
class PolygonSurface {
public:
    PolygonSurface() = default;
    ~PolygonSurface();
    PolygonSurface(const PolygonSurface&) = delete;
    PolygonSurface& operator=(const PolygonSurface&) = delete;

    // Throws std::runtime_error ("number: text") when the tessellator reports an error.
    void Draw(TGLPolygon& polygon);

    // How many times the geometry has been built (tessellated and recorded) so far.
    int Builds() const { return builds_; }

private:
    void Record(TGLPolygon& polygon);

    unsigned list_ = 0;
    int builds_ = 0;
};

} // namespace plandor
