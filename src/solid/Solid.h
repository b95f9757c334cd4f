#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solid/Point.h"

namespace plandor::solid {

// Indices into one solid's tables, typed so that a vertex is never taken for an edge or a face.
template <class Tag> struct Id {
    int index = -1;
    // clang-tidy 14 takes the 0 a defaulted <=> compares with for a null pointer.
    friend auto operator<=>(Id, Id) = default; // NOLINT(modernize-use-nullptr)
};
using VertexId = Id<struct VertexTag>;
using EdgeId = Id<struct EdgeTag>;
using FaceId = Id<struct FaceTag>;

enum class SolidKind { Cube, Cuboid };

struct Vertex {
    char label;     // 'A'
    Point position; // in the solid's frame
};

// An edge joins two vertices, the one with the alphabetically first label first.
struct Edge {
    VertexId from, to;
};

// A face lists its vertices going round it, starting at its alphabetically first vertex and
// going on to the alphabetically first of that vertex's two neighbours on the face, which gives
// the names textbooks use (ABCD, ABFE, BCGF).
struct Face {
    std::vector<VertexId> cycle;
};

// Where coordinates live. Cartesian: the coordinates are lengths along orthogonal axes. Affine:
// a point is origin + x·u + y·v + z·w for the three edge vectors named by `axes`, and `gram`
// holds their dot products, so lengths stay exact where Cartesian coordinates would be
// irrational. Either way `gram` is the metric of the coordinates (the identity for Cartesian).
struct Frame {
    enum class Kind { Cartesian, Affine };
    Kind kind = Kind::Cartesian;
    VertexId origin{};
    std::array<std::array<VertexId, 2>, 3> axes{};
    std::array<std::array<Rational, 3>, 3> gram{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// A map of the solid onto itself: vertex v goes to image[v]; a point p to matrix·p + shift.
struct Symmetry {
    std::vector<VertexId> image;
    std::array<std::array<Rational, 3>, 3> matrix;
    Point shift;
};

// A solid as data. Everything after the vertices, edges and faces follows from them and is
// filled in once, when the solid is made.
struct Solid {
    SolidKind kind = SolidKind::Cube;
    // The lengths a task gives: the cube's edge {a, a, a}; the cuboid's |AB|, |AD|, |AE|.
    std::array<Rational, 3> size{};
    std::vector<Vertex> vertices;
    std::vector<Edge> edges;
    std::vector<Face> faces;
    Frame frame;
    // Pairs of faces in parallel planes, the first face first in the order of faces.
    std::vector<std::array<FaceId, 2>> parallelFaces;
    // The edges in classes of one direction each, in the order of edges.
    std::vector<std::vector<EdgeId>> directions;
    // Every map of the solid onto itself keeping its lengths, the identity first.
    std::vector<Symmetry> symmetries;
};

// Fills in what follows from a solid's vertices, edges, faces and frame: every solid's table
// ends with it.
void Complete(Solid& solid);

const Point& Position(const Solid& solid, VertexId vertex);
std::string VertexName(const Solid& solid, VertexId vertex); // "A"
std::string EdgeName(const Solid& solid, EdgeId edge);       // "AE"
std::string FaceName(const Solid& solid, FaceId face);       // "BCGF"
std::string Label(const Solid& solid);                       // "ABCDEFGH"
std::optional<VertexId> FindVertex(const Solid& solid, char label);
// The edge joining two vertices, in either order.
std::optional<EdgeId> FindEdge(const Solid& solid, VertexId a, VertexId b);
// The face by its name, or by any name going round it from any vertex ("FBCG").
std::optional<FaceId> FindFace(const Solid& solid, std::string_view name);
// The face parallel to this one, if any.
std::optional<FaceId> OppositeFace(const Solid& solid, FaceId face);
// Whether the vertex is one of the face's.
bool OnFace(const Solid& solid, FaceId face, VertexId vertex);

// Lengths from the frame's metric: the dot product and squared length of vectors.
Rational MetricDot(const Solid& solid, const Point& a, const Point& b);
Rational SquaredLength(const Solid& solid, const Point& a);
// The squared area of the parallelogram of u and v, given the cross product u × v of their
// coordinates: |u × v|² in a Cartesian frame, det(G) · cᵀG⁻¹c for the Gram matrix G otherwise.
Rational SquaredArea(const Solid& solid, const Point& cross);

Point Apply(const Symmetry& symmetry, const Point& p);

} // namespace plandor::solid
