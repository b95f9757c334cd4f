#include "construction/ConstructionChecker.h"

#include "construction/TestVectors.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "exact/Exact.h"

#include "section/Section.h"

namespace plandor::construction::test {

namespace {

using exact::Rational;
using namespace vectors;

class Replay {
public:
    explicit Replay(const section::Problem& problem) {
        // The box written out here as textbooks draw it: ABCD at the bottom, ABFE in front.
        const Vec half = HalfLengths(problem);
        for (char name = 'A'; name <= 'H'; ++name)
            points_[std::string(1, name)] = BoxVertex(half, name);
        for (const char* edge :
             {"AB", "BC", "CD", "AD", "EF", "FG", "GH", "EH", "AE", "BF", "CG", "DH"}) {
            lines_[edge] = Through(edge[0], edge[1]);
            edges_.insert(edge);
        }
        for (const char* face : {"ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "ADHE"}) {
            const Vec a = points_.at(std::string(1, face[0]));
            planes_[face] = {CrossOf(Minus(points_.at(std::string(1, face[1])), a),
                                     Minus(points_.at(std::string(1, face[3])), a)),
                             a};
        }
        const auto& g = problem.points;
        commonCoordinate_ = (g[0].x == g[1].x && g[1].x == g[2].x) ||
                            (g[0].y == g[1].y && g[1].y == g[2].y) ||
                            (g[0].z == g[1].z && g[1].z == g[2].z);
        const Vec g0 = FromPoint(g[0]);
        section_ = {CrossOf(Minus(FromPoint(g[1]), g0), Minus(FromPoint(g[2]), g0)), g0};
        sectionName_ = problem.names[0] + problem.names[1] + problem.names[2];
        for (std::size_t i = 0; i < 3; ++i) {
            const section::Point& p = problem.points[i];
            const Vec v{p.x, p.y, p.z};
            if (points_.contains(problem.names[i]))
                Fault("the given name " + problem.names[i] + " is taken");
            // A given point at a vertex goes by the vertex's letter too.
            for (const auto& [name, at] : points_) {
                if (at == v)
                    given_.insert(name);
            }
            points_[problem.names[i]] = v;
            given_.insert(problem.names[i]);
        }
    }

    void Declare(const std::vector<AuxiliaryPlane>& planes) {
        for (const AuxiliaryPlane& plane : planes)
            auxiliary_[plane.name] = plane;
    }

    void Play(std::size_t n, const Step& step) {
        const std::string at = "step " + std::to_string(n + 1) + ": ";
        if (const auto* join = std::get_if<Join>(&step)) {
            const std::optional<Plane> plane = PlaneNamed(join->plane, at);
            const Vec a = PointNamed(join->points[0], n, at);
            const Vec b = PointNamed(join->points[1], n, at);
            if (a == b)
                Fault(at + "joins a point with itself");
            if (plane && !(InPlane(a, *plane) && InPlane(b, *plane)))
                Fault(at + join->points[0] + join->points[1] + " is not in plane " + join->plane);
            if (!auxiliary_.contains(join->plane)) {
                Shown(join->points[0], n, at);
                Shown(join->points[1], n, at);
            }
            // A join in a face's plane or through the inside draws a line of the section.
            if (!auxiliary_.contains(join->plane) &&
                !(InPlane(a, section_) && InPlane(b, section_)))
                Fault(at + join->points[0] + join->points[1] + " is not in the section's plane");
            Draw(Line{a, Minus(b, a)}, join->line, n, at);
        } else if (const auto* parallel = std::get_if<Parallel>(&step)) {
            const std::optional<Plane> plane = PlaneNamed(parallel->plane, at);
            const Vec p = PointNamed(parallel->point, n, at);
            const Line to = LineNamed(parallel->to, n, at);
            const Line line{p, to.direction};
            if (OnLine(p, to))
                Fault(at + "the parallel through " + parallel->point + " is " + parallel->to);
            if (plane && !LineInPlane(line, *plane))
                Fault(at + "the parallel is not in plane " + parallel->plane);
            CheckWhy(*parallel, to, at);
            if (parallel->because != ParallelBecause::Foot)
                Shown(parallel->point, n, at);
            if (parallel->because != ParallelBecause::Foot && !LineInPlane(line, section_))
                Fault(at + "the parallel through " + parallel->point +
                      " is no line of the section's plane");
            Draw(line, parallel->line, n, at);
        } else {
            const Meet& meet = std::get<Meet>(step);
            const std::optional<Plane> plane = PlaneNamed(meet.plane, at);
            const Line a = LineNamed(meet.lines[0], n, at);
            if (const auto face = planes_.find(meet.lines[1]); face != planes_.end()) {
                MeetPlane(meet, a, face->second, n, at);
                return;
            }
            const Line b = LineNamed(meet.lines[1], n, at);
            if (plane && !(LineInPlane(a, *plane) && LineInPlane(b, *plane)))
                Fault(at + meet.lines[0] + ", " + meet.lines[1] + " are not in plane " +
                      meet.plane);
            const Vec n12 = CrossOf(a.direction, b.direction);
            if (Zero(n12)) {
                Fault(at + meet.lines[0] + " and " + meet.lines[1] + " are parallel");
                return;
            }
            const Vec w = Minus(b.through, a.through);
            if (DotOf(w, n12) != 0) {
                Fault(at + meet.lines[0] + " and " + meet.lines[1] + " are skew");
                return;
            }
            const Rational s = DotOf(CrossOf(w, b.direction), n12) / DotOf(n12, n12);
            Record(meet, At(a, s), n, at);
        }
    }

    // The foot of a point off the faces' planes: where its line along an edge meets a face's
    // plane, read from the point's coordinates.
    void MeetPlane(const Meet& meet, const Line& a, const Plane& face, std::size_t n,
                   const std::string& at) {
        const Rational across = DotOf(face.normal, a.direction);
        if (across == 0) {
            Fault(at + meet.lines[0] + " is parallel to plane " + meet.lines[1]);
            return;
        }
        Record(meet, At(a, DotOf(face.normal, Minus(face.through, a.through)) / across), n, at);
    }

    static Vec At(const Line& a, const Rational& s) {
        return {a.through[0] + s * a.direction[0], a.through[1] + s * a.direction[1],
                a.through[2] + s * a.direction[2]};
    }

    void Record(const Meet& meet, const Vec& x, std::size_t n, const std::string& at) {
        if (FromPoint(meet.point.position) != x)
            Fault(at + meet.point.name + " is said to be at " +
                  Text(FromPoint(meet.point.position)) + ", the lines meet at " + Text(x));
        if (const auto old = points_.find(meet.point.name); old != points_.end()) {
            if (old->second != x)
                Fault(at + "the name " + meet.point.name + " is taken");
        } else {
            points_[meet.point.name] = x;
        }
        pointMade_[meet.point.name] = n;
        saidVertex_[n] = {meet.point.name, x, meet.sectionVertex};
    }

    // The last figure: the section's vertices in its order and names, each side on a line
    // known by then; and every step is used by a later one or by the section.
    void Finish(const std::vector<NamedPoint>& section, const section::Section& expected,
                std::size_t steps) {
        const auto vertices = section::VerticesOf(expected);
        const std::vector<std::string> names = section::SectionVertexNames(expected);
        if (section.size() != vertices.size()) {
            Fault("the section has " + std::to_string(section.size()) + " vertices, not " +
                  std::to_string(vertices.size()));
            return;
        }
        for (std::size_t i = 0; i < section.size(); ++i) {
            const Vec want = FromPoint(vertices[i].position);
            if (section[i].name != names[i])
                Fault("vertex " + std::to_string(i + 1) + " is " + section[i].name + ", not " +
                      names[i]);
            const auto known = points_.find(section[i].name);
            if (known == points_.end() || known->second != want ||
                FromPoint(section[i].position) != want)
                Fault("vertex " + section[i].name + " is not constructed at " + Text(want));
            Use(section[i].name, pointMade_);
            if (steps > 0) // a face needs no steps
                Shown(section[i].name, steps, "the end: ");
        }
        for (std::size_t i = 0; i < section.size(); ++i) {
            const Vec p = FromPoint(vertices[i].position);
            const Vec q = FromPoint(vertices[(i + 1) % vertices.size()].position);
            bool drawn = false;
            for (const auto& [name, line] : lines_) {
                if (OnLine(p, line) && OnLine(q, line)) {
                    drawn = true;
                    Use(name, lineMade_);
                }
            }
            if (!drawn)
                Fault("side " + section[i].name + section[(i + 1) % section.size()].name +
                      " lies on no drawn line");
        }
        for (const auto& [n, said] : saidVertex_) {
            bool vertex = false;
            for (const auto& v : vertices)
                vertex = vertex || FromPoint(v.position) == said.position;
            if (vertex != said.vertex)
                Fault("step " + std::to_string(n + 1) + ": " + said.name +
                      (vertex ? " is a vertex of the section, not said so"
                              : " is said to be a vertex of the section"));
        }
        for (std::size_t n = 0; n < steps; ++n) {
            if (!used_.contains(n))
                Fault("step " + std::to_string(n + 1) + " is not used");
        }
    }

    std::vector<std::string> faults;

private:
    Line Through(char a, char b) const {
        const Vec& p = points_.at(std::string(1, a));
        return {p, Minus(points_.at(std::string(1, b)), p)};
    }

    void Fault(const std::string& text) { faults.push_back(text); }

    // The reason a parallel gives must hold.
    void CheckWhy(const Parallel& parallel, const Line& to, const std::string& at) {
        const bool edge = parallel.to.size() == 2 && !lineMade_.contains(parallel.to) &&
                          planes_.contains(parallel.plane);
        switch (parallel.because) {
        case ParallelBecause::OppositeFaces: {
            bool opposite = false;
            const auto plane = planes_.find(parallel.plane);
            for (const auto& [name, other] : planes_) {
                opposite = opposite || (plane != planes_.end() && name != parallel.plane &&
                                        Zero(CrossOf(other.normal, plane->second.normal)) &&
                                        LineInPlane(to, other));
            }
            if (!opposite || !LineInPlane(to, section_))
                Fault(at + parallel.to + " is not in the face plane opposite " + parallel.plane);
            break;
        }
        case ParallelBecause::LineParallel: {
            // A line of the section's plane parallel to the face's plane: the section's line
            // in that face follows it.
            const auto plane = planes_.find(parallel.plane);
            if (!LineInPlane(to, section_) || plane == planes_.end() ||
                DotOf(plane->second.normal, to.direction) != 0)
                Fault(at + parallel.to + " is no line of the section's plane parallel to " +
                      parallel.plane);
            break;
        }
        case ParallelBecause::PlaneParallel:
            if (!edge || !commonCoordinate_)
                Fault(at + "the given points share no coordinate, or " + parallel.to +
                      " is no edge");
            break;
        case ParallelBecause::Foot: {
            // Along an edge of its face, or for a point off the faces' planes in space.
            const bool edgeLine = parallel.to.size() == 2 && !lineMade_.contains(parallel.to) &&
                                  lines_.contains(parallel.to);
            const auto face = planes_.find(parallel.plane);
            if (!edgeLine || (face != planes_.end() && !LineInPlane(to, face->second)) ||
                (face == planes_.end() && !parallel.plane.empty()))
                Fault(at + parallel.to + " is no edge of " + parallel.plane);
            return;
        }
        }
    }

    // A vertex of the box is a point of the section's plane only once a line of the section
    // drawn before step |n| passes through it, or an edge through it carries two points of the
    // section found before.
    void Shown(const std::string& name, std::size_t n, const std::string& at) {
        if (!InSection(name, n, 3))
            Fault(at + name + " is not shown to lie in the section's plane");
    }
    bool InSection(const std::string& name, std::size_t n, int depth) {
        if (!IsBoxVertex(name) || given_.contains(name))
            return true;
        const Vec v = points_.at(name);
        std::optional<std::size_t> first;
        for (const auto& [line, made] : lineMade_) {
            if (made < n && sectionLines_.contains(line) && OnLine(v, lines_.at(line)) &&
                (!first || made < *first))
                first = made;
        }
        if (first) {
            used_.insert(*first);
            return true;
        }
        if (depth == 0)
            return false;
        for (const std::string& edge : edges_) {
            if (!OnLine(v, lines_.at(edge)))
                continue;
            std::size_t on = 0;
            for (const auto& [point, at] : points_) {
                if (at == v || !OnLine(at, lines_.at(edge)) || !InPlane(at, section_))
                    continue;
                const auto made = pointMade_.find(point);
                if (made != pointMade_.end() ? made->second < n : InSection(point, n, depth - 1)) {
                    ++on;
                    Use(point, pointMade_);
                }
            }
            if (on >= 2)
                return true;
        }
        return false;
    }
    bool IsBoxVertex(const std::string& name) const {
        return name.size() == 1 && name[0] >= 'A' && name[0] <= 'H' && !pointMade_.contains(name);
    }

    void Use(const std::string& name, const std::map<std::string, std::size_t>& made) {
        if (const auto step = made.find(name); step != made.end())
            used_.insert(step->second);
    }

    Vec PointNamed(const std::string& name, std::size_t step, const std::string& at) {
        const auto p = points_.find(name);
        if (p == points_.end()) {
            Fault(at + "uses the unknown point " + name);
            return {};
        }
        if (const auto made = pointMade_.find(name);
            made != pointMade_.end() && made->second < step)
            used_.insert(made->second);
        return p->second;
    }

    Line LineNamed(const std::string& name, std::size_t step, const std::string& at) {
        const auto l = lines_.find(name);
        if (l == lines_.end()) {
            Fault(at + "uses the unknown line " + name);
            return {{}, {1, 0, 0}};
        }
        if (const auto made = lineMade_.find(name); made != lineMade_.end() && made->second < step)
            used_.insert(made->second);
        return l->second;
    }

    std::optional<Plane> PlaneNamed(const std::string& name, const std::string& at) {
        if (const auto face = planes_.find(name); face != planes_.end())
            return face->second;
        if (name == sectionName_)
            return section_;
        if (name.empty())
            return std::nullopt; // a line in space, through a point along an edge
        const auto aux = auxiliary_.find(name);
        if (aux == auxiliary_.end()) {
            Fault(at + "works in the unknown plane " + name);
            return std::nullopt;
        }
        std::array<Vec, 4> p;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto known = points_.find(aux->second.points[i]);
            if (known == points_.end()) {
                Fault(at + "plane " + name + " needs the unknown point " + aux->second.points[i]);
                return std::nullopt;
            }
            p[i] = known->second;
        }
        const Plane plane{CrossOf(Minus(p[1], p[0]), Minus(p[2], p[0])), p[0]};
        if (Zero(plane.normal) || !InPlane(p[3], plane)) {
            Fault(at + "plane " + name + " is no plane");
            return std::nullopt;
        }
        return plane;
    }

    void Draw(const Line& line, const NamedLine& said, std::size_t step, const std::string& at) {
        // A line found to be an edge's keeps the edge's name.
        const bool edge = said.name.size() == 2 && lines_.contains(said.name) &&
                          !lineMade_.contains(said.name) && SameLine(lines_.at(said.name), line);
        if (lines_.contains(said.name) && !edge)
            Fault(at + "the line name " + said.name + " is taken");
        for (const auto& [name, old] : lines_) {
            // A line drawn along an edge not drawn yet is a new line.
            const bool undrawnEdge = name.size() == 2 && !lineMade_.contains(name) &&
                                     !auxiliary_.empty() + 1 && IsEdge(name);
            if (name != said.name && SameLine(old, line) && !undrawnEdge)
                Fault(at + said.name + " is line " + name + " again");
        }
        if (!SameLine(line, {FromPoint(said.through), FromPoint(said.direction)}))
            Fault(at + "line " + said.name + " is not where the step draws it");
        lines_[said.name] = line;
        lineMade_[said.name] = step;
        if (LineInPlane(line, section_))
            sectionLines_.insert(said.name);
    }

    bool IsEdge(const std::string& name) const { return edges_.contains(name); }

    std::map<std::string, Vec> points_;
    std::set<std::string> edges_, given_, sectionLines_;
    Plane section_;
    std::string sectionName_;
    std::map<std::string, Line> lines_;
    std::map<std::string, Plane> planes_;
    std::map<std::string, AuxiliaryPlane> auxiliary_;
    std::map<std::string, std::size_t> pointMade_, lineMade_;
    std::set<std::size_t> used_;
    bool commonCoordinate_ = false;
    struct Found {
        std::string name;
        Vec position;
        bool vertex; // said to be a vertex of the section
    };
    std::map<std::size_t, Found> saidVertex_;
};

} // namespace

std::vector<std::string> CheckConstruction(const Constructed& construction,
                                           const section::Problem& problem) {
    Replay replay(problem);
    replay.Declare(construction.auxiliaryPlanes);
    for (std::size_t n = 0; n < construction.steps.size(); ++n)
        replay.Play(n, construction.steps[n]);
    replay.Finish(construction.section, section::ComputeSection(problem),
                  construction.steps.size());
    return replay.faults;
}

} // namespace plandor::construction::test
