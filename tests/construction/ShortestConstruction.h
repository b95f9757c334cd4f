#pragma once

// The length of the shortest construction by the school's rules, found by trying every
// sequence of steps in turn (iterative deepening), apart from the library's search: joins of
// known points, parallels to a known line of the section's plane parallel to a face's plane,
// meets of the section's lines in a face's plane with its edges' lines, and auxiliary planes
// along an edge's direction bringing two points to a face's plane by their feet.

#include <optional>

#include "section/Problem.h"

namespace plandor::construction::test {

// The fewest steps that make every side of the problem's section a known line and every
// vertex a known point, if there are at most |bound|; nothing when there are more.
std::optional<int> ShortestConstruction(const section::Problem& problem, int bound);

} // namespace plandor::construction::test
