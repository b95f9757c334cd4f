#pragma once

#include "render/PolygonBuild.h"

#include <GL/gl.h>

#include <string>

namespace plandor {

// "number: text" for a GLU error code, the text being gluErrorString's.
std::string TessellatorErrorText(GLenum error);

// Tessellates one face with a GLU tessellator of its own and emits the result: the normal
// first when the face has one, then the primitives GLU chooses. Faces with fewer than three
// nodes emit nothing. A tessellator error stops the output (a begun primitive is still
// ended) and is thrown as std::runtime_error once the tessellator is done.
void TessellateFace(const PolygonFace& face, PolygonSink& sink);

} // namespace plandor
