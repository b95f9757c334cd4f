#include "render/PolygonBuild.h"

#include "render/PolygonTessellator.h"

#include <cmath>

namespace plandor {

namespace {

// Worked in extended precision and stored as single, like every coordinate of the scene.
float CrossComponent(float a1, float b2, float a2, float b1) {
    return static_cast<float>(static_cast<long double>(a1) * b2 -
                              static_cast<long double>(a2) * b1);
}

// Not-a-number counts as 0: a zero-length cross product normalises to NaNs, and such a
// polygon has no normal.
bool CountsAsZero(float c) {
    return c == 0 || std::isnan(c);
}

} // namespace

std::optional<Vec3f> PolygonNormal(const std::vector<Vec3f>& nodes) {
    if (nodes.size() < 3)
        return std::nullopt;
    const Vec3f a = nodes[1] - nodes[0];
    const Vec3f b = nodes[2] - nodes[0];
    const Vec3f cross{CrossComponent(a.y, b.z, a.z, b.y), CrossComponent(a.z, b.x, a.x, b.z),
                      CrossComponent(a.x, b.y, a.y, b.x)};
    const long double inverse = 1.0L / std::sqrt(static_cast<long double>(cross.x) * cross.x +
                                                 static_cast<long double>(cross.y) * cross.y +
                                                 static_cast<long double>(cross.z) * cross.z);
    const Vec3f n{static_cast<float>(cross.x * inverse), static_cast<float>(cross.y * inverse),
                  static_cast<float>(cross.z * inverse)};
    if (CountsAsZero(n.x) && CountsAsZero(n.y) && CountsAsZero(n.z))
        return std::nullopt;
    return n;
}

std::vector<PolygonFace> PolygonFaces(const std::vector<Vec3f>& nodes, TPolygonParts parts) {
    std::vector<PolygonFace> faces;
    if (nodes.size() < 2)
        return faces;
    const std::optional<Vec3f> normal = PolygonNormal(nodes);
    if (parts.ppTop)
        faces.push_back({nodes, normal});
    if (parts.ppBottom) {
        std::vector<Vec3f> reversed(nodes.rbegin(), nodes.rend());
        faces.push_back({std::move(reversed), normal ? std::optional(-*normal) : std::nullopt});
    }
    return faces;
}

void BuildPolygon(const std::vector<Vec3f>& nodes, TPolygonParts parts, PolygonSink& sink) {
    for (const PolygonFace& face : PolygonFaces(nodes, parts))
        TessellateFace(face, sink);
}

} // namespace plandor
