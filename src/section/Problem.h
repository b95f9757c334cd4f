#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "section/Cube.h"

namespace plandor::section {

// What a section is asked of: the cube of edge |cubeSize| centred on the origin and the plane
// through three points, with the names the task gives them. Every answer, figure and message
// says these names.
struct Problem {
    std::array<IntegerPoint, 3> points;
    std::int32_t cubeSize = 4; // as the window starts
    std::array<std::string, 3> names{"X", "Y", "Z"};
};

} // namespace plandor::section
