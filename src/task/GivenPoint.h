#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "section/Problem.h"
#include "solid/Solid.h"

namespace plandor::task {

using section::Integer;
using section::Rational;

// The labels, edges and faces a task's places are read against: a box ABCDEFGH's, which the cube
// and the cuboid share.
const solid::Solid& LabelledBox();

// A vertex of the box ABCDEFGH by its letter.
class Vertex {
public:
    static std::optional<Vertex> FromLetter(char letter);
    int Index() const { return index_; } // its solid::VertexId's index
    char Letter() const;
    bool operator==(const Vertex&) const = default;

private:
    explicit Vertex(int index) : index_(index) {}
    int index_;
};

// An edge of the cube written from one end: AE and EA are one edge, but a ratio or a point on
// its line is read from the letter written first.
class WrittenEdge {
public:
    static std::optional<WrittenEdge> Of(Vertex from, Vertex to); // none unless they are joined
    Vertex From() const { return from_; }
    Vertex To() const { return to_; }
    std::string Letters() const; // "EA"
    bool operator==(const WrittenEdge&) const = default;

private:
    WrittenEdge(Vertex from, Vertex to) : from_(from), to_(to) {}
    Vertex from_, to_;
};

// Two vertices of the cube joined by no edge, written from one end as an edge is: a diagonal
// of the face holding both (AC of ABCD) or, through the cube's inside, the cube's (AG).
class WrittenDiagonal {
public:
    static std::optional<WrittenDiagonal> Of(Vertex from, Vertex to); // none for an edge
    Vertex From() const { return from_; }
    Vertex To() const { return to_; }
    std::string Letters() const; // "CA"
    // The face's name as the cube's faces are named ("ABCD"), empty for the cube's diagonal.
    const std::string& FaceName() const { return face_; }
    bool operator==(const WrittenDiagonal&) const = default;

private:
    WrittenDiagonal(Vertex from, Vertex to, std::string face)
        : from_(from), to_(to), face_(std::move(face)) {}
    Vertex from_, to_;
    std::string face_;
};

// m : n with whole m, n >= 0, not both 0, in lowest terms.
class Ratio {
public:
    static std::optional<Ratio> Of(const Integer& m, const Integer& n);
    const Integer& M() const { return m_; }
    const Integer& N() const { return n_; }
    bool operator==(const Ratio& other) const { return m_ == other.m_ && n_ == other.n_; }

private:
    Ratio(Integer m, Integer n) : m_(std::move(m)), n_(std::move(n)) {}
    Integer m_, n_;
};

// A face's four letters going round it, from any of them and either way, as written.
class WrittenFace {
public:
    static std::optional<WrittenFace> Of(const std::array<Vertex, 4>& vertices);
    const std::array<Vertex, 4>& Vertices() const { return vertices_; }
    std::string Letters() const; // "BADC"
    bool operator==(const WrittenFace&) const = default;

private:
    explicit WrittenFace(const std::array<Vertex, 4>& vertices) : vertices_(vertices) {}
    std::array<Vertex, 4> vertices_;
};

// The places a textbook puts a point of a task, each written as the reader takes it:
struct AtVertex { // "E"
    Vertex vertex;
    bool operator==(const AtVertex&) const = default;
};
struct OnEdge { // "AE" (the midpoint), "AE:1:2": |AK| : |KE| = 1 : 2
    WrittenEdge edge;
    Ratio ratio;
    bool operator==(const OnEdge&) const = default;
};
struct OnEdgeLine { // "AE@3/2": A + 3/2 · (E − A), on the edge or beyond either end
    WrittenEdge edge;
    Rational t;
    bool operator==(const OnEdgeLine& other) const { return edge == other.edge && t == other.t; }
};
struct FaceCentre { // "ABCD"
    WrittenFace face;
    bool operator==(const FaceCentre&) const = default;
};
// "ABFE@1/4;1/2": A + 1/4 · (B − A) + 1/2 · (E − A), by the first letter and its neighbours on
// the face, the one written next first.
struct InFacePlane {
    WrittenFace face;
    Rational s, t;
    bool operator==(const InFacePlane& other) const {
        return face == other.face && s == other.s && t == other.t;
    }
};
struct OnDiagonal { // "AC" (the midpoint), "AC:1:3": |AK| : |KC| = 1 : 3; "AG:1:2" inside
    WrittenDiagonal diagonal;
    Ratio ratio;
    bool operator==(const OnDiagonal&) const = default;
};
struct OnDiagonalLine { // "AC@3/2": A + 3/2 · (C − A)
    WrittenDiagonal diagonal;
    Rational t;
    bool operator==(const OnDiagonalLine& other) const {
        return diagonal == other.diagonal && t == other.t;
    }
};
struct CubeCentre { // "ABCDEFGH", its letters in any order
    bool operator==(const CubeCentre&) const = default;
};
struct AtCoordinates { // "[1;-2;1/2]"
    section::Point point;
    bool operator==(const AtCoordinates& other) const {
        return point.x == other.point.x && point.y == other.point.y && point.z == other.point.z;
    }
};

using Place = std::variant<AtVertex, OnEdge, OnEdgeLine, FaceCentre, InFacePlane, OnDiagonal,
                           OnDiagonalLine, CubeCentre, AtCoordinates>;

// A point of a task: its name (a capital letter other than A–H, perhaps with digits: K, P12)
// and its place.
struct GivenPoint {
    std::string name;
    Place place;
    bool operator==(const GivenPoint&) const = default;
};

// Where the place is on the solid, centred on the origin; coordinates are read in the frame
// `origin` sets.
section::Point PositionOf(const Place& place, const solid::Solid& solid,
                          section::Origin origin = section::Origin::Centre);

// The place on a cube `factor` times as large: a place on the cube stays where it is on it,
// coordinates grow with the cube.
Place ScaledPlace(const Place& place, const Rational& factor);

// The place written as ReadPlace reads it back: "AE", "BF:1:2", "AE@-1/2", "AC:1:3",
// "ABCDEFGH", "[1;-2;1/2]".
std::string PlaceCode(const Place& place);

// Puts the three points into the problem: their names, their positions on its cube (coordinates
// read in its frame), and their places.
void SetGivenPoints(section::Problem& problem, const std::array<GivenPoint, 3>& points);

} // namespace plandor::task
