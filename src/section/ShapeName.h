#pragma once

#include <string>
#include <vector>

#include "section/Cube.h"
#include "solid/Solid.h"

namespace plandor::section {

// The Slovak name of a convex polygon of 3 to 6 vertices given in order, decided by exact
// comparisons of squared side lengths, dot products (right angles, equal angles) and cross
// products (parallel sides), lengths and angles through the solid's metric: "rovnostranný
// trojuholník", "rovnoramenný lichobežník", "pravidelný šesťuholník", ...
std::string ShapeName(const std::vector<Point>& polygon, const solid::Solid& solid);

} // namespace plandor::section
