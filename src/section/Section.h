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

// Where a section vertex lies on the cube.
struct VertexPlace {
    std::string name;          // "B" for a cube vertex, "AE" for a point inside edge AE
    Integer toFirst, toSecond; // inside an edge: |A K| : |K E| = toFirst : toSecond (coprime);
                               // both 0 at a vertex
};

struct SectionVertex {
    Point position;
    VertexPlace place;
};

// A side of a section with an area, from its vertex i to vertex i + 1 (mod n).
struct SectionSide {
    Rational squaredLength;
    std::string face; // the first face, in the cube's order of faces, that holds the side
    std::string edge; // the cube's edge the side lies on ("AB"), or empty
};

// What the plane and the cube have in common. Each kind carries only what it has.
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

// The section of the problem's cube by the plane through its three points, computed exactly.
// At cube size 0 the cube is a single point; a plane through it gives a point whose place is
// "ABCDEFGH", since all eight vertices are there.
Section ComputeSection(const Problem& problem);

// The names a textbook gives the section's vertices, in order, in every answer and figure: a
// cube vertex keeps its letter, a given point its name, the others are called K, L, M, ... in
// turn, passing over the given points' names.
std::vector<std::string> SectionVertexNames(const Section& section);

} // namespace plandor::section
