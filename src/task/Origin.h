#pragma once

#include <string>
#include <string_view>

#include "section/Problem.h"
#include "task/ReadPlace.h"

namespace plandor::task {

using section::Origin;

// The coordinates of a point of the solid, centred on the origin, as the frame `origin` writes
// them: with the origin at A, B is [|AB|; 0; 0], D [0; |AD|; 0] and E [0; 0; |AE|].
section::Point Written(const section::Point& point, Origin origin, const solid::Solid& solid);

// The point that coordinates written in the frame `origin` name, in the solid's own frame.
section::Point FromWritten(const section::Point& written, Origin origin, const solid::Solid& solid);

// A direction, such as a plane's normal, as the frame writes it: turned, never moved.
section::Point WrittenDirection(const section::Point& direction, Origin origin);

// The origin as `--origin` and "pociatok=" take it: "A", or "stred" for the cube's centre.
Reading<Origin> ReadOrigin(std::string_view text);

// The origin as ReadOrigin reads it back.
std::string OriginCode(Origin origin);

} // namespace plandor::task
