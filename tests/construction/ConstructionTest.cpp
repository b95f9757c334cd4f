// Constructions of textbook tasks and of random planes, each replayed by the checker.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "exact/Exact.h"

#include "construction/Construction.h"
#include "construction/ConstructionChecker.h"
#include "construction/ShortestConstruction.h"
#include "construction/TestVectors.h"
#include "section/Geometry.h"
#include "section/Section.h"
#include "solid/Box.h"

namespace {

using plandor::construction::BuildConstruction;
using plandor::construction::Constructed;
using plandor::construction::Construction;
using plandor::construction::Instead;
using plandor::construction::Join;
using plandor::construction::Meet;
using plandor::construction::NamedLine;
using plandor::construction::NamedPoint;
using plandor::construction::NoConstructionBecause;
using plandor::construction::NotConstructible;
using plandor::construction::Parallel;
using plandor::construction::Step;
using plandor::construction::test::CheckConstruction;
using plandor::construction::test::ShortestConstruction;
using plandor::construction::test::vectors::BoxVertex;
using plandor::construction::test::vectors::Vec;
using plandor::exact::Rational;
using plandor::section::Point;

// Textbook tasks on the cube of edge 12, so that halves, thirds and quarters are whole.
constexpr std::int32_t kSize = 12;

plandor::solid::Solid Cube(std::int32_t size) {
    return plandor::solid::Cube(Rational(size));
}

// The box's half lengths along x (AB), y (AE) and z (AD), as the tests write it.
const Vec kCube{kSize / 2, kSize / 2, kSize / 2};

Point Vertex(char name, const Vec& half = kCube) {
    const Vec v = BoxVertex(half, name);
    return {v[0], v[1], v[2]};
}

Point Along(const Point& from, const Point& to, const Rational& t) {
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y),
            from.z + t * (to.z - from.z)};
}

// On the line of edge |edge| at its first letter + t · (second - first).
Point OnEdge(const char* edge, const Rational& t, const Vec& half = kCube) {
    return Along(Vertex(edge[0], half), Vertex(edge[1], half), t);
}

// In the plane of face |face| at its first letter + s · (second - first) + t · (last - first).
Point InFace(const char* face, const Rational& s, const Rational& t, const Vec& half = kCube) {
    const Point o = Vertex(face[0], half);
    const Point a = Along(o, Vertex(face[1], half), s);
    const Point d = Along(o, Vertex(face[3], half), t);
    return {a.x + d.x - o.x, a.y + d.y - o.y, a.z + d.z - o.z};
}

plandor::section::Problem ProblemOf(const std::array<NamedPoint, 3>& given,
                                    const plandor::solid::Solid& solid = Cube(kSize)) {
    plandor::section::Problem problem;
    problem.solid = std::make_shared<const plandor::solid::Solid>(solid);
    for (std::size_t i = 0; i < 3; ++i) {
        problem.points[i] = given[i].position;
        problem.names[i] = given[i].name;
    }
    return problem;
}

// The line a step draws, none for a meet.
const NamedLine* DrawnLine(const Step& step) {
    if (const auto* join = std::get_if<Join>(&step))
        return &join->line;
    if (const auto* parallel = std::get_if<Parallel>(&step))
        return &parallel->line;
    return nullptr;
}

std::string Describe(const Step& step) {
    if (const auto* join = std::get_if<Join>(&step))
        return join->line.name + " = " + join->points[0] + join->points[1] + " in " + join->plane;
    if (const auto* parallel = std::get_if<Parallel>(&step))
        return parallel->line.name + " ∥ " + parallel->to + " through " + parallel->point + " in " +
               parallel->plane;
    const Meet& meet = std::get<Meet>(step);
    return meet.point.name + " = " + meet.lines[0] + " ∩ " + meet.lines[1] + " in " + meet.plane +
           (meet.sectionVertex ? " (vertex)" : "");
}

std::string Describe(const Constructed& c) {
    std::string text;
    for (const auto& plane : c.auxiliaryPlanes)
        text += plane.name + " = " + plane.points[0] + plane.points[1] + plane.points[2] +
                plane.points[3] + "\n";
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        text += std::to_string(i + 1) + ". " + Describe(c.steps[i]) + "\n";
    text += "section:";
    for (const NamedPoint& v : c.section)
        text += " " + v.name;
    return text;
}

std::string Given(const std::array<NamedPoint, 3>& given) {
    std::string text;
    for (const NamedPoint& p : given)
        text += " " + p.name + "[" + plandor::exact::ToString(p.position.x) + "; " +
                plandor::exact::ToString(p.position.y) + "; " +
                plandor::exact::ToString(p.position.z) + "]";
    return text;
}

std::string Faults(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults)
        text += f + "\n";
    return text;
}

// The identities a construction gives beside its names agree with them and with the solid: a
// face's plane by the face's name, an auxiliary plane by its place, the section's plane by the
// given points, an edge by the name of its line, a vertex by its position, a foot by the name of
// its point.
std::string IdentityFaults(const Constructed& c, const plandor::solid::Solid& solid,
                           const std::array<NamedPoint, 3>& given) {
    using plandor::construction::StepPlane;
    std::string faults;
    const auto plane = [&](const std::string& name, const StepPlane& in) {
        bool agrees = false;
        switch (in.kind) {
        case StepPlane::Kind::Face:
            agrees = name == plandor::solid::FaceName(solid, in.face);
            break;
        case StepPlane::Kind::Auxiliary:
            agrees = in.auxiliary < c.auxiliaryPlanes.size() &&
                     c.auxiliaryPlanes[in.auxiliary].name == name;
            break;
        case StepPlane::Kind::Section:
            agrees = name == given[0].name + given[1].name + given[2].name;
            break;
        case StepPlane::Kind::None:
            agrees = name.empty();
            break;
        }
        if (!agrees)
            faults += "plane " + name + " is not the plane its identity names\n";
    };
    const auto edge = [&](const std::string& name, std::optional<plandor::solid::EdgeId> id) {
        const auto a = plandor::solid::FindVertex(solid, name.empty() ? '?' : name[0]);
        const auto b = plandor::solid::FindVertex(solid, name.size() == 2 ? name[1] : '?');
        const auto named = a && b ? plandor::solid::FindEdge(solid, *a, *b) : std::nullopt;
        if (named != id)
            faults += "line " + name + " and its edge disagree\n";
    };
    const auto point = [&](const NamedPoint& p) {
        std::optional<plandor::solid::VertexId> at;
        for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
            if (plandor::solid::SamePoint(solid.vertices[v].position, p.position))
                at = plandor::solid::VertexId{static_cast<int>(v)};
        }
        if (at != p.vertex)
            faults += "point " + p.name + " and its vertex disagree\n";
    };
    for (const Step& step : c.steps) {
        if (const auto* join = std::get_if<Join>(&step)) {
            plane(join->plane, join->in);
        } else if (const auto* parallel = std::get_if<Parallel>(&step)) {
            plane(parallel->plane, parallel->in);
            edge(parallel->to, parallel->toEdge);
        } else {
            const Meet& meet = std::get<Meet>(step);
            plane(meet.plane, meet.in);
            point(meet.point);
            if (meet.toFace) {
                if (meet.lines[1] != plandor::solid::FaceName(solid, *meet.toFace) || meet.onEdge)
                    faults += "meet " + meet.point.name + " with a face's plane disagrees\n";
            } else {
                edge(meet.lines[1], meet.onEdge);
            }
            const bool foot = meet.point.name.find('\'') != std::string::npos;
            if (foot != !meet.footOf.empty() ||
                (foot && meet.point.name.rfind(meet.footOf + "'", 0) != 0))
                faults += "foot " + meet.point.name + " of " + meet.footOf + " disagrees\n";
        }
    }
    for (const NamedPoint& v : c.section)
        point(v);
    return faults;
}

struct Task {
    const char* name;
    std::array<NamedPoint, 3> given;
    std::size_t vertices; // 0: no construction
    std::size_t steps;
    bool auxiliaryPlane;
};

const Task kTasks[] = {
    {"midpoints of three parallel edges",
     {{{"K", OnEdge("AE", Rational(1, 2))},
       {"L", OnEdge("BF", Rational(1, 2))},
       {"M", OnEdge("CG", Rational(1, 2))}}},
     4,
     5,
     false},
    {"ratios on three edges from one vertex's neighbours",
     {{{"K", OnEdge("AE", Rational(1, 3))},
       {"L", OnEdge("BF", Rational(2, 3))},
       {"M", OnEdge("FG", Rational(1, 2))}}},
     4,
     4,
     false},
    {"a point beyond a vertex on an edge's line",
     {{{"K", OnEdge("AE", Rational(3, 2))},
       {"L", OnEdge("AB", Rational(1, 2))},
       {"M", OnEdge("AD", Rational(1, 2))}}},
     4,
     6,
     false},
    {"a face's centre and two midpoints",
     {{{"K", InFace("EFGH", Rational(1, 2), Rational(1, 2))},
       {"L", OnEdge("AB", Rational(1, 2))},
       {"M", OnEdge("CD", Rational(1, 2))}}},
     4,
     6,
     false},
    {"a triangle by joins only",
     {{{"K", OnEdge("AE", Rational(1, 3))},
       {"L", OnEdge("AB", Rational(1, 2))},
       {"M", OnEdge("AD", Rational(1, 2))}}},
     3,
     3,
     false},
    {"a pentagon through an auxiliary point",
     {{{"K", OnEdge("AB", Rational(1, 2))},
       {"L", OnEdge("AD", Rational(1, 2))},
       {"M", OnEdge("CG", Rational(2, 3))}}},
     5,
     8,
     false},
    {"the regular hexagon through midpoints",
     {{{"K", OnEdge("AB", Rational(1, 2))},
       {"L", OnEdge("BC", Rational(1, 2))},
       {"M", OnEdge("GH", Rational(1, 2))}}},
     6,
     10,
     false},
    {"three points in three faces that share no plane",
     {{{"K", InFace("ABFE", Rational(1, 4), Rational(1, 3))},
       {"L", InFace("BCGF", Rational(1, 2), Rational(3, 4))},
       {"M", InFace("EFGH", Rational(1, 3), Rational(3, 4))}}},
     4,
     15,
     true},
    {"three points in three faces on a plane parallel to two faces",
     {{{"K", InFace("ABCD", Rational(5, 6), Rational(1, 4))},
       {"L", InFace("CDHG", Rational(1, 6), Rational(1, 3))},
       {"M", InFace("ABFE", Rational(5, 6), Rational(7, 4))}}},
     4,
     8,
     false},
    {"two auxiliary points in one face plane",
     {{{"K", Point{8, 16, 6}}, {"L", Point{-8, 16, 6}}, {"M", Point{-13, -6, -14}}}},
     4,
     12,
     false},
    {"a point inside the cube",
     {{{"K", Point{1, 2, 3}},
       {"L", OnEdge("AB", Rational(1, 2))},
       {"M", OnEdge("GH", Rational(1, 2))}}},
     4,
     13,
     true},
    {"two points inside the cube",
     {{{"K", Point{1, 2, 3}}, {"L", Point{0, 0, 0}}, {"M", OnEdge("GH", Rational(1, 12))}}},
     4,
     18,
     true},
    {"the centres of three faces at one vertex",
     {{{"K", InFace("ABFE", Rational(1, 2), Rational(1, 2))},
       {"L", InFace("BCGF", Rational(1, 2), Rational(1, 2))},
       {"M", InFace("EFGH", Rational(1, 2), Rational(1, 2))}}},
     3,
     4,
     false},
    {"KL parallel to AE",
     {{{"K", InFace("ABCD", Rational(3, 4), Rational(1, 4))},
       {"L", InFace("EFGH", Rational(3, 4), Rational(1, 4))},
       {"M", InFace("ABFE", Rational(1, 4), Rational(1, 4))}}},
     4,
     9,
     false},
    {"the cube's centre and the midpoints of AB and CG",
     {{{"K", Point{0, 0, 0}},
       {"L", OnEdge("AB", Rational(1, 2))},
       {"M", OnEdge("CG", Rational(1, 2))}}},
     6,
     12,
     false},
};

TEST(ConstructionTest, TextbookTasksReplay) {
    for (const Task& task : kTasks) {
        SCOPED_TRACE(task.name);
        const Construction construction = BuildConstruction(task.given, Cube(kSize));
        const auto* built = std::get_if<Constructed>(&construction);
        if (task.vertices == 0) {
            EXPECT_TRUE(std::holds_alternative<NotConstructible>(construction));
            continue;
        }
        if (built == nullptr) {
            ADD_FAILURE() << "no construction";
            continue;
        }
        EXPECT_EQ(Faults(CheckConstruction(*built, ProblemOf(task.given))), "") << Describe(*built);
        EXPECT_EQ(IdentityFaults(*built, Cube(kSize), task.given), "") << Describe(*built);
        EXPECT_EQ(built->section.size(), task.vertices);
        EXPECT_EQ(built->steps.size(), task.steps) << Describe(*built);
        EXPECT_EQ(!built->auxiliaryPlanes.empty(), task.auxiliaryPlane) << Describe(*built);
    }
}

// Two constructions read through as a teacher would write them on the board.
TEST(ConstructionTest, TeachersOrderAndNames) {
    const struct {
        const Task& task;
        const char* steps;
    } cases[] = {
        // No point outside the cube: LO through the inside is parallel to ABFE.
        {kTasks[6], "1. KL = KL in ABCD\n"
                    "2. p ∥ KL through M in EFGH\n"
                    "3. O = p ∩ EH in EFGH (vertex)\n"
                    "4. LO = LO in KLM\n"
                    "5. q ∥ LO through K in ABFE\n"
                    "6. P = q ∩ AE in ABFE (vertex)\n"
                    "7. OP = OP in ADHE\n"
                    "8. r ∥ q through M in CDHG\n"
                    "9. N = r ∩ CG in CDHG (vertex)\n"
                    "10. LN = LN in BCGF\n"
                    "section: K L N M O P"},
        {kTasks[7], "α = KLL'K'\n"
                    "1. p ∥ AE through K in ABFE\n"
                    "2. K' = p ∩ EF in ABFE\n"
                    "3. q ∥ BF through L in BCGF\n"
                    "4. L' = q ∩ FG in BCGF\n"
                    "5. KL = KL in α\n"
                    "6. K'L' = K'L' in α\n"
                    "7. T = KL ∩ K'L' in α\n"
                    "8. MT = MT in EFGH\n"
                    "9. P = MT ∩ FG in EFGH (vertex)\n"
                    "10. Q = MT ∩ EH in EFGH (vertex)\n"
                    "11. LP = LP in BCGF\n"
                    "12. O = LP ∩ BF in BCGF (vertex)\n"
                    "13. KO = KO in ABFE\n"
                    "14. N = KO ∩ AE in ABFE (vertex)\n"
                    "15. NQ = NQ in ADHE\n"
                    "section: N O P Q"},
        // The side in EFGH through M follows KL, which is parallel to that face; it passes
        // through the cube's vertices E and G, so no step finds them.
        {kTasks[12], "1. KL = KL in KLM\n"
                     "2. p ∥ KL through M in EFGH\n"
                     "3. LG = LG in BCGF\n"
                     "4. KE = KE in ABFE\n"
                     "section: B G E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task.name);
        const Construction construction = BuildConstruction(c.task.given, Cube(kSize));
        ASSERT_TRUE(std::holds_alternative<Constructed>(construction));
        EXPECT_EQ(Describe(std::get<Constructed>(construction)), c.steps);
    }
}

// The same tasks on the cube of edge 4 have fractions for coordinates: the same steps, every
// point a third as far from the centre.
TEST(ConstructionTest, FractionsGiveTheSameConstruction) {
    const Rational third(1, 3);
    for (const Task& task : kTasks) {
        SCOPED_TRACE(task.name);
        std::array<NamedPoint, 3> small = task.given;
        for (NamedPoint& p : small)
            p.position = {third * p.position.x, third * p.position.y, third * p.position.z};
        const Construction whole = BuildConstruction(task.given, Cube(kSize));
        const Construction fractions = BuildConstruction(small, Cube(kSize / 3));
        ASSERT_EQ(whole.index(), fractions.index());
        const auto* a = std::get_if<Constructed>(&whole);
        const auto* b = std::get_if<Constructed>(&fractions);
        if (a == nullptr)
            continue;
        EXPECT_EQ(Describe(*a), Describe(*b));
        ASSERT_EQ(a->section.size(), b->section.size());
        for (std::size_t i = 0; i < a->section.size(); ++i) {
            const Point& p = a->section[i].position;
            const Point& q = b->section[i].position;
            EXPECT_TRUE(third * p.x == q.x && third * p.y == q.y && third * p.z == q.z);
        }
    }
}

// Where there is nothing to construct, the reason is what the plane has with the cube instead,
// with the given points' names; points inside the cube are no reason (their tasks are in the
// table above).
TEST(ConstructionTest, NoConstructionSaysWhy) {
    const struct {
        const char* name;
        std::array<NamedPoint, 3> given;
        Instead instead;
        const char* where;
    } cases[] = {
        {"one line",
         {{{"K", OnEdge("AB", 0)}, {"L", OnEdge("AB", 1)}, {"M", OnEdge("AB", 2)}}},
         Instead::OnALine,
         ""},
        {"missing the cube",
         {{{"K", OnEdge("AB", 4)}, {"L", OnEdge("AD", 4)}, {"M", OnEdge("AE", 4)}}},
         Instead::Miss,
         ""},
        {"touching at G",
         {{{"K", OnEdge("AB", 3)}, {"L", OnEdge("AD", 3)}, {"M", OnEdge("AE", 3)}}},
         Instead::Vertex,
         "G"},
        {"touching along FG",
         {{{"K", OnEdge("FG", 3)}, {"L", Point{12, 0, 6}}, {"M", OnEdge("FG", -2)}}},
         Instead::Edge,
         "FG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Construction construction = BuildConstruction(c.given, Cube(kSize));
        ASSERT_TRUE(std::holds_alternative<NotConstructible>(construction));
        const auto& none = std::get<NotConstructible>(construction);
        EXPECT_EQ(none.because, NoConstructionBecause::NoPolygon);
        EXPECT_EQ(none.instead, c.instead);
        EXPECT_EQ(none.where, c.where);
        EXPECT_EQ(none.names, (std::array<std::string, 3>{"K", "L", "M"}));
    }
}

// A fraction far beyond what a whole-number cube could be scaled to is still exact.
TEST(ConstructionTest, LargeDenominatorsStayExact) {
    const std::array<NamedPoint, 3> given{{{"K", Point{Rational(1, 2147483647), 6, 6}},
                                           {"L", OnEdge("AB", 1)},
                                           {"M", OnEdge("GH", 1)}}};
    const Construction construction = BuildConstruction(given, Cube(kSize));
    ASSERT_TRUE(std::holds_alternative<Constructed>(construction));
    EXPECT_EQ(Faults(CheckConstruction(std::get<Constructed>(construction), ProblemOf(given))), "");
}

// A plane holding a face is the face itself: nothing to draw.
TEST(ConstructionTest, PlaneOfAFaceNeedsNoSteps) {
    const std::array<NamedPoint, 3> given{{{"K", InFace("BCGF", Rational(1, 2), 2)},
                                           {"L", OnEdge("BF", Rational(1, 4))},
                                           {"M", OnEdge("CG", -1)}}};
    const Construction construction = BuildConstruction(given, Cube(kSize));
    const auto* built = std::get_if<Constructed>(&construction);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->steps.empty());
    EXPECT_EQ(Describe(*built), "section: B C G F");
    EXPECT_EQ(Faults(CheckConstruction(*built, ProblemOf(given))), "");
}

const char* const kEdges[] = {"AB", "BC", "CD", "AD", "EF", "FG",
                              "GH", "EH", "AE", "BF", "CG", "DH"};
const char* const kFaces[] = {"ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "ADHE"};

// A random point of a face's plane: on an edge, on an edge's line outside the box, in a face,
// or in a face's plane outside it; at whole steps of 1/|steps| along the edges, the cube's
// coordinates whole.
Point RandomPoint(std::mt19937& random, const Vec& half = kCube, int steps = kSize) {
    const auto step = [&random, steps](int from, int to) {
        return plandor::exact::Fraction(std::uniform_int_distribution<int>(from, to)(random),
                                        steps);
    };
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
        return OnEdge(kEdges[random() % 12], step(0, steps), half);
    case 1: {
        const Rational t = step(1, steps);
        return OnEdge(kEdges[random() % 12], random() % 2 ? Rational(1 + t) : Rational(-t), half);
    }
    case 2:
        return InFace(kFaces[random() % 6], step(0, steps), step(0, steps), half);
    default:
        return InFace(kFaces[random() % 6], step(-steps, 2 * steps), step(-steps, 2 * steps), half);
    }
}

// The sanitizers make every task some ten times slower; a third of the sweep still reaches the
// auxiliary plane's case, and the plain build runs it all. The boxes below are fewer.
#ifdef PLANDOR_SANITIZE
constexpr int kSweep = 1000;
constexpr int kExhaustiveTasks = 100;
constexpr int kStretched = 60;
constexpr int kBoxSweep = 150;
constexpr int kBoxExhaustive = 30;
#else
constexpr int kSweep = 3000;
constexpr int kExhaustiveTasks = 500;
constexpr int kStretched = 300;
constexpr int kBoxSweep = 400;
constexpr int kBoxExhaustive = 120;
#endif

TEST(ConstructionTest, RandomPlanesReplay) {
    std::mt19937 random(20261216);
    int constructed = 0, auxiliaryPlanes = 0;
    std::size_t longest = 0;
    for (int n = 0; n < kSweep; ++n) {
        const std::array<NamedPoint, 3> given{
            {{"X", RandomPoint(random)}, {"Y", RandomPoint(random)}, {"Z", RandomPoint(random)}}};
        const Construction construction = BuildConstruction(given, Cube(kSize));
        const plandor::section::Problem problem = ProblemOf(given);
        const auto* built = std::get_if<Constructed>(&construction);
        if (built == nullptr) {
            // Every point lies in a face's plane: only a plane with no polygon has no
            // construction.
            EXPECT_FALSE(plandor::section::HasArea(plandor::section::ComputeSection(problem)))
                << "task " << n << Given(given);
            continue;
        }
        ++constructed;
        auxiliaryPlanes += built->auxiliaryPlanes.empty() ? 0 : 1;
        longest = std::max(longest, built->steps.size());
        if (n % 10 == 0) {
            // A third of the size, in fractions, and the cube's size negative: the same steps.
            std::array<NamedPoint, 3> small = given;
            for (NamedPoint& p : small)
                p.position = {p.position.x / 3, p.position.y / 3, p.position.z / 3};
            const Construction fractions = BuildConstruction(small, Cube(-kSize / 3));
            ASSERT_TRUE(std::holds_alternative<Constructed>(fractions)) << "task " << n;
            EXPECT_EQ(Describe(std::get<Constructed>(fractions)), Describe(*built)) << "task " << n;
        }
        const std::vector<std::string> faults = CheckConstruction(*built, problem);
        EXPECT_TRUE(faults.empty()) << "task " << n << Given(given) << "\n"
                                    << Faults(faults) << Describe(*built);
        EXPECT_EQ(IdentityFaults(*built, Cube(kSize), given), "") << "task " << n << Given(given);
    }
    // The sweep reaches the auxiliary plane's case and most tasks have a section to construct.
    EXPECT_GT(constructed, kSweep / 2);
    EXPECT_GT(auxiliaryPlanes, kSweep / 150);
    std::cout << constructed << " constructed, " << auxiliaryPlanes
              << " with an auxiliary plane, the longest " << longest << " steps\n";
}

// The checker is worth as much as what it catches: each break of a sound construction must be
// found.
TEST(ConstructionTest, CheckerCatchesBrokenConstructions) {
    const Task& pentagon = kTasks[5];
    const Construction construction = BuildConstruction(pentagon.given, Cube(kSize));
    ASSERT_TRUE(std::holds_alternative<Constructed>(construction));
    const Constructed& sound = std::get<Constructed>(construction);
    ASSERT_EQ(Describe(sound), "1. KL = KL in ABCD\n"
                               "2. P = KL ∩ BC in ABCD\n"
                               "3. MP = MP in BCGF\n"
                               "4. O = MP ∩ BF in BCGF (vertex)\n"
                               "5. KO = KO in ABFE\n"
                               "6. p ∥ MP through L in ADHE\n"
                               "7. N = p ∩ DH in ADHE (vertex)\n"
                               "8. MN = MN in CDHG\n"
                               "section: K L N M O");
    const struct {
        const char* name;
        void (*change)(Constructed&);
        const char* fault;
    } breaks[] = {
        {"the first step left out", [](Constructed& c) { c.steps.erase(c.steps.begin()); },
         "step 1: uses the unknown line KL"},
        {"a point used before it is found",
         [](Constructed& c) { std::swap(c.steps[1], c.steps[2]); },
         "step 2: uses the unknown point P"},
        {"a join named in a plane that does not hold its points",
         [](Constructed& c) { std::get<Join>(c.steps[0]).plane = "EFGH"; },
         "step 1: KL is not in plane EFGH"},
        {"a meet in a plane that does not hold its lines",
         [](Constructed& c) { std::get<Meet>(c.steps[1]).plane = "BCGF"; },
         "step 2: KL, BC are not in plane BCGF"},
        {"a meet of parallel lines",
         [](Constructed& c) { std::get<Meet>(c.steps[6]).lines[1] = "MP"; },
         "step 7: p and MP are parallel"},
        {"a meet of skew lines", [](Constructed& c) { std::get<Meet>(c.steps[1]).lines[1] = "CG"; },
         "step 2: KL and CG are skew"},
        {"a meet's point moved",
         [](Constructed& c) { std::get<Meet>(c.steps[3]).point.position.y += 1; },
         "step 4: O is said to be at [6; -7/3; 6], the lines meet at [6; -10/3; 6]"},
        {"a parallel to a line it crosses",
         [](Constructed& c) { std::get<Parallel>(c.steps[5]).to = "KO"; },
         "step 6: line p is not where the step draws it"},
        {"a step nothing uses",
         [](Constructed& c) {
             c.steps.emplace_back(Join{"ABCD", {"A", "C"}, {"AC", Vertex('A'), Point{12, 0, -12}}});
         },
         "step 9 is not used"},
        {"a side on no line drawn", [](Constructed& c) { c.steps.pop_back(); },
         "side NM lies on no drawn line"},
        {"a vertex under another name", [](Constructed& c) { c.section[2].name = "Q"; },
         "vertex 3 is Q, not N"},
        {"a vertex left out", [](Constructed& c) { c.section.pop_back(); },
         "the section has 4 vertices, not 5"},
        {"a line drawn twice",
         [](Constructed& c) {
             Join again = std::get<Join>(c.steps[0]);
             again.line.name = "LK";
             again.points = {"L", "K"};
             c.steps.insert(c.steps.begin() + 1, again);
         },
         "step 2: LK is line KL again"},
        {"a parallel given the wrong reason",
         [](Constructed& c) {
             Parallel& p = std::get<Parallel>(c.steps[5]);
             p.because = plandor::construction::ParallelBecause::PlaneParallel;
         },
         "step 6: the given points share no coordinate, or MP is no edge"},
        {"a parallel between faces that are not opposite",
         [](Constructed& c) { std::get<Parallel>(c.steps[5]).to = "KO"; },
         "step 6: KO is not in the face plane opposite ADHE"},
        {"an auxiliary point called a vertex",
         [](Constructed& c) { std::get<Meet>(c.steps[1]).sectionVertex = true; },
         "step 2: P is said to be a vertex of the section"},
        {"a parallel to a line not parallel to its face",
         [](Constructed& c) {
             Parallel& p = std::get<Parallel>(c.steps[5]);
             p.because = plandor::construction::ParallelBecause::LineParallel;
             p.to = "KO";
         },
         "step 6: KO is no line of the section's plane parallel to ADHE"},
        {"a vertex of the cube taken for a point of the section",
         [](Constructed& c) {
             c.steps.insert(c.steps.begin(),
                            Join{"ABCD", {"A", "K"}, {"AK", Vertex('A'), Point{6, 0, 0}}});
         },
         "step 1: A is not shown to lie in the section's plane"},
        {"an unknown auxiliary plane",
         [](Constructed& c) { std::get<Join>(c.steps[4]).plane = "α"; },
         "step 5: works in the unknown plane α"},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.name);
        Constructed broken = sound;
        b.change(broken);
        const std::vector<std::string> faults =
            CheckConstruction(broken, ProblemOf(pentagon.given));
        EXPECT_NE(std::ranges::find(faults, std::string(b.fault)), faults.end())
            << Faults(faults) << Describe(broken);
    }
}

// The classics as long as a teacher's, and no construction by the rules shorter: the face
// centres take KL through the inside, the parallel through M (the diagonal EG) and two joins;
// the pentagon and the hexagons a line for each side and a meet for each vertex off the cube's
// vertices (5 + 3, 6 + 6), the midpoints' hexagon one more, since the first parallel reaches no
// second point; KL parallel to AE, four sides, four vertices and KL itself.
TEST(ConstructionTest, ClassicsAreAsShortAsTheRulesAllow) {
    const struct {
        const Task& task;
        int steps;
    } cases[] = {
        {kTasks[12], 4}, {kTasks[13], 9}, {kTasks[5], 8}, {kTasks[6], 10}, {kTasks[14], 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task.name);
        const Construction construction = BuildConstruction(c.task.given, Cube(kSize));
        ASSERT_TRUE(std::holds_alternative<Constructed>(construction));
        EXPECT_EQ(std::get<Constructed>(construction).steps.size(),
                  static_cast<std::size_t>(c.steps));
        EXPECT_EQ(ShortestConstruction(ProblemOf(c.task.given), c.steps), c.steps);
    }
}

// Every sequence of steps tried on small cubes: none reaches the section in fewer steps than
// the library's construction. Planes parallel to a face, whose lines follow the edges as the
// given points' distances show, are left to the table above.
TEST(ConstructionTest, NoShorterConstructionByTheRules) {
    std::mt19937 random(20270102);
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    int compared = 0;
    for (int n = 0; compared < kExhaustiveTasks; ++n) {
        std::array<NamedPoint, 3> given{{{"X", {}}, {"Y", {}}, {"Z", {}}}};
        for (NamedPoint& p : given) {
            std::array<int, 3> c{pick(-2, 2), pick(-2, 2), pick(-2, 2)};
            c[static_cast<std::size_t>(pick(0, 2))] = pick(0, 1) == 0 ? -2 : 2;
            p.position = {c[0], c[1], c[2]};
        }
        const plandor::section::Problem problem = ProblemOf(given, Cube(4));
        const Construction construction = BuildConstruction(given, Cube(4));
        const auto* built = std::get_if<Constructed>(&construction);
        const plandor::section::Point n3 = plandor::section::Cross(
            given[1].position - given[0].position, given[2].position - given[0].position);
        const int zeros = (n3.x == 0 ? 1 : 0) + (n3.y == 0 ? 1 : 0) + (n3.z == 0 ? 1 : 0);
        if (built == nullptr || built->steps.empty() || zeros == 2)
            continue;
        ++compared;
        const int steps = static_cast<int>(built->steps.size());
        EXPECT_EQ(ShortestConstruction(problem, steps - 1), std::nullopt)
            << "task " << n << Given(given) << "\n"
            << Describe(*built);
    }
}

// Joins, parallels, meets and feet along edges keep their shape under a stretch along the axes,
// and so do the inside and outside of the solid: a box's construction is the cube's stretched,
// step for step and name for name. The box's section is the cube's stretched too.

TEST(ConstructionTest, BoxConstructionIsTheCubesStretched) {
    std::mt19937 random(20270103);
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    int constructed = 0, auxiliaryPlanes = 0;
    for (int n = 0; n < kStretched; ++n) {
        std::array<int, 3> edges{}; // |AB|, |AD|, |AE|
        while (edges[0] == edges[1] || edges[1] == edges[2] || edges[0] == edges[2]) {
            for (int& e : edges)
                e = 2 * pick(1, 9);
        }
        // x along AB, y along AE, z along AD.
        const Vec scale{plandor::exact::Fraction(edges[0], kSize),
                        plandor::exact::Fraction(edges[2], kSize),
                        plandor::exact::Fraction(edges[1], kSize)};
        const auto stretch = [&scale](const Point& p) {
            return Point{scale[0] * p.x, scale[1] * p.y, scale[2] * p.z};
        };
        const std::array<NamedPoint, 3> onCube{
            {{"X", RandomPoint(random)}, {"Y", RandomPoint(random)}, {"Z", RandomPoint(random)}}};
        const plandor::section::Section cubeSection =
            plandor::section::ComputeSection(ProblemOf(onCube));
        plandor::section::Section boxSection = cubeSection;
        boxSection.problem.solid = std::make_shared<const plandor::solid::Solid>(
            plandor::solid::Cuboid(edges[0], edges[1], edges[2]));
        for (Point& p : boxSection.problem.points)
            p = stretch(p);
        auto* polygon = std::get_if<plandor::section::Polygon>(&boxSection.result);
        if (auto* face = std::get_if<plandor::section::FaceSection>(&boxSection.result))
            polygon = &face->polygon;
        if (polygon != nullptr) {
            for (plandor::section::SectionVertex& v : polygon->vertices)
                v.position = stretch(v.position);
        }

        const Construction cube = BuildConstruction(cubeSection);
        const Construction box = BuildConstruction(boxSection);
        const std::string task = "task " + std::to_string(n) + " on " + std::to_string(edges[0]) +
                                 ":" + std::to_string(edges[1]) + ":" + std::to_string(edges[2]) +
                                 Given(onCube);
        ASSERT_EQ(cube.index(), box.index()) << task;
        const auto* a = std::get_if<Constructed>(&cube);
        const auto* b = std::get_if<Constructed>(&box);
        if (a == nullptr)
            continue;
        ++constructed;
        auxiliaryPlanes += a->auxiliaryPlanes.empty() ? 0 : 1;
        EXPECT_EQ(Describe(*b), Describe(*a)) << task;
        if (a->steps.size() != b->steps.size())
            continue;
        const auto same = [&](const Point& onBox, const Point& onTheCube) {
            return plandor::solid::SamePoint(onBox, stretch(onTheCube));
        };
        for (std::size_t i = 0; i < a->steps.size(); ++i) {
            const NamedLine* lineA = DrawnLine(a->steps[i]);
            const NamedLine* lineB = DrawnLine(b->steps[i]);
            if (lineA != nullptr && lineB != nullptr) {
                EXPECT_TRUE(same(lineB->through, lineA->through) &&
                            same(lineB->direction, lineA->direction))
                    << task << ", step " << i + 1;
            }
            if (const auto* meet = std::get_if<Meet>(&a->steps[i])) {
                EXPECT_TRUE(same(std::get<Meet>(b->steps[i]).point.position, meet->point.position))
                    << task << ", step " << i + 1;
            }
        }
        EXPECT_EQ(IdentityFaults(*b, *boxSection.problem.solid, onCube), "") << task;
    }
    EXPECT_GT(constructed, kStretched / 2);
    EXPECT_GT(auxiliaryPlanes, 0);
}

// A cuboid's construction worked by hand: on the cuboid 6:4:3 (|AB| = 6, |AD| = 4, |AE| = 3), K
// on AB with |AK| = 4, L on CD with |CL| = 1, M on CG with |CM| = 1. KL and LM are joins in ABCD
// and CDHG; ABFE is parallel to CDHG, so the section's line there goes through K along LM and
// meets BF at N, |BN| = 2; MN closes the quadrilateral in BCGF. Reaching BF by KL's meet with BC
// instead takes a point outside and a step more.
TEST(ConstructionTest, CuboidByHand) {
    const plandor::solid::Solid box = plandor::solid::Cuboid(6, 4, 3);
    const Vec half{3, Rational(3, 2), 2};
    const std::array<NamedPoint, 3> given{{{"K", OnEdge("AB", Rational(2, 3), half)},
                                           {"L", OnEdge("CD", Rational(1, 6), half)},
                                           {"M", OnEdge("CG", Rational(1, 3), half)}}};
    const Construction construction = BuildConstruction(given, box);
    const auto* built = std::get_if<Constructed>(&construction);
    ASSERT_NE(built, nullptr);
    const std::string steps = "1. KL = KL in ABCD\n"
                              "2. LM = LM in CDHG\n"
                              "3. p ∥ LM through K in ABFE\n"
                              "4. N = p ∩ BF in ABFE (vertex)\n"
                              "5. MN = MN in BCGF\n";
    const std::string said = Describe(*built);
    EXPECT_EQ(said.substr(0, steps.size()), steps) << said;
    ASSERT_EQ(built->steps.size(), 5U);
    EXPECT_EQ(std::get<Parallel>(built->steps[2]).because,
              plandor::construction::ParallelBecause::OppositeFaces);
    const Point n = std::get<Meet>(built->steps[3]).point.position;
    const Point bn = OnEdge("BF", Rational(2, 3), half);
    EXPECT_TRUE(n.x == bn.x && n.y == bn.y && n.z == bn.z) << said;
    std::vector<std::string> names;
    for (const NamedPoint& v : built->section)
        names.push_back(v.name);
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"K", "L", "M", "N"}));
    const plandor::section::Problem problem = ProblemOf(given, box);
    EXPECT_EQ(Faults(CheckConstruction(*built, problem)), "");
    EXPECT_EQ(ShortestConstruction(problem, 5), 5);
}

// Boxes of three unequal edges, each from 2 to 12, cut by random planes through points of
// their face planes as on the cube: every construction replays, and none is longer than the
// rules need.
TEST(ConstructionTest, RandomBoxesReplay) {
    std::mt19937 random(20270102);
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    int constructed = 0, auxiliaryPlanes = 0, exhaustive = 0;
    for (int n = 0; n < kBoxSweep; ++n) {
        std::array<int, 3> edges{};
        while (edges[0] == edges[1] || edges[1] == edges[2] || edges[0] == edges[2]) {
            for (int& e : edges)
                e = 2 * pick(1, 6);
        }
        const plandor::solid::Solid box = plandor::solid::Cuboid(edges[0], edges[1], edges[2]);
        const Vec half{edges[0] / 2, edges[2] / 2, edges[1] / 2};
        const std::array<NamedPoint, 3> given{{{"X", RandomPoint(random, half, 6)},
                                               {"Y", RandomPoint(random, half, 6)},
                                               {"Z", RandomPoint(random, half, 6)}}};
        const std::string task = "task " + std::to_string(n) + " on " + std::to_string(edges[0]) +
                                 ":" + std::to_string(edges[1]) + ":" + std::to_string(edges[2]) +
                                 Given(given);
        const Construction construction = BuildConstruction(given, box);
        const plandor::section::Problem problem = ProblemOf(given, box);
        const auto* built = std::get_if<Constructed>(&construction);
        if (built == nullptr) {
            EXPECT_FALSE(plandor::section::HasArea(plandor::section::ComputeSection(problem)))
                << task;
            continue;
        }
        ++constructed;
        auxiliaryPlanes += built->auxiliaryPlanes.empty() ? 0 : 1;
        const std::vector<std::string> faults = CheckConstruction(*built, problem);
        EXPECT_TRUE(faults.empty()) << task << "\n" << Faults(faults) << Describe(*built);
        EXPECT_EQ(IdentityFaults(*built, box, given), "") << task << "\n" << Describe(*built);
        // The exhaustive search on the shorter ones, as on the cube: planes parallel to a face
        // are left out.
        const Point normal = plandor::section::Cross(given[1].position - given[0].position,
                                                     given[2].position - given[0].position);
        const int zeros =
            (normal.x == 0 ? 1 : 0) + (normal.y == 0 ? 1 : 0) + (normal.z == 0 ? 1 : 0);
        if (exhaustive < kBoxExhaustive && zeros < 2 && !built->steps.empty() &&
            built->steps.size() <= 8) {
            ++exhaustive;
            EXPECT_EQ(ShortestConstruction(problem, static_cast<int>(built->steps.size()) - 1),
                      std::nullopt)
                << task << "\n"
                << Describe(*built);
        }
    }
    EXPECT_GT(constructed, kBoxSweep / 2);
    EXPECT_GT(auxiliaryPlanes, 0);
    EXPECT_EQ(exhaustive, kBoxExhaustive);
    std::cout << constructed << " constructed on boxes, " << auxiliaryPlanes
              << " with an auxiliary plane\n";
}

} // namespace
