#pragma once

#include <array>
#include <span>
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

// The same text for two sets of points exactly when a symmetry of the cube takes the one to the
// other, whatever the points are called and in whatever order they come: a task's three given
// points, or a section's vertices.
std::string SymmetryKey(std::span<const section::Point> points);

} // namespace plandor::taskset
