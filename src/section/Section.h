#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "section/Cube.h"
#include "section/Problem.h"
#include "section/Shape.h"

namespace plandor::section {

enum class SectionKind { NoPlane, None, Point, Segment, Face, Polygon };

// Where a section vertex lies on the solid, by the ids of the solid's tables.
struct AtSolidVertex {
    solid::VertexId vertex;
};
// Strictly inside an edge: |A K| : |K E| = toFirst : toSecond (coprime) for the edge AE.
struct InsideEdge {
    solid::EdgeId edge;
    Integer toFirst, toSecond;
};
// A solid shrunk to a point: all its vertices are there.
struct AtEveryVertex {};
using VertexPlace = std::variant<AtSolidVertex, InsideEdge, AtEveryVertex>;

// The place's name: "B" at a vertex, "AE" inside an edge, "ABCDEFGH" at every vertex.
std::string PlaceName(const solid::Solid& solid, const VertexPlace& place);

struct SectionVertex {
    Point position;
    VertexPlace place;
};

// A side of a section with an area, from its vertex i to vertex i + 1 (mod n).
struct SectionSide {
    Rational squaredLength;
    std::string face; // the first face, in the solid's order of faces, that holds the side
    std::string edge; // the solid's edge the side lies on ("AB"), or empty
};

// What the plane and the solid have in common. Each kind carries only what it has.
struct NoPlane {
    bool coincide = false; // the three points are one; else they lie on one line
};
struct Miss {};
struct TouchPoint {
    SectionVertex vertex;
    bool wholeCube = false; // the cube of size 0, all its vertices one point
};
struct TouchEdge {
    std::array<SectionVertex, 2> ends;
    SectionSide side;
};
struct Polygon {
    std::vector<SectionVertex> vertices; // counter-clockwise about the normal
    std::vector<SectionSide> sides;      // side i joins vertex i and i + 1 (mod n)
    Rational squaredArea;
    Shape shape;
};
struct FaceSection {
    std::string face; // "BCGF"
    Polygon polygon;
};

struct Section {
    Problem problem;
    std::array<Rational, 3> normal; // (P2 - P1) x (P3 - P1)
    // In the order of SectionKind.
    std::variant<NoPlane, Miss, TouchPoint, TouchEdge, FaceSection, Polygon> result;
};

SectionKind KindOf(const Section& section);

// The polygon of a face or a polygon section, the ones with sides, an area and a shape;
// nullptr for the others.
const Polygon* AreaOf(const Section& section);
inline bool HasArea(const Section& section) {
    return AreaOf(section) != nullptr;
}

// The section's vertices: none, one point, a segment's two ends or a polygon's corners in order.
std::span<const SectionVertex> VerticesOf(const Section& section);

// The section of the problem's solid by the plane through its three points, computed exactly;
// lengths and areas through the solid's metric. A solid shrunk to a single point (a cube of
// size 0) gives a point at every vertex when the plane passes through it.
Section ComputeSection(const Problem& problem);

// The names a textbook gives the section's vertices, in order, in every answer and figure: a
// solid's vertex keeps its letter, a given point its name, the others are called K, L, M, ... in
// turn, passing over the given points' names.
std::vector<std::string> SectionVertexNames(const Section& section);

} // namespace plandor::section
