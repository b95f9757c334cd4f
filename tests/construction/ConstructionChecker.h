#pragma once

// Replays a construction step by step with its own exact geometry, as a teacher checks a
// student's: only the box, the given points and what earlier steps drew may be used, every
// line and point is where the step says, the last figure is the section, and nothing is drawn
// in vain.

#include <string>
#include <vector>

#include "construction/Construction.h"
#include "section/Problem.h"

namespace plandor::construction::test {

// The faults found, empty for a sound construction of the problem's section.
std::vector<std::string> CheckConstruction(const Constructed& construction,
                                           const section::Problem& problem);

} // namespace plandor::construction::test
