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

// Records into a display list (compile only); the list is closed however the recording ends.
class ListRecording {
public:
    explicit ListRecording(GLuint list) { glNewList(list, GL_COMPILE); }
    ~ListRecording() { glEndList(); }
    ListRecording(const ListRecording&) = delete;
    ListRecording& operator=(const ListRecording&) = delete;
};

} // namespace

PolygonSurface::~PolygonSurface() {
    if (list_ != 0)
        glDeleteLists(list_, 1);
}

void PolygonSurface::Draw(TGLPolygon& polygon) {
    if (list_ == 0 || polygon.StructureChanged())
        Record(polygon);
    glCallList(list_);
}

void PolygonSurface::Record(TGLPolygon& polygon) {
    // Cleared first: a build that fails is not retried until the polygon changes again.
    polygon.ClearStructureChanged();
    if (list_ == 0)
        list_ = glGenLists(1);
    ++builds_;
    GLPolygonSink sink;
    const ListRecording recording(list_);
    BuildPolygon(polygon.Nodes(), polygon.Parts(), sink);
}

} // namespace plandor
