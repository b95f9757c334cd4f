#include "section/Section.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "section/Geometry.h"
#include "section/ShapeName.h"

namespace plandor::section {

namespace {

using IntegerVector = std::array<mpz_class, 3>;

IntegerVector ToVector(const IntegerPoint& p) {
    return {p.x, p.y, p.z};
}

IntegerVector Difference(const IntegerVector& a, const IntegerVector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

IntegerVector IntegerCross(const IntegerVector& a, const IntegerVector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

mpz_class IntegerDot(const IntegerVector& a, const IntegerVector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Section NoPlane(const IntegerVector& normal, std::string message) {
    Section section;
    section.kind = SectionKind::NoPlane;
    section.message = std::move(message);
    section.normal = {normal[0], normal[1], normal[2]};
    return section;
}

SectionVertex AtVertex(int index, std::int32_t cubeSize) {
    return {CubeVertex(index, cubeSize), {std::string(1, VertexName(index)), 0, 0}};
}

// The point where the plane crosses edge UW strictly inside it, given the plane's values
// g(U) and g(W) of opposite signs: it divides UW in the ratio |g(U)| : |g(W)|.
SectionVertex OnEdge(const Edge& edge, const mpz_class& atFrom, const mpz_class& atTo,
                     std::int32_t cubeSize) {
    const Point from = CubeVertex(edge.from, cubeSize);
    const Point to = CubeVertex(edge.to, cubeSize);
    Rational t(atFrom, atFrom - atTo);
    t.canonicalize();
    mpz_class toFirst = abs(atFrom), toSecond = abs(atTo);
    const mpz_class common = gcd(toFirst, toSecond);
    toFirst /= common;
    toSecond /= common;
    return {from + t * (to - from), {EdgeName(edge), toFirst, toSecond}};
}

// Orders the vertices of a convex polygon counter-clockwise about the normal, starting at the
// vertex whose place name comes first, so the same plane always lists the same way round.
void OrderAboutNormal(std::vector<SectionVertex>& vertices, const IntegerVector& normal) {
    // Projected along the axis where the normal is largest, the polygon stays a polygon; the
    // two remaining axes in cyclic order keep the orientation about that axis.
    std::size_t axis = 0;
    for (std::size_t i = 1; i < 3; ++i) {
        if (mpz_cmpabs(normal[i].get_mpz_t(), normal[axis].get_mpz_t()) > 0)
            axis = i;
    }
    const auto planar = [axis](const Point& p) {
        const std::array<const Rational*, 3> c{&p.x, &p.y, &p.z};
        return std::array<Rational, 2>{*c[(axis + 1) % 3], *c[(axis + 2) % 3]};
    };
    Point centre{0, 0, 0};
    for (const SectionVertex& v : vertices)
        centre = centre + v.position;
    centre = Rational(1, static_cast<unsigned long>(vertices.size())) * centre;
    const auto half = [](const std::array<Rational, 2>& d) {
        return sgn(d[1]) < 0 || (sgn(d[1]) == 0 && sgn(d[0]) < 0);
    };
    std::sort(vertices.begin(), vertices.end(),
              [&](const SectionVertex& a, const SectionVertex& b) {
                  const auto da = planar(a.position - centre);
                  const auto db = planar(b.position - centre);
                  if (half(da) != half(db))
                      return !half(da);
                  return sgn(da[0] * db[1] - da[1] * db[0]) > 0;
              });
    if (sgn(normal[axis]) < 0)
        std::reverse(vertices.begin(), vertices.end());
    const auto first = std::min_element(
        vertices.begin(), vertices.end(),
        [](const SectionVertex& a, const SectionVertex& b) { return a.place.name < b.place.name; });
    std::rotate(vertices.begin(), first, vertices.end());
}

// Side lengths, area and shape of a polygon whose vertices are in order.
void Measure(Section& section) {
    const std::size_t n = section.vertices.size();
    std::vector<Point> corners;
    for (const SectionVertex& v : section.vertices)
        corners.push_back(v.position);
    Point twiceArea{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % n];
        section.squaredSides.push_back(SquaredLength(q - p));
        twiceArea = twiceArea + Cross(p, q);
    }
    section.squaredArea = SquaredLength(twiceArea) / 4;
    section.shape = ShapeName(corners);
}

Section Touching(std::vector<SectionVertex> vertices, const IntegerVector& normal) {
    Section section;
    section.normal = {normal[0], normal[1], normal[2]};
    if (vertices.size() == 1) {
        section.kind = SectionKind::Point;
        section.message = "Rovina má s kockou spoločný iba vrchol " + vertices[0].place.name + ".";
    } else {
        section.kind = SectionKind::Segment;
        const std::string edge = vertices[0].place.name + vertices[1].place.name;
        section.message = "Rovina má s kockou spoločnú iba hranu " + edge + ".";
        section.squaredSides = {SquaredLength(vertices[1].position - vertices[0].position)};
    }
    section.vertices = std::move(vertices);
    return section;
}

} // namespace

Section ComputeSection(const std::array<IntegerPoint, 3>& points, std::int32_t cubeSize) {
    const IntegerVector p1 = ToVector(points[0]);
    const IntegerVector p2 = ToVector(points[1]);
    const IntegerVector p3 = ToVector(points[2]);
    const IntegerVector normal = IntegerCross(Difference(p2, p1), Difference(p3, p1));
    if (p1 == p2 && p2 == p3)
        return NoPlane(normal, "Body X, Y, Z splývajú – rovina nie je určená.");
    if (normal == IntegerVector{0, 0, 0})
        return NoPlane(normal, "Body X, Y, Z ležia na jednej priamke – rovina nie je určená.");

    // Twice the plane's value n·V - n·P1 at each vertex V, whole numbers since 2V is.
    const mpz_class edge = EdgeLength(cubeSize);
    const mpz_class offset = 2 * IntegerDot(normal, p1);
    std::array<mpz_class, 8> value;
    bool below = false, above = false;
    for (int i = 0; i < 8; ++i) {
        const Point v = CubeVertex(i, cubeSize);
        const IntegerVector twice{sgn(v.x) * edge, sgn(v.y) * edge, sgn(v.z) * edge};
        value[i] = IntegerDot(normal, twice) - offset;
        below = below || sgn(value[i]) < 0;
        above = above || sgn(value[i]) > 0;
    }

    Section section;
    section.normal = {normal[0], normal[1], normal[2]};
    if (cubeSize == 0) {
        // All eight vertices are the one point.
        if (value[0] != 0) {
            section.kind = SectionKind::None;
            section.message = "Rovina kocku nepretína.";
            return section;
        }
        section.kind = SectionKind::Point;
        section.message = "Kocka má veľkosť 0, je jediným bodom a rovina ním prechádza.";
        section.vertices = {{CubeVertex(0, 0), {"ABCDEFGH", 0, 0}}};
        return section;
    }

    std::vector<SectionVertex> vertices;
    for (int i = 0; i < 8; ++i) {
        if (value[i] == 0)
            vertices.push_back(AtVertex(i, cubeSize));
    }
    if (!(below && above)) {
        // The plane only touches the cube, or misses it.
        if (vertices.empty()) {
            section.kind = SectionKind::None;
            section.message = "Rovina kocku nepretína.";
            return section;
        }
        if (vertices.size() < 4)
            return Touching(std::move(vertices), normal);
        const auto face = std::find_if(CubeFaces().begin(), CubeFaces().end(), [&](const Face& f) {
            return std::all_of(f.vertices.begin(), f.vertices.end(),
                               [&](int v) { return value[v] == 0; });
        });
        section.kind = SectionKind::Face;
        section.face = FaceName(*face);
        section.message = "Rezom je stena " + section.face + ".";
    } else {
        for (const Edge& e : CubeEdges()) {
            if (sgn(value[e.from]) * sgn(value[e.to]) < 0)
                vertices.push_back(OnEdge(e, value[e.from], value[e.to], cubeSize));
        }
        section.kind = SectionKind::Polygon;
    }
    OrderAboutNormal(vertices, normal);
    section.vertices = std::move(vertices);
    Measure(section);
    if (section.kind == SectionKind::Polygon)
        section.message = "Rezom je " + section.shape + ".";
    return section;
}

namespace {

bool SamePosition(const Point& position, const IntegerPoint& point) {
    return position.x == point.x && position.y == point.y && position.z == point.z;
}

// The name a section vertex already has: a cube vertex's or a defining point's.
std::optional<std::string> ExistingName(const SectionVertex& vertex,
                                        const std::array<IntegerPoint, 3>& points) {
    if (vertex.place.name.size() == 1)
        return vertex.place.name;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (SamePosition(vertex.position, points[i]))
            return std::string(1, static_cast<char>('X' + i));
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> SectionVertexNames(const Section& section,
                                            const std::array<IntegerPoint, 3>& points) {
    std::vector<std::string> names;
    char next = 'K';
    for (const SectionVertex& vertex : section.vertices) {
        const std::optional<std::string> existing = ExistingName(vertex, points);
        names.push_back(existing ? *existing : std::string(1, next++));
    }
    return names;
}

std::string PlaceText(const std::string& name, const VertexPlace& place) {
    if (place.toFirst == 0)
        return place.name.size() == 1 ? "vrchol kocky" : "všetky vrcholy kocky";
    return "na hrane " + place.name + ", |" + place.name.front() + name + "| : |" + name +
           place.name.back() + "| = " + place.toFirst.get_str() + " : " + place.toSecond.get_str();
}

} // namespace plandor::section
