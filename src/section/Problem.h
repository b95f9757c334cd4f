#pragma once

#include <array>
#include <memory>
#include <string>

#include "section/Cube.h"
#include "solid/Solid.h"

namespace plandor::section {

// Where the coordinates a task reads and an answer writes start: at the cube's centre, where
// the section is computed, or at its vertex A with AB, AD and AE along the axes x, y and z, as
// textbooks set the cube.
enum class Origin { Centre, VertexA };

// The cube of edge |edge|, shared: problems are copied into sections and answers, and a class
// set makes thousands of them on one solid. The cube of edge 4 is made once. It is every
// problem's default, so it throws nothing: running out of memory for it ends the program.
std::shared_ptr<const solid::Solid> SharedCube(const Rational& edge) noexcept;

// What a section is asked of: a solid centred on the origin and the plane through three exact
// points, with the names the task gives them. Every answer, figure and message says these names.
struct Problem {
    std::array<Point, 3> points;
    std::shared_ptr<const solid::Solid> solid = SharedCube(4); // as the window starts
    std::array<std::string, 3> names{"X", "Y", "Z"};
    // Where a textbook task puts each point on the cube ("AE", "BF:1:2"), empty for a point
    // given by its coordinates.
    std::array<std::string, 3> places{};
    // The edge's name when lengths are given in multiples of it, as textbooks do ("a"); empty
    // when they are numbers. With a name the cube's size is 1, so coordinates are its
    // multiples too.
    std::string edgeName{};
    // The frame coordinates are read and written in; the points above are in the solid's own.
    Origin origin = Origin::Centre;
    // -1 for a cube whose edge was given negative, as the window's field allows: the same
    // cube, which the window shows turned about its centre, so its far faces face the viewer.
    int edgeSign = 1;
};

// Makes the problem's solid the cube of edge |edge|, keeping the edge's sign.
void SetCube(Problem& problem, const Rational& edge);

// The cube's edge as given, its sign kept: -6 for "--cube -6".
Rational SignedEdge(const Problem& problem);

// Points as the window's fields give them.
inline std::array<Point, 3> ToPoints(const std::array<IntegerPoint, 3>& points) {
    return {ToPoint(points[0]), ToPoint(points[1]), ToPoint(points[2])};
}

} // namespace plandor::section
