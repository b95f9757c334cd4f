#pragma once

#include <vector>

#include "section/Cube.h"
#include "solid/Solid.h"

namespace plandor::section {

enum class ShapeKind { Triangle, Quadrilateral, Pentagon, Hexagon };

// What a triangle is, the first that holds in this order.
enum class TriangleKind { Equilateral, RightIsosceles, Right, Isosceles, Scalene };

// What a quadrilateral is, the first that holds in this order: a parallelogram's kinds, then a
// trapezoid with equal legs or not, then none of these.
enum class QuadrilateralKind {
    Square,
    Rectangle,
    Rhombus,
    Parallelogram,
    IsoscelesTrapezoid,
    Trapezoid,
    General
};

// A convex polygon's kind and what a textbook names it by: the triangle's or the
// quadrilateral's kind, and for a hexagon whether it is regular.
struct Shape {
    ShapeKind kind = ShapeKind::Triangle;
    TriangleKind triangle = TriangleKind::Scalene;
    QuadrilateralKind quadrilateral = QuadrilateralKind::General;
    bool regular = false;
    // The same kind with the same facts; what another kind's fields hold does not count.
    bool operator==(const Shape& other) const {
        return kind == other.kind && (kind != ShapeKind::Triangle || triangle == other.triangle) &&
               (kind != ShapeKind::Quadrilateral || quadrilateral == other.quadrilateral) &&
               (kind != ShapeKind::Hexagon || regular == other.regular);
    }
};

// The shape of a convex polygon of 3 to 6 vertices given in order, decided by exact comparisons
// of squared side lengths, dot products (right angles, equal angles) and cross products
// (parallel sides), lengths and angles through the solid's metric.
Shape ShapeOf(const std::vector<Point>& polygon, const solid::Solid& solid);

} // namespace plandor::section
