#pragma once

#include <array>

#include "construction/Construction.h"
#include "section/Section.h"
#include "solid/Solid.h"

namespace plandor::taskset {

// How the worksheet figure draws a point of the solid: x to the right, y up.
using Projection = std::array<double, 2> (*)(const section::Point&);

// A pupil tells a point from the corner beside it, measuring along the edge, only when it is a
// sixth of the edge away or more.
inline constexpr int kLeastCornerPart = 6;

// Two lines drawn by hand meet at a point a pupil can mark only when they cross at this angle
// or more.
inline constexpr double kLeastMeetingDegrees = 10;

// Whether a vertex of the section lies inside an edge, nearer one of its ends than a
// kLeastCornerPart of the edge; a vertex at the solid's corner itself is not.
bool NearACorner(const section::Section& section);

// The smallest angle, in degrees from 0 to 90, at which two lines of the construction cross
// where a step finds a point, as `project` draws them; 90 when no step finds one. The lines of
// the solid's edges are met by their names.
double FlattestMeeting(const solid::Solid& solid, const construction::Constructed& construction,
                       Projection project);

} // namespace plandor::taskset
