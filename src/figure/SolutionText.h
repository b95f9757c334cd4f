#pragma once

#include "figure/WriteFigure.h"

#include <string>
#include <vector>

namespace plandor::figure {

// The worksheet's task in Slovak: what to construct, the cube and the three points.
std::vector<std::string> TaskLines(const FigureRequest& request);

// The solution in Slovak: what the section is, its vertices with where they lie (named as in
// the figure) and, for a polygon, its area exactly and approximately.
std::vector<std::string> SolutionLines(const section::Section& section,
                                       const std::array<section::IntegerPoint, 3>& points);

} // namespace plandor::figure
