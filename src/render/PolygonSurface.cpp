#include "render/PolygonSurface.h"

#include "scene/GLPolygon.h"

#include <GL/gl.h>

namespace plandor {

PolygonSurface::~PolygonSurface() {
    if (list_ != 0)
        glDeleteLists(list_, 1);
}

void PolygonSurface::Draw(TGLPolygon& polygon) {
    // Tessellation is still to come: record an empty list so the frame's road is in place.
    if (list_ == 0 || polygon.StructureChanged()) {
        polygon.ClearStructureChanged();
        if (list_ == 0)
            list_ = glGenLists(1);
        glNewList(list_, GL_COMPILE);
        glEndList();
    }
    glCallList(list_);
}

} // namespace plandor
