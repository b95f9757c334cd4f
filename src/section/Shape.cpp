/*
 * Sorts a convex polygon into its kind by exact tests, comparing lengths as squares so that no
 * root or tolerance is needed. ShapeOf turns the vertices into side vectors running head to tail
 * and hands them to the classifier for their count; a pentagon gets no further test. Metric
 * carries the solid into the length and angle tests, while parallel sides are found by a cross
 * product without it.
 */
#include "section/Shape.h"

#include "section/Geometry.h"

namespace plandor::section {

namespace {

// Lengths and angles of the sides through the solid's metric.
struct Metric {
    const solid::Solid& solid;
    Rational SquaredLength(const Point& a) const { return solid::SquaredLength(solid, a); }
    Rational Dot(const Point& a, const Point& b) const { return solid::MetricDot(solid, a, b); }
};

TriangleKind TriangleOf(const std::vector<Point>& sides, const Metric& m) {
    const Rational a = m.SquaredLength(sides[0]), b = m.SquaredLength(sides[1]),
                   c = m.SquaredLength(sides[2]);
    // A zero dot product of neighbouring sides is a right angle at their shared vertex. Under the
    // ordinary dot product, (3,0,0), (0,4,0), (-3,-4,0) give 0, -16 and -9: right.
    const bool right = m.Dot(sides[0], sides[1]) == 0 || m.Dot(sides[1], sides[2]) == 0 ||
                       m.Dot(sides[2], sides[0]) == 0;
    const bool isosceles = a == b || b == c || c == a;
    // The narrowest kind goes first, as an equilateral triangle would also pass the isosceles
    // test.
    if (a == b && b == c)
        return TriangleKind::Equilateral;
    if (right && isosceles)
        return TriangleKind::RightIsosceles;
    if (right)
        return TriangleKind::Right;
    if (isosceles)
        return TriangleKind::Isosceles;
    return TriangleKind::Scalene;
}

QuadrilateralKind QuadrilateralOf(const std::vector<Point>& sides, const Metric& m) {
    const bool firstPairParallel = IsZero(Cross(sides[0], sides[2]));
    const bool secondPairParallel = IsZero(Cross(sides[1], sides[3]));
    // Two neighbouring sides settle a parallelogram: opposite sides are equal, and one right angle
    // forces the others.
    const Rational a = m.SquaredLength(sides[0]), b = m.SquaredLength(sides[1]);
    if (firstPairParallel && secondPairParallel) {
        const bool equalSides = a == b;
        const bool right = m.Dot(sides[0], sides[1]) == 0;
        if (equalSides && right)
            return QuadrilateralKind::Square;
        if (right)
            return QuadrilateralKind::Rectangle;
        if (equalSides)
            return QuadrilateralKind::Rhombus;
        return QuadrilateralKind::Parallelogram;
    }
    if (firstPairParallel || secondPairParallel) {
        // The legs are the pair that is not parallel.
        const Point& leg = firstPairParallel ? sides[1] : sides[0];
        const Point& otherLeg = firstPairParallel ? sides[3] : sides[2];
        return m.SquaredLength(leg) == m.SquaredLength(otherLeg)
                   ? QuadrilateralKind::IsoscelesTrapezoid
                   : QuadrilateralKind::Trapezoid;
    }
    return QuadrilateralKind::General;
}

// Equal sides and equal angles: consecutive sides of equal length meeting with equal dot products.
bool IsRegular(const std::vector<Point>& sides, const Metric& m) {
    const size_t n = sides.size();
    const Rational length = m.SquaredLength(sides[0]);
    const Rational turn = m.Dot(sides[0], sides[1]);
    for (size_t i = 0; i < n; ++i) {
        if (m.SquaredLength(sides[i]) != length || m.Dot(sides[i], sides[(i + 1) % n]) != turn)
            return false;
    }
    return true;
}

} // namespace

Shape ShapeOf(const std::vector<Point>& polygon, const solid::Solid& solid) {
    const Metric m{solid};
    const size_t n = polygon.size();
    std::vector<Point> sides;
    for (size_t i = 0; i < n; ++i)
        sides.push_back(polygon[(i + 1) % n] - polygon[i]);
    Shape shape;
    switch (n) {
    case 3:
        shape.kind = ShapeKind::Triangle;
        shape.triangle = TriangleOf(sides, m);
        break;
    case 4:
        shape.kind = ShapeKind::Quadrilateral;
        shape.quadrilateral = QuadrilateralOf(sides, m);
        break;
    case 5:
        shape.kind = ShapeKind::Pentagon;
        break;
    // The count is not checked: anything but 3, 4 or 5 lands here, and IsRegular reads the first
    // two sides, so callers must keep to 3 to 6 vertices.
    default:
        shape.kind = ShapeKind::Hexagon;
        shape.regular = IsRegular(sides, m);
        break;
    }
    return shape;
}

} // namespace plandor::section
