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
    return {solid::Position(solid, solid::VertexId{index}), AtSolidVertex{{index}}};
}

// The point where the plane crosses edge UW strictly inside it, given the plane's values
// g(U) and g(W) of opposite signs: it divides UW in the ratio |g(U)| : |g(W)|.
SectionVertex OnEdge(int edge, const Integer& atFrom, const Integer& atTo,
                     const solid::Solid& solid) {
    const solid::Edge& e = solid.edges[static_cast<std::size_t>(edge)];
    const Point& from = solid::Position(solid, e.from);
    const Point& to = solid::Position(solid, e.to);
    const Rational t = exact::Fraction(atFrom, atFrom - atTo);
    Integer toFirst = abs(atFrom), toSecond = abs(atTo);
    const Integer common = exact::Gcd(toFirst, toSecond);
    toFirst /= common;
    toSecond /= common;
    return {from + t * (to - from), InsideEdge{{edge}, toFirst, toSecond}};
}

// Orders the vertices of a convex polygon counter-clockwise about the normal, starting at the
// vertex whose place name comes first, so the same plane always lists the same way round.
void OrderAboutNormal(std::vector<SectionVertex>& vertices, const IntegerVector& normal,
                      const solid::Solid& solid) {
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
        vertices.begin(), vertices.end(), [&](const SectionVertex& a, const SectionVertex& b) {
            return PlaceName(solid, a.place) < PlaceName(solid, b.place);
        });
    std::rotate(vertices.begin(), first, vertices.end());
}

// Whether the face holds the place: its vertex, or both ends of its edge.
bool FaceHolds(const solid::Solid& solid, solid::FaceId face, const VertexPlace& place) {
    if (const auto* vertex = std::get_if<AtSolidVertex>(&place))
        return solid::OnFace(solid, face, vertex->vertex);
    if (const auto* inside = std::get_if<InsideEdge>(&place)) {
        const solid::Edge& e = solid.edges[static_cast<std::size_t>(inside->edge.index)];
        return solid::OnFace(solid, face, e.from) && solid::OnFace(solid, face, e.to);
    }
    return true;
}

// Where the side from p to q lies: the first face holding both ends, and the edge when a
// second face holds them too. A section's vertices lie at the solid's vertices and on its edges,
// so a face holds a side exactly when it holds the places of both ends.
SectionSide SideBetween(const SectionVertex& p, const SectionVertex& q, const solid::Solid& solid) {
    SectionSide side{solid::SquaredLength(solid, q.position - p.position), {}, {}};
    std::vector<solid::FaceId> faces;
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const solid::FaceId face{static_cast<int>(f)};
        if (FaceHolds(solid, face, p.place) && FaceHolds(solid, face, q.place))
            faces.push_back(face);
    }
    if (!faces.empty())
        side.face = solid::FaceName(solid, faces.front());
    if (faces.size() == 2) {
        for (std::size_t e = 0; e < solid.edges.size(); ++e) {
            const solid::Edge& edge = solid.edges[e];
            const auto holds = [&](solid::FaceId face) {
                return solid::OnFace(solid, face, edge.from) && solid::OnFace(solid, face, edge.to);
            };
            if (holds(faces[0]) && holds(faces[1]))
                side.edge = solid::EdgeName(solid, {static_cast<int>(e)});
        }
    }
    return side;
}

// Sides, area and shape of a convex polygon whose vertices are in order.
Polygon Measure(std::vector<SectionVertex> vertices, const solid::Solid& solid) {
    Polygon polygon;
    const std::size_t n = vertices.size();
    std::vector<Point> corners;
    corners.reserve(n);
    for (const SectionVertex& v : vertices)
        corners.push_back(v.position);
    Point twiceArea{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        polygon.sides.push_back(SideBetween(vertices[i], vertices[(i + 1) % n], solid));
        twiceArea = twiceArea + Cross(corners[i], corners[(i + 1) % n]);
    }
    polygon.squaredArea = solid::SquaredArea(solid, twiceArea) / 4;
    polygon.shape = ShapeOf(corners, solid);
    polygon.vertices = std::move(vertices);
    return polygon;
}

void SetTouching(Section& section, std::vector<SectionVertex> vertices) {
    if (vertices.size() == 1) {
        section.result = TouchPoint{std::move(vertices[0])};
        return;
    }
    SectionSide side = SideBetween(vertices[0], vertices[1], *section.problem.solid);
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

    // The plane's value n·V - n·P1 at each vertex V, times the denominators of the vertices'
    // coordinates and of n·P1 to keep it whole.
    const solid::Solid& solid = *problem.solid;
    const Rational level = Dot({normal[0], normal[1], normal[2]}, p1);
    Integer common = 1;
    for (const solid::Vertex& v : solid.vertices) {
        for (const Rational* c : {&v.position.x, &v.position.y, &v.position.z})
            common = exact::Lcm(common, exact::Denominator(*c));
    }
    const auto scaled = [&](const Rational& c) -> Integer {
        return exact::Numerator(c) * (common / exact::Denominator(c)) * exact::Denominator(level);
    };
    const Integer offset = common * exact::Numerator(level);
    const std::size_t count = solid.vertices.size();
    std::vector<Integer> value(count);
    bool below = false, above = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Point& v = solid.vertices[i].position;
        value[i] = IntegerDot(normal, {scaled(v.x), scaled(v.y), scaled(v.z)}) - offset;
        below = below || exact::Sign(value[i]) < 0;
        above = above || exact::Sign(value[i]) > 0;
    }
    const auto at = [&](solid::VertexId v) -> const Integer& {
        return value[static_cast<std::size_t>(v.index)];
    };

    const auto miss = [&section] {
        section.result = Miss{};
        return section;
    };
    if (solid.size[0] == 0 && solid.size[1] == 0 && solid.size[2] == 0) {
        // All the vertices are the one point.
        if (value[0] != 0)
            return miss();
        section.result = TouchPoint{{solid::Position(solid, {0}), AtEveryVertex{}}, true};
        return section;
    }

    std::vector<SectionVertex> vertices;
    for (std::size_t i = 0; i < count; ++i) {
        if (value[i] == 0)
            vertices.push_back(AtVertex(static_cast<int>(i), solid));
    }
    if (below && above) {
        for (std::size_t e = 0; e < solid.edges.size(); ++e) {
            const solid::Edge& edge = solid.edges[e];
            if (exact::Sign(at(edge.from)) * exact::Sign(at(edge.to)) < 0)
                vertices.push_back(OnEdge(static_cast<int>(e), at(edge.from), at(edge.to), solid));
        }
        OrderAboutNormal(vertices, normal, solid);
        Polygon polygon = Measure(std::move(vertices), solid);
        section.result = std::move(polygon);
        return section;
    }
    // The plane only touches the solid, or misses it.
    if (vertices.empty())
        return miss();
    if (vertices.size() < 3) {
        SetTouching(section, std::move(vertices));
        return section;
    }
    const auto face = std::ranges::find_if(solid.faces, [&](const solid::Face& f) {
        return std::ranges::all_of(f.cycle, [&](solid::VertexId v) { return at(v) == 0; });
    });
    OrderAboutNormal(vertices, normal, solid);
    FaceSection whole{solid::FaceName(solid, {static_cast<int>(face - solid.faces.begin())}),
                      Measure(std::move(vertices), solid)};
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

std::string PlaceName(const solid::Solid& solid, const VertexPlace& place) {
    if (const auto* vertex = std::get_if<AtSolidVertex>(&place))
        return solid::VertexName(solid, vertex->vertex);
    if (const auto* inside = std::get_if<InsideEdge>(&place))
        return solid::EdgeName(solid, inside->edge);
    return solid::Label(solid);
}

std::vector<std::string> SectionVertexNames(const Section& section) {
    const Problem& problem = section.problem;
    const auto given = [&](const std::string& name) {
        return std::ranges::find(problem.names, name) != problem.names.end();
    };
    std::vector<std::string> names;
    char next = 'K';
    for (const SectionVertex& vertex : VerticesOf(section)) {
        // A vertex of the solid keeps its letter, a given point its name.
        if (const auto* at = std::get_if<AtSolidVertex>(&vertex.place)) {
            names.push_back(solid::VertexName(*problem.solid, at->vertex));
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
