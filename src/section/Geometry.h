#pragma once

#include "section/Cube.h"

namespace plandor::section {

// The exact vector arithmetic of every frame; the length below is the cube's, Cartesian.
using solid::operator+;
using solid::operator-;
using solid::operator*;
using solid::Cross;
using solid::Dot;
using solid::IsZero;
using solid::OnLine;
using solid::SamePoint;
inline Rational SquaredLength(const Point& a) {
    return Dot(a, a);
}

} // namespace plandor::section
