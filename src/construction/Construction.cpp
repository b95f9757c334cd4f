#include "construction/Construction.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>

#include "section/Geometry.h"
#include "section/Section.h"

namespace plandor::construction {

namespace {

using section::Rational;

const char* const kNoConstruction = "konštrukcia sa nedá zostrojiť.";

Rational Coordinate(const Point& p, std::size_t axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

bool AreParallel(const Point& a, const Point& b) {
    return section::IsZero(section::Cross(a, b));
}

// A face's plane: every point of it has the coordinate on |axis| equal to |value|.
struct FacePlane {
    std::string name;
    std::size_t axis = 0;
    Rational value;
};

// A point the construction knows: a vertex of the cube, a given point or one a step found.
struct Known {
    Point position;
    std::string name;      // set for the cube's vertices and the given points
    int projectionOf = -1; // a foot of a point on a face's plane, named after it
    bool inPlane = false;  // known to lie in the section's plane
    std::set<int> needs;   // the steps it rests on
};

struct KnownLine {
    Point through, direction;
    std::string name; // set for the edges' lines
    int step = -1;    // the step that drew it
};

enum class Rule { Join, Parallel, Meet };

struct Work {
    Rule rule;
    int plane;             // 0..5 a face's plane, 6 + k the k-th auxiliary plane
    std::array<int, 2> in; // join: points; parallel: point, line; meet: lines
    int out;               // a line, or for a meet a point
    std::set<int> needs;
    ParallelBecause because = ParallelBecause::OppositeFaces;
};

struct Auxiliary {
    std::array<int, 4> points;
};

class Builder {
public:
    Builder(const std::array<NamedPoint, 3>& given, const Rational& h,
            const std::vector<Point>& section, const std::vector<std::string>& sectionNames,
            const std::vector<std::string>& sideFaces)
        : section_(section), sectionNames_(sectionNames), sideFaces_(sideFaces) {
        for (const section::Face& face : section::CubeFaces()) {
            const Point a = section::CubeVertex(face.vertices[0], 2);
            const Point c = section::CubeVertex(face.vertices[2], 2);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                if (Coordinate(a, axis) == Coordinate(c, axis))
                    faces_.push_back(
                        {section::FaceName(face), axis, exact::Sign(Coordinate(a, axis)) * h});
            }
        }
        for (int i = 0; i < 8; ++i) {
            const Point v = section::CubeVertex(i, 2); // the signs, scaled to h
            points_.push_back({h * v, std::string(1, section::VertexName(i)), -1, false, {}});
        }
        for (const section::Edge& edge : section::CubeEdges()) {
            lines_.push_back({points_[static_cast<std::size_t>(edge.from)].position,
                              points_[static_cast<std::size_t>(edge.to)].position -
                                  points_[static_cast<std::size_t>(edge.from)].position,
                              section::EdgeName(edge), -1});
        }
        for (const NamedPoint& p : given) {
            const int at = Find(p.position);
            if (at >= 0) {
                points_[static_cast<std::size_t>(at)].inPlane = true;
                order_.push_back(at);
                continue;
            }
            points_.push_back({p.position, p.name, -1, true, {}});
            order_.push_back(static_cast<int>(points_.size()) - 1);
        }
        for (const NamedPoint& p : given)
            usedNames_.insert(p.name);
        normal_ = section::Cross(given[1].position - given[0].position,
                                 given[2].position - given[0].position);
        offset_ = section::Dot(normal_, given[0].position);
        traces_.assign(faces_.size(), -1);
    }

    // Runs the rules in a teacher's order until the section is drawn; false when stuck.
    bool Run() {
        for (int round = 0; round < 64 && !Done(); ++round) {
            if (JoinInFace() || ParallelToOpposite() || ParallelToLine() || ParallelToFaces() ||
                AuxiliaryPoint() || AuxiliaryPlaneStep())
                continue;
            return false;
        }
        return Done();
    }

    Constructed Result() const;

private:
    bool InFace(const Point& p, std::size_t face) const {
        return Coordinate(p, faces_[face].axis) == faces_[face].value;
    }
    bool LineInFace(const KnownLine& line, std::size_t face) const {
        return InFace(line.through, face) && Coordinate(line.direction, faces_[face].axis) == 0;
    }
    std::size_t Opposite(std::size_t face) const {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (f != face && faces_[f].axis == faces_[face].axis)
                return f;
        }
        return face;
    }
    int Find(const Point& p) const {
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (section::SamePoint(points_[i].position, p))
                return static_cast<int>(i);
        }
        return -1;
    }
    Known& At(int i) { return points_[static_cast<std::size_t>(i)]; }
    const Known& At(int i) const { return points_[static_cast<std::size_t>(i)]; }
    KnownLine& LineAt(int i) { return lines_[static_cast<std::size_t>(i)]; }
    const KnownLine& LineAt(int i) const { return lines_[static_cast<std::size_t>(i)]; }

    bool OnEdgeLine(const Point& p, int edge) const {
        const KnownLine& e = LineAt(edge);
        return AreParallel(p - e.through, e.direction);
    }
    int EdgeOf(const KnownLine& line) const {
        for (int e = 0; e < 12; ++e) {
            if (AreParallel(line.direction, LineAt(e).direction) && OnEdgeLine(line.through, e))
                return e;
        }
        return -1;
    }

    // The points of the section's plane known in a face's plane, those resting on no step
    // first, then in the order they became known.
    std::vector<int> PlanePointsIn(std::size_t face) const {
        std::vector<int> found;
        for (const int i : order_) {
            if (At(i).inPlane && InFace(At(i).position, face) &&
                std::ranges::find(found, i) == found.end())
                found.push_back(i);
        }
        std::ranges::stable_sort(
            found, [this](int a, int b) { return At(a).needs.empty() && !At(b).needs.empty(); });
        return found;
    }

    void MarkInPlane(int point, std::set<int> needs) {
        Known& p = At(point);
        if (p.inPlane)
            return;
        p.inPlane = true;
        p.needs = std::move(needs);
        order_.push_back(point);
    }

    int AddStep(Rule rule, int plane, std::array<int, 2> in, int out, std::set<int> needs) {
        steps_.push_back({rule, plane, in, out, std::move(needs)});
        return static_cast<int>(steps_.size()) - 1;
    }

    std::set<int> NeedsOfLine(int line) const {
        const KnownLine& l = LineAt(line);
        if (l.step >= 0)
            return {l.step};
        return traceNeeds_.contains(line) ? traceNeeds_.at(line) : std::set<int>{};
    }

    // The point where two lines of one plane cross, if they are not parallel.
    static std::optional<Point> Cross(const KnownLine& a, const KnownLine& b) {
        const Point n = section::Cross(a.direction, b.direction);
        if (section::IsZero(n))
            return std::nullopt;
        const Point w = b.through - a.through;
        if (section::Dot(w, n) != 0)
            return std::nullopt; // skew
        const Rational s = section::Dot(section::Cross(w, b.direction), n) / section::Dot(n, n);
        return a.through + s * a.direction;
    }

    // A new trace: it is the section plane's line in every face plane holding it; it crosses
    // the edges of those faces in the section's vertices.
    void SetTrace(int line) {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] < 0 && LineInFace(LineAt(line), f))
                traces_[f] = line;
        }
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] != line)
                continue;
            for (int e = 0; e < 12; ++e) {
                if (!LineInFace(LineAt(e), f))
                    continue;
                const std::optional<Point> x = Cross(LineAt(line), LineAt(e));
                if (!x || !InsideEdge(*x, e))
                    continue;
                int point = Find(*x);
                if (point >= 0 && At(point).inPlane)
                    continue;
                if (point < 0) {
                    points_.push_back({*x, {}, -1, false, {}});
                    point = static_cast<int>(points_.size()) - 1;
                }
                const int step =
                    AddStep(Rule::Meet, static_cast<int>(f), {line, e}, point, NeedsOfLine(line));
                MarkInPlane(point, {step});
            }
        }
    }

    bool InsideEdge(const Point& p, int edge) const {
        const KnownLine& e = LineAt(edge);
        const Point d = p - e.through;
        const Rational t = section::Dot(d, e.direction) / section::Dot(e.direction, e.direction);
        return t >= 0 && t <= 1;
    }

    // A line of the section's plane in a face's plane that is an edge's line: nothing is drawn,
    // and the edge's ends lie in the section's plane.
    bool EdgeTrace(int edge, const std::set<int>& needs) {
        traceNeeds_[edge] = needs;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] < 0 && LineInFace(LineAt(edge), f))
                traces_[f] = edge;
        }
        const section::Edge& e = section::CubeEdges()[static_cast<std::size_t>(edge)];
        MarkInPlane(e.from, needs);
        MarkInPlane(e.to, needs);
        return true;
    }

    int NewLine(const Point& through, const Point& direction, int step) {
        lines_.push_back({through, direction, {}, step});
        return static_cast<int>(lines_.size()) - 1;
    }

    bool JoinInFace() {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] >= 0)
                continue;
            const std::vector<int> known = PlanePointsIn(f);
            if (known.size() < 2)
                continue;
            const int a = known[0], b = known[1];
            std::set<int> needs = At(a).needs;
            needs.insert(At(b).needs.begin(), At(b).needs.end());
            const KnownLine line{At(a).position, At(b).position - At(a).position, {}, -1};
            // Two vertices of the cube joined are their edge, drawn already; a point found on
            // an edge's line joined with another shows that the plane holds that edge.
            if (const int edge = EdgeOf(line); edge >= 0)
                return a < 8 && b < 8 ? EdgeTrace(edge, needs)
                                      : EdgeTrace(edge, {AddStep(Rule::Join, static_cast<int>(f),
                                                                 {a, b}, edge, needs)});
            const int step = AddStep(Rule::Join, static_cast<int>(f), {a, b},
                                     static_cast<int>(lines_.size()), needs);
            SetTrace(NewLine(line.through, line.direction, step));
            return true;
        }
        return false;
    }

    bool DrawParallel(std::size_t face, int to, ParallelBecause because) {
        const std::vector<int> known = PlanePointsIn(face);
        if (known.empty())
            return false;
        const int p = known[0];
        std::set<int> needs = At(p).needs;
        const std::set<int> lineNeeds = NeedsOfLine(to);
        needs.insert(lineNeeds.begin(), lineNeeds.end());
        const KnownLine line{At(p).position, LineAt(to).direction, {}, -1};
        if (to < 12 && OnEdgeLine(line.through, to))
            return EdgeTrace(to, needs); // the point is on that edge: the plane holds it
        const int edge = EdgeOf(line);
        const int step = AddStep(Rule::Parallel, static_cast<int>(face), {p, to},
                                 edge >= 0 ? edge : static_cast<int>(lines_.size()), needs);
        steps_.back().because = because;
        if (edge >= 0)
            return EdgeTrace(edge, {step});
        SetTrace(NewLine(line.through, line.direction, step));
        return true;
    }

    // Parallel faces are cut in parallel lines.
    bool ParallelToOpposite() {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            const int opposite = traces_[Opposite(f)];
            if (traces_[f] < 0 && opposite >= 0 &&
                DrawParallel(f, opposite, ParallelBecause::OppositeFaces))
                return true;
        }
        return false;
    }

    // A line of the section's plane parallel to a face's plane is parallel to the section's
    // line in that plane.
    bool ParallelToLine() {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] >= 0)
                continue;
            for (const int t : traces_) {
                if (t >= 0 && Coordinate(LineAt(t).direction, faces_[f].axis) == 0 &&
                    DrawParallel(f, t, ParallelBecause::LineParallel))
                    return true;
            }
        }
        return false;
    }

    // Given points with one coordinate in common span a plane parallel to two faces: it cuts
    // each other face in a line parallel to that face's edges along those two faces.
    bool ParallelToFaces() {
        std::size_t axis = 3;
        for (std::size_t a = 0; a < 3; ++a) {
            if (Coordinate(normal_, (a + 1) % 3) == 0 && Coordinate(normal_, (a + 2) % 3) == 0)
                axis = a;
        }
        if (axis == 3)
            return false;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (traces_[f] >= 0 || faces_[f].axis == axis)
                continue;
            for (int e = 0; e < 12; ++e) {
                if (LineInFace(LineAt(e), f) && Coordinate(LineAt(e).direction, axis) == 0 &&
                    DrawParallel(f, e, ParallelBecause::PlaneParallel))
                    return true;
            }
        }
        return false;
    }

    // A side's line extended to an edge's line outside the cube: the point lies in the
    // neighbouring face's plane too. Taken first where it lets a line be drawn there at once,
    // by a join, else by a parallel, else where a second such point may follow.
    bool AuxiliaryPoint() {
        for (const int tier : {0, 1, 2}) {
            for (std::size_t f = 0; f < faces_.size(); ++f) {
                const int t = traces_[f];
                if (t < 0 || EdgeOf(LineAt(t)) >= 0)
                    continue;
                for (int e = 0; e < 12; ++e) {
                    if (!LineInFace(LineAt(e), f))
                        continue;
                    const std::optional<Point> x = Cross(LineAt(t), LineAt(e));
                    if (!x || InsideEdge(*x, e) || Find(*x) >= 0)
                        continue;
                    for (std::size_t g = 0; g < faces_.size(); ++g) {
                        if (g == f || traces_[g] >= 0 || !LineInFace(LineAt(e), g))
                            continue;
                        const bool joins = !PlanePointsIn(g).empty();
                        const bool parallels = traces_[Opposite(g)] >= 0;
                        if ((tier == 0 && !joins) || (tier == 1 && !parallels))
                            continue;
                        points_.push_back({*x, {}, -1, false, {}});
                        const int point = static_cast<int>(points_.size()) - 1;
                        const int step =
                            AddStep(Rule::Meet, static_cast<int>(f), {t, e}, point, NeedsOfLine(t));
                        MarkInPlane(point, {step});
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // The foot of a point of face plane |face| on face plane |target| along the target's axis:
    // the line through it parallel to the face's edges of that direction meets the edge the two
    // planes share. Returns the foot, adding the steps that find it.
    int Foot(int point, std::size_t face, std::size_t target) {
        const std::size_t axis = faces_[target].axis;
        int along = -1, shared = -1;
        for (int e = 0; e < 12; ++e) {
            if (!LineInFace(LineAt(e), face))
                continue;
            if (LineInFace(LineAt(e), target))
                shared = e;
            else if (along < 0 && Coordinate(LineAt(e).direction, axis) != 0)
                along = e;
        }
        const Point foot = FootOf(At(point).position, target);
        // A point on an edge's line along the axis has that edge's end for its foot.
        if (const int existing = Find(foot); existing >= 0)
            return existing;
        const int ray = static_cast<int>(lines_.size());
        const int parallel =
            AddStep(Rule::Parallel, static_cast<int>(face), {point, along}, ray, At(point).needs);
        steps_.back().because = ParallelBecause::Foot;
        NewLine(At(point).position, LineAt(along).direction, parallel);
        points_.push_back({foot, {}, point, false, {}});
        const int id = static_cast<int>(points_.size()) - 1;
        At(id).needs = {AddStep(Rule::Meet, static_cast<int>(face), {ray, shared}, id, {parallel})};
        return id;
    }

    Point FootOf(const Point& p, std::size_t target) const {
        const std::size_t axis = faces_[target].axis;
        const Rational& v = faces_[target].value;
        return {axis == 0 ? v : p.x, axis == 1 ? v : p.y, axis == 2 ? v : p.z};
    }

    bool InSectionPlane(const Point& p) const { return section::Dot(normal_, p) == offset_; }

    // A face plane other than the target's that holds the point and is not parallel to it.
    std::optional<std::size_t> FaceAcross(int point, std::size_t target) const {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (faces_[f].axis != faces_[target].axis && InFace(At(point).position, f))
                return f;
        }
        return std::nullopt;
    }

    // When no two known points of the section's plane share a face plane: the plane through
    // two of them and their feet on a face's plane crosses that face's plane in a line whose
    // meet with the line of the two points lies in the section's plane and the face's plane.
    bool AuxiliaryPlaneStep() {
        // Onto a face plane holding a known point first: the point found joins it at once.
        for (const bool holdsPoint : {true, false}) {
            for (std::size_t target = 0; target < faces_.size(); ++target) {
                if (traces_[target] >= 0 || PlanePointsIn(target).empty() == holdsPoint)
                    continue;
                const std::size_t axis = faces_[target].axis;
                std::vector<int> candidates;
                for (const int i : order_) {
                    if (At(i).inPlane && !InFace(At(i).position, target) && FaceAcross(i, target) &&
                        std::ranges::find(candidates, i) == candidates.end())
                        candidates.push_back(i);
                }
                for (std::size_t i = 0; i < candidates.size(); ++i) {
                    for (std::size_t j = i + 1; j < candidates.size(); ++j) {
                        if (TryAuxiliaryPlane(candidates[i], candidates[j], target, axis))
                            return true;
                    }
                }
            }
        }
        return false;
    }

    bool Drawn(const KnownLine& line) const {
        return std::ranges::any_of(lines_, [&line](const KnownLine& l) {
            return AreParallel(l.direction, line.direction) &&
                   AreParallel(line.through - l.through, l.direction);
        });
    }

    bool ShareFace(int a, int b) const {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (InFace(At(a).position, f) && InFace(At(b).position, f))
                return true;
        }
        return false;
    }

    bool TryAuxiliaryPlane(int a, int b, std::size_t target, std::size_t axis) {
        const Point pa = At(a).position, pb = At(b).position;
        const Point d = pb - pa;
        if (ShareFace(a, b) || Coordinate(d, axis) == 0 || Drawn({pa, d, {}, -1}))
            return false;
        Point flat = d;
        (axis == 0 ? flat.x : axis == 1 ? flat.y : flat.z) = 0;
        if (section::IsZero(flat))
            return false;
        // Where the line ab meets the target's plane.
        const Rational t = (faces_[target].value - Coordinate(pa, axis)) / Coordinate(d, axis);
        const Point x = pa + t * d;
        if (Find(x) >= 0)
            return false;
        // A foot in the section's plane would make the line to it a trace already; a line of
        // the feet along an edge would be drawn already.
        const Point footA = FootOf(pa, target), footB = FootOf(pb, target);
        if (InSectionPlane(footA) || InSectionPlane(footB) ||
            EdgeOf({footA, footB - footA, {}, -1}) >= 0)
            return false;
        const int feet0 = Foot(a, *FaceAcross(a, target), target);
        const int feet1 = Foot(b, *FaceAcross(b, target), target);
        const int plane = 6 + static_cast<int>(auxiliary_.size());
        auxiliary_.push_back({{a, b, feet1, feet0}});
        std::set<int> needs = At(a).needs;
        needs.insert(At(b).needs.begin(), At(b).needs.end());
        const int ab = AddStep(Rule::Join, plane, {a, b}, static_cast<int>(lines_.size()), needs);
        NewLine(pa, d, ab);
        std::set<int> footNeeds = At(feet0).needs;
        footNeeds.insert(At(feet1).needs.begin(), At(feet1).needs.end());
        const int feet =
            AddStep(Rule::Join, plane, {feet0, feet1}, static_cast<int>(lines_.size()), footNeeds);
        NewLine(footA, footB - footA, feet);
        points_.push_back({x, {}, -1, false, {}});
        const int point = static_cast<int>(points_.size()) - 1;
        const int meet =
            AddStep(Rule::Meet, plane,
                    {static_cast<int>(lines_.size()) - 2, static_cast<int>(lines_.size()) - 1},
                    point, {ab, feet});
        MarkInPlane(point, {meet});
        return true;
    }

    bool Done() const {
        for (const Point& v : section_) {
            const int i = Find(v);
            if (i < 0 || !At(i).inPlane)
                return false;
        }
        for (const std::string& face : sideFaces_) {
            if (!face.empty() && traces_[FaceIndex(face)] < 0)
                return false;
        }
        return true;
    }

    std::size_t FaceIndex(const std::string& name) const {
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (faces_[f].name == name)
                return f;
        }
        return 0;
    }

    std::vector<Point> section_;
    std::vector<std::string> sectionNames_;
    std::vector<std::string> sideFaces_; // the face of each side off the cube's edges
    std::vector<FacePlane> faces_;
    std::vector<Known> points_;
    std::vector<KnownLine> lines_;
    std::vector<int> order_; // points of the section's plane in the order they became known
    std::vector<int> traces_;
    std::map<int, std::set<int>> traceNeeds_;
    std::vector<Work> steps_;
    std::vector<Auxiliary> auxiliary_;
    std::set<std::string> usedNames_;
    Point normal_;    // of the section's plane
    Rational offset_; // normal · point on the section's plane
};

Constructed Builder::Result() const {
    // Only what the section rests on is kept.
    std::set<int> keep;
    std::vector<int> pending;
    const auto need = [&](const std::set<int>& steps) {
        for (const int s : steps) {
            if (keep.insert(s).second)
                pending.push_back(s);
        }
    };
    for (const Point& v : section_)
        need(At(Find(v)).needs);
    for (const std::string& face : sideFaces_) {
        if (!face.empty())
            need(NeedsOfLine(traces_[FaceIndex(face)]));
    }
    while (!pending.empty()) {
        const int s = pending.back();
        pending.pop_back();
        need(steps_[static_cast<std::size_t>(s)].needs);
    }

    // Names: the section's vertices as every answer names them, a foot after its point, other
    // points P, Q, T, ... (not R beside a line r, nor S beside the area S) and the parallels p,
    // q, r, ... passing over names in use.
    std::set<std::string> used = usedNames_;
    for (int i = 0; i < 8; ++i)
        used.insert(At(i).name);
    used.insert(sectionNames_.begin(), sectionNames_.end());
    const auto fresh = [&used](const std::string& letters) {
        for (int round = 0;; ++round) {
            for (const char c : letters) {
                std::string name(1, c);
                if (round > 0)
                    name += std::to_string(round);
                if (used.insert(name).second)
                    return name;
            }
        }
    };
    std::map<int, std::string> pointNames, lineNames;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!points_[i].name.empty())
            pointNames[static_cast<int>(i)] = points_[i].name;
    }
    for (std::size_t i = 0; i < section_.size(); ++i)
        pointNames[Find(section_[i])] = sectionNames_[i];
    for (int e = 0; e < 12; ++e)
        lineNames[e] = LineAt(e).name;
    const auto pointName = [&](int point) {
        if (!pointNames.contains(point)) {
            const Known& p = At(point);
            if (p.projectionOf < 0) {
                pointNames[point] = fresh("PQTUVWXY");
            } else {
                // A point's feet on two face planes are K' and K''.
                std::string foot = pointNames.at(p.projectionOf) + "'";
                while (!used.insert(foot).second)
                    foot += "'";
                pointNames[point] = foot;
            }
        }
        return pointNames.at(point);
    };
    const auto named = [&](int line, const Point& through) {
        return NamedLine{lineNames.at(line), through, LineAt(line).direction};
    };

    Constructed result;
    std::map<int, std::string> planeNames;
    const auto planeName = [&](int plane) {
        if (plane < 6)
            return faces_[static_cast<std::size_t>(plane)].name;
        if (!planeNames.contains(plane)) {
            static const std::array<const char*, 6> greek{"α", "β", "γ", "δ", "ε", "ω"};
            const std::size_t k = planeNames.size();
            planeNames[plane] = k < greek.size() ? greek[k] : "α" + std::to_string(k);
            AuxiliaryPlane aux{planeNames[plane], {}};
            const Auxiliary& a = auxiliary_[static_cast<std::size_t>(plane - 6)];
            for (std::size_t i = 0; i < 4; ++i)
                aux.points[i] = pointName(a.points[i]);
            result.auxiliaryPlanes.push_back(aux);
        }
        return planeNames.at(plane);
    };
    for (const int s : keep) {
        const Work& w = steps_[static_cast<std::size_t>(s)];
        const std::string plane = planeName(w.plane);
        switch (w.rule) {
        case Rule::Join: {
            const std::array<std::string, 2> ends{pointName(w.in[0]), pointName(w.in[1])};
            if (w.out >= 12)
                lineNames[w.out] = ends[0] + ends[1];
            result.steps.emplace_back(Join{plane, ends, named(w.out, At(w.in[0]).position)});
            break;
        }
        case Rule::Parallel: {
            if (w.out >= 12)
                lineNames[w.out] = fresh("pqrstuvw");
            const std::string point = pointName(w.in[0]);
            result.steps.emplace_back(Parallel{plane, point, lineNames.at(w.in[1]),
                                               named(w.out, At(w.in[0]).position), w.because});
            break;
        }
        case Rule::Meet: {
            const Known& p = At(w.out);
            const bool vertex = std::ranges::any_of(
                section_, [&p](const Point& v) { return section::SamePoint(v, p.position); });
            result.steps.emplace_back(Meet{plane,
                                           {lineNames.at(w.in[0]), lineNames.at(w.in[1])},
                                           {pointName(w.out), p.position},
                                           vertex});
            break;
        }
        }
    }
    for (std::size_t i = 0; i < section_.size(); ++i)
        result.section.push_back({sectionNames_[i], section_[i]});
    return result;
}

std::string NamesList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

Construction BuildConstruction(const section::Section& section) {
    const section::Problem& problem = section.problem;
    const std::int32_t cubeSize = problem.cubeSize;
    std::array<NamedPoint, 3> given;
    for (std::size_t i = 0; i < given.size(); ++i)
        given[i] = {problem.names[i], problem.points[i]};

    if (!section::HasArea(section)) {
        // No plane, or one that misses or only touches the cube: its sentence says which.
        std::string why = section.message;
        why.pop_back();
        return NotConstructible{why + ", " + kNoConstruction};
    }

    const Rational h = section::HalfEdge(cubeSize);
    std::vector<std::string> outside;
    for (const NamedPoint& p : given) {
        const bool inFacePlane =
            abs(p.position.x) == h || abs(p.position.y) == h || abs(p.position.z) == h;
        if (!inFacePlane)
            outside.push_back(p.name);
    }
    if (outside.size() == 1)
        return NotConstructible{"Bod " + outside[0] + " neleží v rovine žiadnej steny kocky, " +
                                kNoConstruction};
    if (!outside.empty())
        return NotConstructible{"Body " + NamesList(outside) +
                                " neležia v rovine žiadnej steny kocky, " + kNoConstruction};

    const section::Polygon& polygon = *section::AreaOf(section);
    std::vector<Point> vertices;
    for (const section::SectionVertex& v : polygon.vertices)
        vertices.push_back(v.position);
    const std::vector<std::string> names = section::SectionVertexNames(section);
    if (std::holds_alternative<section::FaceSection>(section.result)) {
        Constructed face;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            face.section.push_back({names[i], vertices[i]});
        return face;
    }
    std::vector<std::string> sideFaces;
    for (const section::SectionSide& side : polygon.sides)
        sideFaces.push_back(side.edge.empty() ? side.face : std::string());
    Builder builder(given, h, vertices, names, sideFaces);
    if (!builder.Run())
        return NotConstructible{"Konštrukciu sa nepodarilo zostaviť z priamok v rovinách stien "
                                "ani pomocou pomocnej roviny."};
    return builder.Result();
}

Construction BuildConstruction(const std::array<NamedPoint, 3>& given, std::int32_t cubeSize) {
    section::Problem problem;
    for (std::size_t i = 0; i < given.size(); ++i) {
        problem.points[i] = given[i].position;
        problem.names[i] = given[i].name;
    }
    problem.cubeSize = cubeSize;
    return BuildConstruction(section::ComputeSection(problem));
}

} // namespace plandor::construction
