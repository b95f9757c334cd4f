#pragma once

#include <array>
#include <string>

#include "section/Cube.h"

namespace plandor::taskset {

// One of the cube's 48 rotations and reflections about its centre: the new coordinate i is
// sign[i] times the old coordinate axis[i].
struct Symmetry {
    std::array<int, 3> axis;
    std::array<int, 3> sign;
};

const std::array<Symmetry, 48>& CubeSymmetries();

section::Point Apply(const Symmetry& symmetry, const section::Point& point);

// The same text for two tasks exactly when a symmetry of the cube takes the one's three points
// to the other's, whatever the points are called.
std::string SymmetryKey(const std::array<section::Point, 3>& points);

} // namespace plandor::taskset
