#include "section/Section.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "section/Geometry.h"
#include "section/Shape.h"

namespace plandor::section {

namespace {

using IntegerVector = std::array<Integer, 3>;

// The whole numbers of a rational vector's direction: the vector times the common multiple of
// its denominators, so every sign and ratio stays as it was.
IntegerVector WholeDirection(const Point& p) {
    using exact::Denominator, exact::Numerator;
    const Integer scale =
        exact::Lcm(exact::Lcm(Denominator(p.x), Denominator(p.y)), Denominator(p.z));
    return {scale / Denominator(p.x) * Numerator(p.x), scale / Denominator(p.y) * Numerator(p.y),
            scale / Denominator(p.z) * Numerator(p.z)};
}

Integer IntegerDot(const IntegerVector& a, const IntegerVector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

SectionVertex AtVertex(int index, const solid::Solid& solid) {
    return {solid::Position(solid, solid::VertexId{index}),
            {std::string(1, VertexName(index)), 0, 0}};
}

// The point where the plane crosses edge UW strictly inside it, given the plane's values
// g(U) and g(W) of opposite signs: it divides UW in the ratio |g(U)| : |g(W)|.
SectionVertex OnEdge(const Edge& edge, const Integer& atFrom, const Integer& atTo,
                     const solid::Solid& solid) {
    const Point& from = solid::Position(solid, solid::VertexId{edge.from});
    const Point& to = solid::Position(solid, solid::VertexId{edge.to});
    const Rational t = exact::Fraction(atFrom, atFrom - atTo);
    Integer toFirst = abs(atFrom), toSecond = abs(atTo);
    const Integer common = exact::Gcd(toFirst, toSecond);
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
        if (exact::CompareAbs(normal[i], normal[axis]) > 0)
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
        return exact::Sign(d[1]) < 0 || (exact::Sign(d[1]) == 0 && exact::Sign(d[0]) < 0);
    };
    std::sort(vertices.begin(), vertices.end(),
              [&](const SectionVertex& a, const SectionVertex& b) {
                  const auto da = planar(a.position - centre);
                  const auto db = planar(b.position - centre);
                  if (half(da) != half(db))
                      return !half(da);
                  return exact::Sign(Rational(da[0] * db[1] - da[1] * db[0])) > 0;
              });
    if (exact::Sign(normal[axis]) < 0)
        std::reverse(vertices.begin(), vertices.end());
    const auto first = std::min_element(
        vertices.begin(), vertices.end(),
        [](const SectionVertex& a, const SectionVertex& b) { return a.place.name < b.place.name; });
    std::rotate(vertices.begin(), first, vertices.end());
}

// The axis (0, 1, 2 for x, y, z) across a face and the sign of its outward side: every vertex
// of the face has that coordinate at sign · h.
struct FacePlane {
    std::size_t axis;
    int sign;
};

FacePlane PlaneOf(const Face& face) {
    const Point a = CubeVertex(face.vertices[0], 2);
    const Point c = CubeVertex(face.vertices[2], 2);
    const std::array<const Rational*, 3> ca{&a.x, &a.y, &a.z}, cc{&c.x, &c.y, &c.z};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (*ca[axis] == *cc[axis])
            return {axis, exact::Sign(*ca[axis])};
    }
    return {0, 0}; // a face's opposite corners always share one coordinate
}

bool OnFace(const Point& p, const Face& face, const Rational& h) {
    const FacePlane plane = PlaneOf(face);
    const std::array<const Rational*, 3> c{&p.x, &p.y, &p.z};
    return *c[plane.axis] == plane.sign * h;
}

// Where the side from p to q lies: the first face holding both ends, and the edge when a
// second face holds them too.
SectionSide SideBetween(const Point& p, const Point& q, const Rational& h) {
    SectionSide side{SquaredLength(q - p), {}, {}};
    std::vector<const Face*> faces;
    for (const Face& face : CubeFaces()) {
        if (OnFace(p, face, h) && OnFace(q, face, h))
            faces.push_back(&face);
    }
    if (!faces.empty())
        side.face = FaceName(*faces.front());
    if (faces.size() == 2) {
        for (const Edge& edge : CubeEdges()) {
            const auto holds = [&](const Face* face) {
                return std::ranges::count_if(face->vertices, [&](int v) {
                           return v == edge.from || v == edge.to;
                       }) == 2;
            };
            if (holds(faces[0]) && holds(faces[1]))
                side.edge = EdgeName(edge);
        }
    }
    return side;
}

// Sides, area and shape of a convex polygon whose vertices are in order.
Polygon Measure(std::vector<SectionVertex> vertices, const Rational& h) {
    Polygon polygon;
    const std::size_t n = vertices.size();
    std::vector<Point> corners;
    corners.reserve(n);
    for (const SectionVertex& v : vertices)
        corners.push_back(v.position);
    Point twiceArea{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % n];
        polygon.sides.push_back(SideBetween(p, q, h));
        twiceArea = twiceArea + Cross(p, q);
    }
    polygon.squaredArea = SquaredLength(twiceArea) / 4;
    polygon.shape = ShapeOf(corners);
    polygon.vertices = std::move(vertices);
    return polygon;
}

void SetTouching(Section& section, std::vector<SectionVertex> vertices) {
    if (vertices.size() == 1) {
        section.result = TouchPoint{std::move(vertices[0])};
        return;
    }
    SectionSide side =
        SideBetween(vertices[0].position, vertices[1].position, section.problem.solid->size[0] / 2);
    section.result = TouchEdge{{std::move(vertices[0]), std::move(vertices[1])}, std::move(side)};
}

} // namespace

Section ComputeSection(const Problem& problem) {
    Section section;
    section.problem = problem;
    const auto& [p1, p2, p3] = problem.points;
    const Point exactNormal = Cross(p2 - p1, p3 - p1);
    section.normal = {exactNormal.x, exactNormal.y, exactNormal.z};
    const IntegerVector normal = WholeDirection(exactNormal);
    if (SamePoint(p1, p2) && SamePoint(p2, p3)) {
        section.result = NoPlane{true};
        return section;
    }
    if (normal == IntegerVector{0, 0, 0}) {
        section.result = NoPlane{false};
        return section;
    }

    // The plane's value n·V - n·P1 at each vertex V, times 2 and the denominators of n·P1 and
    // of the edge to keep it whole, since 2V is ± the edge on each axis.
    const solid::Solid& solid = *problem.solid;
    const Rational& size = solid.size[0];
    const Rational level = Dot({normal[0], normal[1], normal[2]}, p1);
    const Integer edge = exact::Numerator(size) * exact::Denominator(level);
    const Integer offset = 2 * exact::Numerator(level) * exact::Denominator(size);
    std::array<Integer, 8> value;
    bool below = false, above = false;
    for (int i = 0; i < 8; ++i) {
        const Point& v = solid::Position(solid, solid::VertexId{i});
        const IntegerVector twice{exact::Sign(v.x) * edge, exact::Sign(v.y) * edge,
                                  exact::Sign(v.z) * edge};
        value[i] = IntegerDot(normal, twice) - offset;
        below = below || exact::Sign(value[i]) < 0;
        above = above || exact::Sign(value[i]) > 0;
    }

    const auto miss = [&section] {
        section.result = Miss{};
        return section;
    };
    if (size == 0) {
        // All eight vertices are the one point.
        if (value[0] != 0)
            return miss();
        section.result = TouchPoint{{solid::Position(solid, {0}), {"ABCDEFGH", 0, 0}}, true};
        return section;
    }

    std::vector<SectionVertex> vertices;
    for (int i = 0; i < 8; ++i) {
        if (value[i] == 0)
            vertices.push_back(AtVertex(i, solid));
    }
    const Rational h = size / 2;
    if (below && above) {
        for (const Edge& e : CubeEdges()) {
            if (exact::Sign(value[e.from]) * exact::Sign(value[e.to]) < 0)
                vertices.push_back(OnEdge(e, value[e.from], value[e.to], solid));
        }
        OrderAboutNormal(vertices, normal);
        Polygon polygon = Measure(std::move(vertices), h);
        section.result = std::move(polygon);
        return section;
    }
    // The plane only touches the cube, or misses it.
    if (vertices.empty())
        return miss();
    if (vertices.size() < 4) {
        SetTouching(section, std::move(vertices));
        return section;
    }
    const auto face = std::find_if(CubeFaces().begin(), CubeFaces().end(), [&](const Face& f) {
        return std::all_of(f.vertices.begin(), f.vertices.end(),
                           [&](int v) { return value[v] == 0; });
    });
    OrderAboutNormal(vertices, normal);
    FaceSection whole{FaceName(*face), Measure(std::move(vertices), h)};
    section.result = std::move(whole);
    return section;
}

SectionKind KindOf(const Section& section) {
    static_assert(
        std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(SectionKind::Polygon),
                                                  decltype(Section::result)>,
                       Polygon>);
    return static_cast<SectionKind>(section.result.index());
}

const Polygon* AreaOf(const Section& section) {
    if (const auto* face = std::get_if<FaceSection>(&section.result))
        return &face->polygon;
    return std::get_if<Polygon>(&section.result);
}

std::span<const SectionVertex> VerticesOf(const Section& section) {
    if (const auto* point = std::get_if<TouchPoint>(&section.result))
        return {&point->vertex, 1};
    if (const auto* segment = std::get_if<TouchEdge>(&section.result))
        return segment->ends;
    if (const Polygon* polygon = AreaOf(section))
        return polygon->vertices;
    return {};
}

std::vector<std::string> SectionVertexNames(const Section& section) {
    const Problem& problem = section.problem;
    const auto given = [&](const std::string& name) {
        return std::ranges::find(problem.names, name) != problem.names.end();
    };
    std::vector<std::string> names;
    char next = 'K';
    for (const SectionVertex& vertex : VerticesOf(section)) {
        // A cube vertex keeps its letter, a given point its name.
        if (vertex.place.name.size() == 1) {
            names.push_back(vertex.place.name);
            continue;
        }
        const auto point = std::ranges::find_if(
            problem.points, [&](const Point& p) { return SamePoint(vertex.position, p); });
        if (point != problem.points.end()) {
            names.push_back(
                problem.names[static_cast<std::size_t>(point - problem.points.begin())]);
            continue;
        }
        // S is the area on the answer sheet and r may be a construction's line: no vertex is
        // named so, whatever the sheet shows.
        while (given(std::string(1, next)) || next == 'R' || next == 'S')
            ++next;
        names.emplace_back(1, next++);
    }
    return names;
}

} // namespace plandor::section
