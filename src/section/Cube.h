#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "exact/Exact.h"
#include "solid/Point.h"

namespace plandor::section {

using exact::Integer;
using exact::Rational;

using solid::Point;

// A point as the window's fields give it: whole numbers over the full 32-bit range.
struct IntegerPoint {
    std::int32_t x = 0, y = 0, z = 0;
};

inline Point ToPoint(const IntegerPoint& p) {
    return {p.x, p.y, p.z};
}

// Cube vertices A..H (index 0..7) of the cube of edge |cubeSize| centred on the origin. With
// h = |cubeSize| / 2, y pointing up and the viewer in front at +z: A = (-h, -h, h),
// B = (h, -h, h), C = (h, -h, -h), D = (-h, -h, -h), and E, F, G, H lie above A, B, C, D at
// y = h. So ABCD is the bottom face and ABFE the front face.
Point CubeVertex(int index, std::int32_t cubeSize);
// The edge |cubeSize| and h, taken exactly: the size may be -2^31.
Integer EdgeLength(std::int32_t cubeSize);
Rational HalfEdge(std::int32_t cubeSize);
char VertexName(int index); // 'A'..'H'

// An edge joins two vertex indices, the alphabetically first one first.
struct Edge {
    int from, to;
};
const std::array<Edge, 12>& CubeEdges();
std::string EdgeName(const Edge& edge); // "AE"

// A face lists its vertices going round it, starting at its alphabetically first vertex and
// going on to the alphabetically first of that vertex's two neighbours on the face. This gives
// the names textbooks use: ABCD, EFGH, ABFE, BCGF, CDHG, ADHE.
struct Face {
    std::array<int, 4> vertices;
};
const std::array<Face, 6>& CubeFaces();
std::string FaceName(const Face& face); // "BCGF"

} // namespace plandor::section
