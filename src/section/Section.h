#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "section/Cube.h"
#include "section/Radical.h"

namespace plandor::section {

enum class SectionKind { NoPlane, None, Point, Segment, Face, Polygon };

// Where a section vertex lies on the cube.
struct VertexPlace {
    std::string name;            // "B" for a cube vertex, "AE" for a point inside edge AE
    mpz_class toFirst, toSecond; // inside an edge: |A K| : |K E| = toFirst : toSecond (coprime);
                                 // both 0 at a vertex
};

struct SectionVertex {
    Point position;
    VertexPlace place;
};

struct Section {
    SectionKind kind = SectionKind::NoPlane;
    std::string message; // one Slovak sentence saying what the section is (every kind)
    std::string shape;   // Slovak shape name for Face and Polygon ("pravidelný šesťuholník")
    std::string face;    // "BCGF" when kind == Face
    // Point: 1, Segment: 2, Face and Polygon: counter-clockwise about the normal.
    std::vector<SectionVertex> vertices;
    std::array<Rational, 3> normal;     // (P2 - P1) x (P3 - P1)
    std::vector<Rational> squaredSides; // side i joins vertex i and i + 1 (mod n)
    Rational squaredArea;
};

// A face or a polygon: the sections with sides, an area and a shape name.
inline bool HasArea(const Section& section) {
    return section.kind == SectionKind::Face || section.kind == SectionKind::Polygon;
}

// The section of the cube of edge |cubeSize| centred on the origin by the plane through the
// three points, computed exactly.
// At cube size 0 the cube is a single point; a plane through it gives a Point section whose
// place is "ABCDEFGH", since all eight vertices are there.
Section ComputeSection(const std::array<IntegerPoint, 3>& points, std::int32_t cubeSize);

// The names a textbook gives the section's vertices, in order, in every answer and figure: a
// cube vertex keeps its letter, a defining point its X, Y or Z, the others are called K, L, M, ...
// in turn.
std::vector<std::string> SectionVertexNames(const Section& section,
                                            const std::array<IntegerPoint, 3>& points);

// Where the vertex called `name` lies, in Slovak as a textbook says it: "vrchol kocky", or
// "na hrane AE, |AK| : |KE| = 1 : 3".
std::string PlaceText(const std::string& name, const VertexPlace& place);

} // namespace plandor::section
