#include "render/PolygonSurface.h"

#include "render/PolygonBuild.h"
#include "scene/GLPolygon.h"

#include <GL/gl.h>

namespace plandor {

namespace {

// Issues the build's commands to OpenGL; each vertex carries its (x, y) as texture
// coordinate.
class GLPolygonSink : public PolygonSink {
public:
    void Normal(Vec3f normal) override { glNormal3fv(normal.data()); }
    void Begin(GLenum type) override { glBegin(type); }
    void Vertex(Vec3f vertex) override {
        glTexCoord2fv(vertex.data());
        glVertex3fv(vertex.data());
    }
    void End() override { glEnd(); }
};

} // namespace

void PolygonSurface::Draw(TGLPolygon& polygon) {
    if (!list_ || polygon.StructureChanged())
        Record(polygon);
    glCallList(list_->Id());
}

void PolygonSurface::Record(TGLPolygon& polygon) {
    // Cleared first: a build that fails is not retried until the polygon changes again.
    polygon.ClearStructureChanged();
    if (!list_)
        list_.emplace();
    ++builds_;
    GLPolygonSink sink;
    const GLListRecording recording(*list_);
    BuildPolygon(polygon.Nodes(), polygon.Parts(), sink);
}

} // namespace plandor
