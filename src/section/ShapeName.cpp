#include "section/ShapeName.h"

#include "section/Geometry.h"

namespace plandor::section {

namespace {

// Lengths and angles of the sides through the solid's metric.
struct Metric {
    const solid::Solid& solid;
    Rational SquaredLength(const Point& a) const { return solid::SquaredLength(solid, a); }
    Rational Dot(const Point& a, const Point& b) const { return solid::MetricDot(solid, a, b); }
};

std::string TriangleName(const std::vector<Point>& sides, const Metric& m) {
    const Rational a = m.SquaredLength(sides[0]), b = m.SquaredLength(sides[1]),
                   c = m.SquaredLength(sides[2]);
    const bool right = m.Dot(sides[0], sides[1]) == 0 || m.Dot(sides[1], sides[2]) == 0 ||
                       m.Dot(sides[2], sides[0]) == 0;
    const bool isosceles = a == b || b == c || c == a;
    if (a == b && b == c)
        return "rovnostranný trojuholník";
    if (right && isosceles)
        return "pravouhlý rovnoramenný trojuholník";
    if (right)
        return "pravouhlý trojuholník";
    if (isosceles)
        return "rovnoramenný trojuholník";
    return "rôznostranný trojuholník";
}

std::string QuadrilateralName(const std::vector<Point>& sides, const Metric& m) {
    const bool firstPairParallel = IsZero(Cross(sides[0], sides[2]));
    const bool secondPairParallel = IsZero(Cross(sides[1], sides[3]));
    const Rational a = m.SquaredLength(sides[0]), b = m.SquaredLength(sides[1]);
    if (firstPairParallel && secondPairParallel) {
        const bool equalSides = a == b;
        const bool right = m.Dot(sides[0], sides[1]) == 0;
        if (equalSides && right)
            return "štvorec";
        if (right)
            return "obdĺžnik";
        if (equalSides)
            return "kosoštvorec";
        return "rovnobežník";
    }
    if (firstPairParallel || secondPairParallel) {
        const Point& leg = firstPairParallel ? sides[1] : sides[0];
        const Point& otherLeg = firstPairParallel ? sides[3] : sides[2];
        return m.SquaredLength(leg) == m.SquaredLength(otherLeg) ? "rovnoramenný lichobežník"
                                                                 : "lichobežník";
    }
    return "všeobecný štvoruholník";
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

std::string ShapeName(const std::vector<Point>& polygon, const solid::Solid& solid) {
    const Metric m{solid};
    const size_t n = polygon.size();
    std::vector<Point> sides;
    for (size_t i = 0; i < n; ++i)
        sides.push_back(polygon[(i + 1) % n] - polygon[i]);
    switch (n) {
    case 3:
        return TriangleName(sides, m);
    case 4:
        return QuadrilateralName(sides, m);
    case 5:
        return "päťuholník";
    default:
        return IsRegular(sides, m) ? "pravidelný šesťuholník" : "šesťuholník";
    }
}

} // namespace plandor::section
