#pragma once

#include "answer/Answer.h"

#include <string>
#include <vector>

namespace plandor::figure {

// The worksheet's task in Slovak: what to construct, the cube and the three points; by their
// places, as a textbook states them, when the task gives them so.
std::vector<std::string> TaskLines(const section::Problem& problem);

// The solution in Slovak: what the section is, its vertices with where they lie and its sides
// with the face or edge holding each (named as in the figure) and, for a face or a polygon, its
// area.
std::vector<std::string> SolutionLines(const answer::Answer& answer);

} // namespace plandor::figure
