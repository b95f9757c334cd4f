#pragma once

#include "section/Cube.h"

#include <numbers>
#include <optional>
#include <utility>

namespace plandor::figure {

// Depth goes back at 45° shortened to one half: each unit of depth moves the picture by
// cos 45° / 2 = √2 / 4 to the right and as much up.
inline constexpr double kDepthShift = std::numbers::sqrt2 / 4;

// Where the cube of half edge `h` hides the line through `a` and `b` from the worksheet's
// viewer: the parameters of that part, 0 at `a` and 1 at `b`, unbounded when the line's hidden
// part is; none when the cube hides none of it. A line in a face turned away is hidden only
// where the cube stands in front of it, not beyond the cube.
std::optional<std::pair<double, double>> HiddenPart(const section::Point& a,
                                                    const section::Point& b, double h);

} // namespace plandor::figure
