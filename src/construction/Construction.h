#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "section/Section.h"
#include "solid/Solid.h"

namespace plandor::construction {

using section::Point;

// A point as a task gives it, or as a construction finds it: a name and its exact place; in a
// construction also the solid's vertex it is, if any.
struct NamedPoint {
    std::string name;
    Point position;
    std::optional<solid::VertexId> vertex{};
};

// A line of the construction: its name ("KL", "p", an edge's "AE"), a point of it and its
// direction.
struct NamedLine {
    std::string name;
    Point through;
    Point direction;
};

// The plane a step works in, beside its name: a face of the solid, an auxiliary plane by its
// place among the construction's, the section's plane (a line through the inside), or none (a
// point off the faces' planes taken along an edge).
struct StepPlane {
    enum class Kind { Face, Auxiliary, Section, None };
    Kind kind = Kind::Face;
    solid::FaceId face{};
    std::size_t auxiliary = 0;
};

// Each step works in one plane: a face's plane by its four letters ("ABFE") or an auxiliary
// plane named by a Greek letter. Names: the solid's vertices and edges' lines by their letters
// (a given point at a vertex by the vertex's letter), the section's vertices as every answer
// names them, other points P, Q, R, ... and a point's feet on face planes K', K''; a join's
// line after its points ("KL"), a parallel p, q, r, ...; a line that turns out to be an edge's
// keeps the edge's name.

// The line through two known points of the plane.
struct Join {
    std::string plane;
    std::array<std::string, 2> points;
    NamedLine line;
    StepPlane in{};
};

// Why a line is drawn parallel to another.
enum class ParallelBecause {
    OppositeFaces, // parallel faces are cut in parallel lines
    LineParallel,  // the line it follows lies in the section's plane, parallel to this face's plane
    PlaneParallel, // the given points have a coordinate in common: the section's plane is
                   // parallel to two faces, and the line follows an edge along them
    Foot,          // towards a point's foot on a face's plane, along an edge
};

// The line through a known point parallel to a known line.
struct Parallel {
    std::string plane;
    std::string point;
    std::string to;
    NamedLine line;
    ParallelBecause because = ParallelBecause::OppositeFaces;
    StepPlane in{};
    std::optional<solid::EdgeId> toEdge{}; // the edge |to| names, if it names one
};

// Where two known lines of the plane cross: a vertex of the section on an edge (the solid's
// vertex too, when the plane passes through it), an auxiliary point, which lies in every face
// plane holding it (on an edge's line: in both of the edge's), or a point's foot.
struct Meet {
    std::string plane;
    std::array<std::string, 2> lines;
    NamedPoint point;
    bool sectionVertex = false;
    StepPlane in{};
    // The second of |lines| as the solid's: the edge it names, or the face's plane a point's
    // line meets.
    std::optional<solid::EdgeId> onEdge{};
    std::optional<solid::FaceId> toFace{};
    std::string footOf{}; // the point whose foot it is ("K" for K'), if it is one
};

using Step = std::variant<Join, Parallel, Meet>;

// An auxiliary plane: through a line between two points of the section's plane and the feet of
// those points on a face's plane, taken along an edge's direction, so it holds the points
// named here in order round it ("KLL'K'").
struct AuxiliaryPlane {
    std::string name;                  // "α"
    std::array<std::string, 4> points; // K, L, L', K'
};

// A construction the way a teacher writes it: every step uses only the solid, the given points
// and what earlier steps drew, and every step is needed for the section.
struct Constructed {
    std::vector<AuxiliaryPlane> auxiliaryPlanes;
    std::vector<Step> steps; // none when the plane holds a face
    // The section's vertices in the section's order, with the names every answer gives them.
    std::vector<NamedPoint> section;
};

// Why there is no construction: the plane has no polygon in common with the solid (none, or it
// misses or only touches it), or no sequence of the rules' steps reaches the section.
enum class NoConstructionBecause { NoPolygon, NoSteps };

// What a plane without a polygon has with the solid instead: no plane, the three points being
// one or on one line; nothing; the whole cube of size 0; one vertex; one edge.
enum class Instead { Coincide, OnALine, Miss, WholeCube, Vertex, Edge };

struct NotConstructible {
    NoConstructionBecause because = NoConstructionBecause::NoSteps;
    Instead instead = Instead::Miss;    // with NoPolygon
    std::string where{};                // the vertex's name or the edge's two
    std::array<std::string, 3> names{}; // the given points' names, which a plane's lack names
    std::shared_ptr<const solid::Solid> solid = section::SharedCube(4); // whose vertices it names
};

// What the section without a polygon has with its solid instead, as a construction's reason
// says it; Miss for a section with one.
NotConstructible NoPolygonOf(const section::Section& section);

using Construction = std::variant<Constructed, NotConstructible>;

// The construction of a computed section on its problem's solid, from the problem's points.
Construction BuildConstruction(const section::Section& section);

// The construction of the section of the solid by the plane through the three named points.
Construction BuildConstruction(const std::array<NamedPoint, 3>& given, const solid::Solid& solid);

} // namespace plandor::construction
