#pragma once

#include <optional>

#include "construction/Construction.h"

namespace plandor::taskset {

// How hard a task is, read from its shortest construction as a teacher grades it.
enum class Level {
    Basic = 1,     // joins and parallels; every point met is a vertex of the section
    Auxiliary = 2, // auxiliary points, no auxiliary plane
    Advanced = 3,  // an auxiliary plane
};

// The level of a construction; nothing when there is no construction or it has no steps.
std::optional<Level> LevelOf(const construction::Construction& construction);

} // namespace plandor::taskset
