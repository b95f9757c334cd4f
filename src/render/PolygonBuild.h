#pragma once

#include "render/PolygonSink.h"
#include "scene/GLPolygon.h"

#include <GL/gl.h>

#include <optional>
#include <string>
#include <vector>

namespace plandor {

// One face of a polygon: the outline in the order the tessellator is fed, and the normal
// it is emitted with, if the polygon has one.
struct PolygonFace {
    std::vector<Vec3f> outline;
    std::optional<Vec3f> normal;
};

// normalise((N1 - N0) x (N2 - N0)) from the first three nodes, or none when every component
// is 0 or not a number (coincident or collinear first nodes, or fewer than three nodes).
std::optional<Vec3f> PolygonNormal(const std::vector<Vec3f>& nodes);

// The top face (nodes in order, normal n) and the bottom face (nodes reversed, normal -n),
// as far as `parts` asks for them; none with fewer than two nodes.
std::vector<PolygonFace> PolygonFaces(const std::vector<Vec3f>& nodes, TPolygonParts parts);

// Tessellates one face with a GLU tessellator of its own and emits the result: the normal
// first when the face has one, then the primitives GLU chooses. Faces with fewer than three
// nodes emit nothing. A tessellator error stops the output (a begun primitive is still
// ended) and is thrown as std::runtime_error once the tessellator is done.
void TessellateFace(const PolygonFace& face, PolygonSink& sink);

// "number: text" for a GLU error code, the text being gluErrorString's.
std::string TessellatorErrorText(GLenum error);

// Emits both faces of the polygon. Throws std::runtime_error ("number: text") when the
// tessellator reports an error; the sink is left with every begun primitive ended.
void BuildPolygon(const std::vector<Vec3f>& nodes, TPolygonParts parts, PolygonSink& sink);

} // namespace plandor
