// Random planes by the thousand, each section checked against invariants recomputed here from
// the three points alone, in the way geometry libraries test their intersections.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "exact/Exact.h"

#include "section/Section.h"
#include "solid/Box.h"

namespace {

using Points = std::array<std::array<std::int32_t, 3>, 3>;
using plandor::exact::Integer;
using plandor::exact::Rational;
using Vec = std::array<Rational, 3>;
// A box's edges |AB|, |AD|, |AE|: the cube's three equal ones.
using Box = std::array<std::int32_t, 3>;

// Where a vertex lies: a corner "B" (ratio 0 : 0), an edge "AE" with |AK| : |KE| in lowest terms,
// or "ABCDEFGH" on a cube of size 0.
struct Place {
    std::string name;
    Integer toFirst, toSecond;
};

bool operator==(const Place& a, const Place& b) {
    return a.name == b.name && a.toFirst == b.toFirst && a.toSecond == b.toSecond;
}

std::string Text(const Place& p) {
    return p.name + "(" + plandor::exact::ToString(p.toFirst) + ":" +
           plandor::exact::ToString(p.toSecond) + ")";
}

// The section library is reached only through these adapters, so that a change of its interface
// touches nothing below them.
using Computed = plandor::section::Section;

// The cube of the box's one edge, or the cuboid of its three.
std::shared_ptr<const plandor::solid::Solid> SolidOf(const Box& box) {
    if (box[0] == box[1] && box[1] == box[2])
        return plandor::section::SharedCube(box[0]);
    return std::make_shared<const plandor::solid::Solid>(
        plandor::solid::Cuboid(box[0], box[1], box[2]));
}

Computed Compute(const Points& points, const Box& box) {
    std::array<plandor::section::Point, 3> p;
    for (std::size_t i = 0; i < 3; ++i)
        p[i] = {points[i][0], points[i][1], points[i][2]};
    return plandor::section::ComputeSection({p, SolidOf(box)});
}

std::string KindName(const Computed& section) {
    using plandor::section::SectionKind;
    switch (plandor::section::KindOf(section)) {
    case SectionKind::NoPlane:
        return "no plane";
    case SectionKind::None:
        return "none";
    case SectionKind::Point:
        return "point";
    case SectionKind::Segment:
        return "segment";
    case SectionKind::Face:
        return "face";
    case SectionKind::Polygon:
        return "polygon";
    }
    return "unknown";
}

std::vector<Vec> Positions(const Computed& section) {
    std::vector<Vec> positions;
    for (const auto& v : plandor::section::VerticesOf(section))
        positions.push_back({v.position.x, v.position.y, v.position.z});
    return positions;
}

std::vector<Place> Places(const Computed& section) {
    std::vector<Place> places;
    for (const auto& v : plandor::section::VerticesOf(section)) {
        const auto* inside = std::get_if<plandor::section::InsideEdge>(&v.place);
        places.push_back({plandor::section::PlaceName(*section.problem.solid, v.place),
                          inside != nullptr ? inside->toFirst : Integer(0),
                          inside != nullptr ? inside->toSecond : Integer(0)});
    }
    return places;
}

Rational SquaredArea(const Computed& section) {
    const auto* polygon = plandor::section::AreaOf(section);
    return polygon != nullptr ? polygon->squaredArea : Rational(0);
}

// Our own exact vector arithmetic, so that no check leans on the library's.
Vec operator-(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Rational Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec ToVec(const std::array<std::int32_t, 3>& p) {
    return {p[0], p[1], p[2]};
}

// Corners A..H as signs of the half edges h (x along AB, y along AE, z along DA): ABCD at the
// bottom (y = -h) going round from the front left, EFGH above them.
constexpr std::array<std::array<int, 3>, 8> kCorners{{{-1, -1, 1},
                                                      {1, -1, 1},
                                                      {1, -1, -1},
                                                      {-1, -1, -1},
                                                      {-1, 1, 1},
                                                      {1, 1, 1},
                                                      {1, 1, -1},
                                                      {-1, 1, -1}}};

Vec Corner(int i, const Vec& h) {
    return {h[0] * kCorners[i][0], h[1] * kCorners[i][1], h[2] * kCorners[i][2]};
}

// The half edges along x, y and z of the box centred on the origin.
Vec HalfEdges(const Box& box) {
    return {Rational(abs(Integer(box[0]))) / 2, Rational(abs(Integer(box[2]))) / 2,
            Rational(abs(Integer(box[1]))) / 2};
}

int CornerAt(const std::array<int, 3>& signs) {
    return static_cast<int>(std::find(kCorners.begin(), kCorners.end(), signs) - kCorners.begin());
}

std::string Letter(int corner) {
    return std::string(1, static_cast<char>('A' + corner));
}

// The place of a point on the cube's surface, read from its coordinates; none when it lies
// neither at a corner on the plane nor inside an edge whose ends the plane separates.
std::optional<Place> PlaceOf(const Vec& v, const Vec& h, const std::array<int, 8>& side) {
    if (h == Vec{0, 0, 0})
        return Place{"ABCDEFGH", 0, 0};
    std::array<int, 3> signs{};
    int free = -1;
    for (int k = 0; k < 3; ++k) {
        signs[k] = v[k] == h[k] ? 1 : v[k] == -h[k] ? -1 : 0;
        if (signs[k] == 0 && free >= 0)
            return std::nullopt; // inside a face
        if (signs[k] == 0)
            free = k;
    }
    if (free < 0) {
        const int corner = CornerAt(signs);
        return side[corner] == 0 ? std::optional<Place>{{Letter(corner), 0, 0}} : std::nullopt;
    }
    signs[free] = -1;
    const int a = CornerAt(signs);
    signs[free] = 1;
    const int b = CornerAt(signs);
    const int first = std::min(a, b), second = std::max(a, b);
    if (side[first] * side[second] >= 0)
        return std::nullopt;
    const Rational ratio = abs((v[free] - h[free] * kCorners[first][free]) /
                               (h[free] * kCorners[second][free] - v[free]));
    return Place{Letter(first) + Letter(second), plandor::exact::Numerator(ratio),
                 plandor::exact::Denominator(ratio)};
}

struct Outcome {
    std::string kind;
    std::vector<Vec> vertices; // sorted once checked, to compare orders of the points
    std::vector<Place> places;
    Rational squaredArea;
};

// Checks the section of the plane through the points against a classification by the signs of
// the plane at the corners; says what is wrong, or nothing.
std::string Check(const Points& points, const Box& box, Outcome& outcome) {
    const Computed section = Compute(points, box);
    const Vec h = HalfEdges(box);
    const Vec p1 = ToVec(points[0]);
    const Vec n = Cross(ToVec(points[1]) - p1, ToVec(points[2]) - p1);
    std::array<int, 8> side{};
    int zeros = 0, below = 0, above = 0;
    for (int i = 0; i < 8; ++i) {
        side[i] = plandor::exact::Sign(Dot(n, Corner(i, h) - p1));
        zeros += side[i] == 0;
        below += side[i] < 0;
        above += side[i] > 0;
    }
    int crossings = 0;
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) {
            int differ = 0;
            for (int k = 0; k < 3; ++k)
                differ += kCorners[i][k] != kCorners[j][k];
            crossings += differ == 1 && side[i] * side[j] < 0;
        }
    }
    std::string kind = "polygon";
    std::size_t count = static_cast<std::size_t>(zeros + crossings);
    if (n == Vec{0, 0, 0}) {
        kind = "no plane";
        count = 0;
    } else if (h == Vec{0, 0, 0}) {
        kind = zeros > 0 ? "point" : "none";
        count = zeros > 0 ? 1 : 0;
    } else if (below == 0 || above == 0) {
        const std::array<const char*, 5> touching{"none", "point", "segment", "?", "face"};
        kind = zeros <= 4 ? touching[zeros] : "?";
    }

    outcome = {KindName(section), Positions(section), Places(section), SquaredArea(section)};
    const std::vector<Vec>& v = outcome.vertices;
    const std::vector<Place>& places = outcome.places;
    const std::size_t size = v.size();
    const auto at = [](std::size_t i) { return "vertex " + std::to_string(i); };
    if (outcome.kind != kind)
        return "kind " + outcome.kind + ", expected " + kind;
    if (size != count || places.size() != count)
        return std::to_string(size) + " vertices, " + std::to_string(places.size()) +
               " places, expected " + std::to_string(count);
    for (std::size_t i = 0; i < size; ++i) {
        bool outside = false, onSide = false;
        for (std::size_t k = 0; k < 3; ++k) {
            outside = outside || abs(v[i][k]) > h[k];
            onSide = onSide || abs(v[i][k]) == h[k];
        }
        if (Dot(n, v[i] - p1) != 0)
            return at(i) + " off the plane";
        if (outside || !onSide)
            return at(i) + " off the solid's surface";
        const std::optional<Place> place = PlaceOf(v[i], h, side);
        if (!place)
            return at(i) + " neither a corner on the plane nor inside an edge the plane crosses";
        if (!(places[i] == *place))
            return at(i) + " placed " + Text(places[i]) + ", expected " + Text(*place);
        // The place follows from the position, so this also finds equal positions.
        for (std::size_t j = 0; j < i; ++j) {
            if (places[j].name == places[i].name)
                return "vertices " + std::to_string(j) + " and " + std::to_string(i) + " both at " +
                       places[i].name;
        }
    }
    // Convex and counter-clockwise about n: every turn is to the left, and so is every
    // triangle of the fan from vertex 0, which keeps the polygon from winding round twice.
    // The vertices lie on the plane, so a turn's cross product is a multiple of n.
    const auto left = [&](const Vec& turn) { return plandor::exact::Sign(Dot(turn, n)) > 0; };
    Vec fan{0, 0, 0};
    for (std::size_t i = 0; i < size && size >= 3; ++i) {
        const Vec& a = v[i];
        const Vec& b = v[(i + 1) % size];
        if (!left(Cross(b - a, v[(i + 2) % size] - b)))
            return "no left turn at " + at((i + 1) % size) + " about the normal";
        if (i == 0 || i + 1 == size)
            continue;
        const Vec triangle = Cross(a - v[0], b - v[0]);
        if (!left(triangle))
            return "fan triangle 0, " + std::to_string(i) + ", " + std::to_string(i + 1) +
                   " turns right: the polygon winds round more than once";
        fan = {fan[0] + triangle[0], fan[1] + triangle[1], fan[2] + triangle[2]};
    }
    const Rational area = Dot(fan, fan) / 4;
    if (outcome.squaredArea != area)
        return "squared area " + plandor::exact::ToString(outcome.squaredArea) +
               ", fan of triangles gives " + plandor::exact::ToString(area);
    std::sort(outcome.vertices.begin(), outcome.vertices.end());
    return "";
}

// The same plane from all six orders of its points gives the same section; the normal, and
// with it the way round, flips with odd orders, which Check already follows.
std::string CheckAllOrders(const Points& points, const Box& box) {
    std::array<int, 3> order{0, 1, 2};
    std::optional<Outcome> first;
    do {
        const Points p{points[order[0]], points[order[1]], points[order[2]]};
        const std::string tag = "order " + std::to_string(order[0] + 1) +
                                std::to_string(order[1] + 1) + std::to_string(order[2] + 1) + ": ";
        Outcome outcome;
        if (const std::string wrong = Check(p, box, outcome); !wrong.empty()) {
            std::string got = outcome.kind;
            for (const Place& place : outcome.places)
                got += " " + Text(place);
            return tag + wrong + "\n  got " + got;
        }
        if (!first)
            first = outcome;
        else if (outcome.kind != first->kind || outcome.vertices != first->vertices ||
                 outcome.squaredArea != first->squaredArea)
            return tag + "a different section from order 123";
    } while (std::next_permutation(order.begin(), order.end()));
    return "";
}

// The same plane through fractions: X, X + (Y - X) / 3 and X + (Z - X) / 7 give the section of
// X, Y and Z, vertex by vertex.
std::string CheckFractions(const Points& points, const Box& box) {
    using plandor::section::Point;
    using plandor::section::Rational;
    std::array<Point, 3> whole;
    for (std::size_t i = 0; i < 3; ++i)
        whole[i] = {points[i][0], points[i][1], points[i][2]};
    const auto toward = [&](std::size_t i, int k) {
        const Point& x = whole[0];
        const Point& y = whole[i];
        return Point{x.x + (y.x - x.x) / k, x.y + (y.y - x.y) / k, x.z + (y.z - x.z) / k};
    };
    const Computed a = plandor::section::ComputeSection({whole, SolidOf(box)});
    const Computed b =
        plandor::section::ComputeSection({{whole[0], toward(1, 3), toward(2, 7)}, SolidOf(box)});
    const auto positions = [](const Computed& section) {
        std::vector<std::string> text;
        for (const auto& v : plandor::section::VerticesOf(section))
            text.push_back(plandor::exact::ToString(v.position.x) + " " +
                           plandor::exact::ToString(v.position.y) + " " +
                           plandor::exact::ToString(v.position.z));
        return text;
    };
    if (KindName(a) != KindName(b) || positions(a) != positions(b))
        return "fractions: " + KindName(b) + " instead of " + KindName(a);
    return "";
}

using Rng = std::mt19937_64;

// Drawn by hand, not with std::uniform_int_distribution, whose algorithm differs between
// standard libraries: the same seed gives the same cases everywhere.
std::int64_t Draw(Rng& rng, std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(hi - lo + 1));
}

std::int32_t Signed(Rng& rng, std::int64_t size) {
    return static_cast<std::int32_t>(Draw(rng, 0, 1) == 0 ? size : -size);
}

std::array<std::int32_t, 3> Within(Rng& rng, std::int64_t lo, std::int64_t hi) {
    return {static_cast<std::int32_t>(Draw(rng, lo, hi)),
            static_cast<std::int32_t>(Draw(rng, lo, hi)),
            static_cast<std::int32_t>(Draw(rng, lo, hi))};
}

// A point on the surface of the cube of half edge m, often at a corner or on an edge.
std::array<std::int32_t, 3> OnSurface(Rng& rng, std::int64_t m) {
    std::array<std::int32_t, 3> p{};
    for (std::int32_t& c : p) {
        const std::int64_t pick = Draw(rng, 0, 2);
        c = static_cast<std::int32_t>(pick == 2 ? Draw(rng, -m, m) : pick == 0 ? -m : m);
    }
    p[Draw(rng, 0, 2)] = Signed(rng, m);
    return p;
}

// A number near an end of the 32-bit range, near a face of the cube, or anywhere.
std::int32_t Far(Rng& rng, std::int32_t cubeSize) {
    switch (Draw(rng, 0, 3)) {
    case 0:
        return static_cast<std::int32_t>(INT32_MIN + Draw(rng, 0, 3));
    case 1:
        return static_cast<std::int32_t>(INT32_MAX - Draw(rng, 0, 3));
    case 2:
        return static_cast<std::int32_t>(Signed(rng, cubeSize / 2) + Draw(rng, -1, 1));
    default:
        return static_cast<std::int32_t>(Draw(rng, INT32_MIN, INT32_MAX));
    }
}

struct Case {
    Points points;
    std::int32_t cubeSize;
    std::optional<Box> box = std::nullopt; // a cuboid's edges instead of the cube's
    Box Edges() const { return box.value_or(Box{cubeSize, cubeSize, cubeSize}); }
};

// A box of edges from 1 to `most`, not all three equal.
Box UnequalBox(Rng& rng, std::int64_t most) {
    for (;;) {
        const Box box{static_cast<std::int32_t>(Draw(rng, 1, most)),
                      static_cast<std::int32_t>(Draw(rng, 1, most)),
                      static_cast<std::int32_t>(Draw(rng, 1, most))};
        if (box[0] != box[1] || box[1] != box[2])
            return box;
    }
}

// A point on the surface of the box of half edges m (along x, y, z), often at a corner or on
// an edge.
std::array<std::int32_t, 3> OnBoxSurface(Rng& rng, const std::array<std::int64_t, 3>& m) {
    std::array<std::int32_t, 3> p{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int64_t pick = Draw(rng, 0, 2);
        p[k] = static_cast<std::int32_t>(pick == 2   ? Draw(rng, -m[k], m[k])
                                         : pick == 0 ? -m[k]
                                                     : m[k]);
    }
    const auto k = static_cast<std::size_t>(Draw(rng, 0, 2));
    p[k] = Signed(rng, m[k]);
    return p;
}

struct Family {
    const char* name;
    int cases;
    Case (*generate)(Rng&);
};

const Family kFamilies[] = {
    {"SurfacePointsOfSmallCubes", 2000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, 1, 3);
         return Case{{OnSurface(r, m), OnSurface(r, m), OnSurface(r, m)}, Signed(r, 2 * m)};
     }},
    // Corners, edge and face centres and the centre, and the same grid a cube further out.
    {"GridOfCornersAndCentres", 1000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, 1, 2);
         Points p{Within(r, -2, 2), Within(r, -2, 2), Within(r, -2, 2)};
         for (auto& point : p) {
             for (std::int32_t& c : point)
                 c = static_cast<std::int32_t>(c * m);
         }
         return Case{p, Signed(r, 2 * m)};
     }},
    {"SmallPointsInsideAndOutside", 2000,
     [](Rng& r) {
         return Case{{Within(r, -5, 5), Within(r, -5, 5), Within(r, -5, 5)},
                     static_cast<std::int32_t>(Draw(r, -7, 7))};
     }},
    {"ThroughACorner", 1000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, 1, 3);
         const std::array<std::int32_t, 3> corner{Signed(r, m), Signed(r, m), Signed(r, m)};
         return Case{{corner, Within(r, -3 * m, 3 * m), Within(r, -3 * m, 3 * m)},
                     Signed(r, 2 * m)};
     }},
    // Two points on the line of an edge: the plane touches along it, cuts through it, or
    // holds a face.
    {"AlongAnEdge", 1000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, 1, 3);
         const std::array<std::int32_t, 3> corner{Signed(r, m), Signed(r, m), Signed(r, m)};
         std::array<std::int32_t, 3> other = corner;
         other[Draw(r, 0, 2)] = static_cast<std::int32_t>(Draw(r, -3 * m, 3 * m));
         return Case{{corner, other, Within(r, -3 * m, 3 * m)}, Signed(r, 2 * m)};
     }},
    // In a face's plane, or parallel to it just inside or outside.
    {"ParallelToAFace", 1000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, 1, 3);
         const std::int64_t axis = Draw(r, 0, 2);
         const auto level = static_cast<std::int32_t>(Draw(r, -m - 1, m + 1));
         Points p{Within(r, -3 * m, 3 * m), Within(r, -3 * m, 3 * m), Within(r, -3 * m, 3 * m)};
         for (auto& point : p)
             point[axis] = level;
         return Case{p, Signed(r, 2 * m)};
     }},
    // Boxes with unequal edges, checked as the cube's against their own corners.
    {"SurfacePointsOfUnequalBoxes", 2000,
     [](Rng& r) {
         const std::array<std::int64_t, 3> m{Draw(r, 1, 3), Draw(r, 1, 3), Draw(r, 1, 3)};
         Case c{{OnBoxSurface(r, m), OnBoxSurface(r, m), OnBoxSurface(r, m)}, 0};
         // |AB| along x, |AE| along y, |AD| along z.
         c.box = Box{static_cast<std::int32_t>(2 * m[0]), static_cast<std::int32_t>(2 * m[2]),
                     static_cast<std::int32_t>(2 * m[1])};
         return c;
     }},
    {"SmallPointsAroundUnequalBoxes", 2000,
     [](Rng& r) {
         Case c{{Within(r, -5, 5), Within(r, -5, 5), Within(r, -5, 5)}, 0};
         c.box = UnequalBox(r, 7);
         return c;
     }},
    {"ParallelToAFaceOfAnUnequalBox", 1000,
     [](Rng& r) {
         const Box box = UnequalBox(r, 6);
         const std::int64_t axis = Draw(r, 0, 2);
         const auto level = static_cast<std::int32_t>(Draw(r, -4, 4));
         Points p{Within(r, -6, 6), Within(r, -6, 6), Within(r, -6, 6)};
         for (auto& point : p)
             point[axis] = level;
         Case c{p, 0};
         c.box = box;
         return c;
     }},
    {"CubeOfSizeZero", 500,
     [](Rng& r) {
         return Case{{Within(r, -2, 2), Within(r, -2, 2), Within(r, -2, 2)}, 0};
     }},
    {"NearTheEndsOf32Bits", 1500,
     [](Rng& r) {
         const std::int32_t size = Far(r, 0);
         Points p{};
         for (auto& point : p) {
             for (std::int32_t& c : point)
                 c = Far(r, size);
         }
         return Case{p, size};
     }},
    {"SurfacePointsOfHugeCubes", 1000,
     [](Rng& r) {
         const std::int64_t m = Draw(r, (1 << 30) - 2, 1 << 30);
         const std::int32_t size = m == 1 << 30 ? INT32_MIN : Signed(r, 2 * m);
         return Case{{OnSurface(r, m), OnSurface(r, m), OnSurface(r, m)}, size};
     }},
};

constexpr std::uint64_t kSeed = 20261216;

// The sanitizers make every case some ten times slower; a quarter of each family still reaches
// every kind of section, and the plain build runs them all.
#ifdef PLANDOR_SANITIZE
constexpr int kShare = 4;
#else
constexpr int kShare = 1;
#endif

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

class SectionSweep : public testing::TestWithParam<Family> {};

TEST_P(SectionSweep, KeepsEveryInvariant) {
    const Family& family = GetParam();
    Rng rng(kSeed);
    for (int i = 0; i < family.cases / kShare; ++i) {
        const Case c = family.generate(rng);
        std::string wrong = CheckAllOrders(c.points, c.Edges());
        if (wrong.empty() && i % 10 == 0)
            wrong = CheckFractions(c.points, c.Edges());
        if (!wrong.empty()) {
            std::ostringstream points;
            for (const auto& p : c.points)
                points << " (" << p[0] << ", " << p[1] << ", " << p[2] << ")";
            FAIL() << "seed " << kSeed << ", " << family.name << " case " << i << ": points"
                   << points.str() << ", edges " << c.Edges()[0] << ":" << c.Edges()[1] << ":"
                   << c.Edges()[2] << "\n  " << wrong;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Section, SectionSweep, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
