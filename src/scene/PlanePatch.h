#pragma once

#include "scene/Vector.h"

#include <array>
#include <cstdint>

namespace plandor {

// The six nodes of the plane patch: node i = Pa + k * (Pa - Pb) for the point pairs
// (P1,P2), (P1,P3), (P2,P3), (P2,P1), (P3,P1), (P3,P2). Worked in extended precision and
// rounded to single only at the end, so whole-number inputs below 2^24 give exact nodes.
std::array<Vec3f, 6> PlanePatchNodes(const std::array<Vec3f, 3>& points, std::int32_t k);

} // namespace plandor
