#pragma once

#include "solid/Solid.h"

namespace plandor::solid {

// The cube of edge |edge| and the cuboid of |AB| = ab, |AD| = ad, |AE| = ae, centred on the
// origin: x along AB, y along AE (up), z along DA (towards the viewer), so ABCD is the bottom
// face and ABFE the front face. Lengths are taken as their absolute values; a zero length gives
// a solid squashed flat or to a point, whose section is still defined.
Solid Cube(const Rational& edge);
Solid Cuboid(const Rational& ab, const Rational& ad, const Rational& ae);

} // namespace plandor::solid
