#pragma once

#include "solid/Point.h"

#include <array>

#include <numbers>
#include <optional>
#include <utility>

namespace plandor::figure {

// Depth goes back at 45° shortened to one half: each unit of depth moves the picture by
// cos 45° / 2 = √2 / 4 to the right and as much up.
inline constexpr double kDepthShift = std::numbers::sqrt2 / 4;

// Where the box centred on the origin with half sizes `half` along the axes hides the line
// through `a` and `b` from the worksheet's viewer: the parameters of that part, 0 at `a` and 1
// at `b`, unbounded when the line's hidden part is; none when the box hides none of it. A line
// in a face turned away is hidden only where the box stands in front of it, not beyond it.
std::optional<std::pair<double, double>> HiddenPart(const solid::Point& a, const solid::Point& b,
                                                    const std::array<double, 3>& half);

} // namespace plandor::figure
