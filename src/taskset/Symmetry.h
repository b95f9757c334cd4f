#pragma once

#include <span>
#include <string>

#include "solid/Solid.h"

namespace plandor::taskset {

// An order of points, by x, then y, then z.
struct PointLess {
    bool operator()(const solid::Point& a, const solid::Point& b) const;
};

// The same text for two sets of points exactly when a symmetry of the solid takes the one to
// the other, whatever the points are called and in whatever order they come: a task's three
// given points, or a section's vertices.
std::string SymmetryKey(const solid::Solid& solid, std::span<const solid::Point> points);

} // namespace plandor::taskset
