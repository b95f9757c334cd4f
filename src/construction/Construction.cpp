#include "construction/Construction.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "section/Geometry.h"
#include "section/Section.h"
#include "solid/Box.h"

namespace plandor::construction {

namespace {

using section::Rational;
using solid::EdgeId;
using solid::FaceId;
using solid::VertexId;

bool AreParallel(const Point& a, const Point& b) {
    return section::IsZero(section::Cross(a, b));
}

// n · p, passing over the zero coordinates a face's normal mostly has.
Rational Across(const Point& n, const Point& p) {
    Rational sum;
    if (n.x != 0)
        sum += n.x * p.x;
    if (n.y != 0)
        sum += n.y * p.y;
    if (n.z != 0)
        sum += n.z * p.z;
    return sum;
}

// A face's plane as the search sees it, read from the solid's tables.
struct FacePlane {
    Point normal;
    Rational offset; // normal · p for every point p of the plane
    int inside = 0;  // the sign of normal · p - offset for the solid's other vertices
    bool Holds(const Point& p) const { return Across(normal, p) == offset; }
};

// The points and lines of the search, by their places in its tables.
using PointId = solid::Id<struct PointTag>;
using LineId = solid::Id<struct LineTag>;

// A point is the solid's vertex, a given point (which may be a vertex too), or one the
// construction finds: a meet, an auxiliary plane's point, or a point's foot.
struct PointInfo {
    Point position;
    std::optional<VertexId> vertex; // the solid's vertex it is
    std::string given;              // the name a task gives it
    std::optional<PointId> footOf;  // a point's foot on a face's plane, named after it
    bool inPlane = false;           // lies in the section's plane
    bool outside = false;           // off the solid
    unsigned faces = 0;             // the face planes holding it
    std::vector<LineId> edges;      // the edges' lines through it
};

// A line is an edge's, or one the construction draws: a join or a parallel.
struct LineInfo {
    Point through, direction;
    std::optional<EdgeId> edge;    // the edge whose line it is
    bool inPlane = false;          // a line of the section's plane
    unsigned faces = 0;            // the face planes holding it
    unsigned along = 0;            // the face planes it is parallel to (or lies in)
    std::vector<PointId> vertices; // the solid's vertices on it
};

// The plane a step works in: a face's, the section's (a line through the inside), an
// auxiliary plane by its place among them, or none for the line through a point off the
// faces' planes.
struct SectionPlane {};
struct Space {};
struct AuxiliaryId {
    std::size_t index;
};
using PlaneRef = std::variant<FaceId, SectionPlane, Space, AuxiliaryId>;

// One step as found: its plane, what it uses and what it gives.
struct JoinWork {
    PlaneRef plane;
    std::array<PointId, 2> points;
    LineId line;
};
struct ParallelWork {
    PlaneRef plane;
    PointId point;
    LineId to; // an edge's line for a foot's parallel
    LineId line;
    ParallelBecause because = ParallelBecause::OppositeFaces;
};
struct MeetWork {
    PlaneRef plane;
    LineId line;
    std::variant<LineId, FaceId> with; // a line, or the face's plane a point's line meets
    PointId point;
};
using Work = std::variant<JoinWork, ParallelWork, MeetWork>;

struct Auxiliary {
    std::array<PointId, 4> points;
};

enum Kind { kFaceJoin, kParallel, kVertexMeet, kPointMeet, kInsideJoin, kPlane };

// A move of the search: one step, or the steps of an auxiliary plane.
struct Move {
    Kind kind; // its place in a teacher's order, lower first
    // Joins and auxiliary planes: the two points; a parallel: its point first.
    std::array<PointId, 2> points{};
    // A parallel: the line it follows; a meet: the section's line and the edge's it crosses.
    std::array<LineId, 2> lines{};
    FaceId face{};  // the face's plane it works in; an auxiliary plane's target
    EdgeId along{}; // an auxiliary plane's direction
    // What it gives: a line, or a point for meets and auxiliary planes.
    LineId line{};
    PointId point{};
    ParallelBecause because = ParallelBecause::OppositeFaces;
    int cost = 1;
    bool GivesPoint() const { return kind == kVertexMeet || kind == kPointMeet || kind == kPlane; }
    int Out() const { return GivesPoint() ? point.index : line.index; }
};

std::size_t Place(FaceId f) {
    return static_cast<std::size_t>(f.index);
}
unsigned Bit(FaceId f) {
    return 1U << f.index;
}
FaceId FaceAt(std::size_t f) {
    return FaceId{static_cast<int>(f)};
}

class Search {
public:
    Search(const std::array<NamedPoint, 3>& given, const solid::Solid& solid,
           const std::vector<Point>& section)
        : solid_(solid) {
        for (const solid::Face& face : solid.faces) {
            const Point& a = solid::Position(solid, face.cycle[0]);
            const Point n = section::Cross(solid::Position(solid, face.cycle[1]) - a,
                                           solid::Position(solid, face.cycle.back()) - a);
            FacePlane plane{n, section::Dot(n, a)};
            for (const solid::Vertex& v : solid.vertices) {
                const Rational side = Across(n, v.position) - plane.offset;
                if (side != 0) {
                    plane.inside = side > 0 ? 1 : -1;
                    break;
                }
            }
            faces_.push_back(plane);
        }
        for (std::size_t f = 0; f < faces_.size(); ++f)
            parallel_.push_back(Bit(FaceAt(f)));
        for (const std::array<FaceId, 2>& pair : solid.parallelFaces) {
            parallel_[Place(pair[0])] |= Bit(pair[1]);
            parallel_[Place(pair[1])] |= Bit(pair[0]);
        }
        normal_ = section::Cross(given[1].position - given[0].position,
                                 given[2].position - given[0].position);
        offset_ = section::Dot(normal_, given[0].position);
        for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
            const PointId p = AddPoint(solid.vertices[v].position);
            Info(p).vertex = VertexId{static_cast<int>(v)};
        }
        vertexCount_ = points_.size();
        for (std::size_t e = 0; e < solid.edges.size(); ++e) {
            const Point a = solid::Position(solid, solid.edges[e].from);
            const Point b = solid::Position(solid, solid.edges[e].to);
            const LineId line = AddLine(a, b - a);
            lines_[static_cast<std::size_t>(line.index)].edge = EdgeId{static_cast<int>(e)};
            edges_.push_back(line);
        }
        for (std::size_t p = 0; p < points_.size(); ++p)
            Locate(PointId{static_cast<int>(p)});
        for (const NamedPoint& p : given) {
            const std::optional<PointId> at = FindPoint(p.position);
            if (at) {
                given_.push_back(*at);
                continue;
            }
            const PointId id = AddPoint(p.position);
            Info(id).given = p.name;
            given_.push_back(id);
        }
        for (const NamedPoint& p : given) {
            usedNames_.insert(p.name);
            sectionPlane_ += p.name;
        }
        for (std::size_t i = 0; i < section.size(); ++i) {
            vertices_.push_back(FindOrAddPoint(section[i]));
            const Point& next = section[(i + 1) % section.size()];
            sides_.push_back(FindOrAddLine(section[i], next - section[i]));
        }
    }

    // The shortest construction, found by deepening the bound on its length. A solid squashed
    // flat has faces without a plane, whose rules draw nothing.
    bool Run() {
        if (std::ranges::any_of(faces_,
                                [](const FacePlane& f) { return section::IsZero(f.normal); }))
            return false;
        Reset();
        const int floor = Estimate();
        // A plane parallel to a face's plane may leave the rules nothing to start from: then
        // its lines follow the edges it is parallel to, as the given points' common distance
        // from that face shows.
        bool parallelToFace = false;
        for (const FacePlane& face : faces_)
            parallelToFace = parallelToFace || AreParallel(face.normal, normal_);
        for (int limit = floor; limit <= (parallelToFace ? floor + 6 : 40); ++limit) {
            if (Deepen(0, 0, limit, -1) || !best_.empty())
                return Take();
        }
        if (!parallelToFace)
            return false;
        alongEdges_ = true;
        for (int limit = floor; limit <= 40; ++limit) {
            if (Deepen(0, 0, limit, -1) || !best_.empty())
                return Take();
        }
        return false;
    }

    Constructed Result(const std::vector<std::string>& sectionNames);

private:
    // The best construction found, as the path to build the result from.
    bool Take() {
        path_ = best_;
        return true;
    }
    // Lower is what a teacher prefers among constructions of one length: no auxiliary plane,
    // the fewest points outside the solid, then parallels, then lines through the inside.
    std::array<int, 4> Score() const {
        std::array<int, 4> score{};
        for (const Move& move : path_) {
            if (move.kind == kPlane)
                ++score[0];
            if ((move.kind == kPointMeet || move.kind == kPlane) && At(move.point).outside)
                ++score[1];
            if (move.kind == kParallel)
                ++score[2];
            if (move.kind == kInsideJoin)
                ++score[3];
        }
        return score;
    }
    static constexpr int kLookFurther = 3000; // nodes searched after the first construction
    std::vector<Move> best_;
    std::array<int, 4> bestScore_{};
    int looked_ = 0;

private:
    // --- the table of points and lines met so far ---
    const PointInfo& At(PointId p) const { return points_[static_cast<std::size_t>(p.index)]; }
    PointInfo& Info(PointId p) { return points_[static_cast<std::size_t>(p.index)]; }
    const LineInfo& Line(LineId l) const { return lines_[static_cast<std::size_t>(l.index)]; }
    const Point& Position(PointId p) const { return At(p).position; }
    const LineInfo& EdgeLine(EdgeId e) const {
        return Line(edges_[static_cast<std::size_t>(e.index)]);
    }
    // The name a point has from the start: a vertex's letter, a given point's name.
    std::string OwnName(PointId p) const {
        return At(p).vertex ? solid::VertexName(solid_, *At(p).vertex) : At(p).given;
    }
    bool Named(PointId p) const { return At(p).vertex || !At(p).given.empty(); }

    using Key = std::array<Rational, 3>;
    static Key KeyOf(const Point& p) { return {p.x, p.y, p.z}; }
    std::optional<PointId> FindPoint(const Point& p) const {
        const auto found = pointIndex_.find(KeyOf(p));
        if (found == pointIndex_.end())
            return std::nullopt;
        return found->second;
    }
    bool InSectionPlane(const Point& p) const { return section::Dot(normal_, p) == offset_; }

    // Never given a reference into the table of points, which it grows.
    PointId AddPoint(const Point& p) {
        PointInfo info;
        info.position = p;
        info.inPlane = InSectionPlane(p);
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            // On the face's plane, or on the far side of it from the solid.
            const Rational side = Across(faces_[f].normal, p) - faces_[f].offset;
            if (side == 0)
                info.faces |= Bit(FaceAt(f));
            else if ((side > 0 ? 1 : -1) != faces_[f].inside)
                info.outside = true;
        }
        points_.push_back(info);
        const PointId id{static_cast<int>(points_.size()) - 1};
        pointIndex_.emplace(KeyOf(p), id);
        Locate(id);
        known_.push_back(-1);
        return id;
    }
    // Puts the point on the edges' lines through it (once the edges are there): an edge's line
    // is where its two faces' planes meet.
    void Locate(PointId p) {
        PointInfo& info = Info(p);
        info.edges.clear();
        for (const LineId e : edges_) {
            if ((info.faces & Line(e).faces) == Line(e).faces)
                info.edges.push_back(e);
        }
    }
    PointId FindOrAddPoint(const Point& p) {
        const std::optional<PointId> at = FindPoint(p);
        return at ? *at : AddPoint(p);
    }

    // A line by its direction scaled to a leading 1 and its point where that coordinate is 0.
    static std::pair<Key, Key> LineKey(const Point& through, const Point& direction) {
        const Rational& lead = direction.x != 0   ? direction.x
                               : direction.y != 0 ? direction.y
                                                  : direction.z;
        const Point d = (1 / lead) * direction;
        const Rational& at = direction.x != 0   ? through.x
                             : direction.y != 0 ? through.y
                                                : through.z;
        return {KeyOf(d), KeyOf(through - at * d)};
    }
    std::optional<LineId> FindLine(const Point& through, const Point& direction) const {
        const auto found = lineIndex_.find(LineKey(through, direction));
        if (found == lineIndex_.end())
            return std::nullopt;
        return found->second;
    }
    // Never given a reference into the table of lines, which it grows.
    LineId AddLine(const Point& through, const Point& direction) {
        LineInfo info{through, direction, std::nullopt, false, 0, 0, {}};
        info.inPlane = InSectionPlane(through) && section::Dot(normal_, direction) == 0;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (Across(faces_[f].normal, direction) == 0) {
                info.along |= Bit(FaceAt(f));
                if (faces_[f].Holds(through))
                    info.faces |= Bit(FaceAt(f));
            }
        }
        for (std::size_t v = 0; v < vertexCount_ && v < points_.size(); ++v) {
            // Only the section's lines carry vertices that matter, those of the section's
            // plane; off a face's plane holding the line, the vertex is off the line.
            const PointInfo& vertex = points_[v];
            if (info.inPlane && vertex.inPlane && (info.faces & vertex.faces) == info.faces &&
                section::OnLine(through, direction, vertex.position))
                info.vertices.push_back(PointId{static_cast<int>(v)});
        }
        lines_.push_back(info);
        lineKnown_.push_back(-1);
        const LineId id{static_cast<int>(lines_.size()) - 1};
        lineIndex_.emplace(LineKey(through, direction), id);
        return id;
    }
    LineId FindOrAddLine(const Point& through, const Point& direction) {
        const std::optional<LineId> at = FindLine(through, direction);
        return at ? *at : AddLine(through, direction);
    }

    // What |make| gives for |key|, made once.
    template <class Value, class Make>
    static Value Cached(std::map<std::pair<int, int>, Value>& cache, std::pair<int, int> key,
                        Make make) {
        if (const auto found = cache.find(key); found != cache.end())
            return found->second;
        const Value value = make();
        cache[key] = value;
        return value;
    }
    static std::pair<int, int> Pair(PointId a, PointId b) {
        return {std::min(a.index, b.index), std::max(a.index, b.index)};
    }

    // The line through two points, and through a point along a line, looked up once.
    LineId JoinLine(PointId a, PointId b) {
        return Cached(joins_, Pair(a, b), [&] {
            const LineId line = FindOrAddLine(Position(a), Position(b) - Position(a));
            Grow();
            return line;
        });
    }
    // The face planes the line through two points is parallel to, without drawing it.
    unsigned AlongOf(PointId a, PointId b) {
        return Cached(along_, Pair(a, b), [&] {
            const Point d = Position(b) - Position(a);
            unsigned along = 0;
            for (std::size_t f = 0; f < faces_.size(); ++f) {
                if (Across(faces_[f].normal, d) == 0)
                    along |= Bit(FaceAt(f));
            }
            return along;
        });
    }
    LineId ParallelLine(PointId point, LineId to) {
        return Cached(parallels_, std::pair(point.index, to.index), [&] {
            const Point direction = Line(to).direction; // the table may grow
            const LineId line = FindOrAddLine(Position(point), direction);
            Grow();
            return line;
        });
    }

    // Where a line of a face's plane crosses an edge's line of that plane; none if parallel.
    std::optional<PointId> MeetOf(LineId line, LineId edge) {
        return Cached(meets_, std::pair(line.index, edge.index), [&]() -> std::optional<PointId> {
            const LineInfo& a = Line(line);
            const LineInfo& b = Line(edge);
            const Point n = section::Cross(a.direction, b.direction);
            if (section::IsZero(n) || section::Dot(b.through - a.through, n) != 0)
                return std::nullopt;
            const Rational s = section::Dot(section::Cross(b.through - a.through, b.direction), n) /
                               section::Dot(n, n);
            return FindOrAddPoint(a.through + s * a.direction);
        });
    }

    // --- the state: what the pupil knows, and at which step it became known ---
    void Reset() {
        std::ranges::fill(known_, -1);
        std::ranges::fill(lineKnown_, -1);
        log_.clear();
        footLog_.clear();
        path_.clear();
        for (const PointId g : given_)
            MakeKnown(g, 0);
        Close(0);
    }
    int KnownAt(PointId p) const { return known_[static_cast<std::size_t>(p.index)]; }
    int KnownAt(LineId l) const { return lineKnown_[static_cast<std::size_t>(l.index)]; }
    bool Known(PointId p) const { return KnownAt(p) >= 0; }
    bool Known(LineId l) const { return KnownAt(l) >= 0; }
    void MakeKnown(PointId p, int depth) {
        if (known_.size() < points_.size())
            known_.resize(points_.size(), -1);
        if (Known(p))
            return;
        known_[static_cast<std::size_t>(p.index)] = depth;
        log_.push_back({false, p.index});
    }
    void MakeKnown(LineId l, int depth) {
        if (lineKnown_.size() < lines_.size())
            lineKnown_.resize(lines_.size(), -1);
        if (Known(l))
            return;
        lineKnown_[static_cast<std::size_t>(l.index)] = depth;
        log_.push_back({true, l.index});
    }
    void Undo(std::size_t mark) {
        while (log_.size() > mark) {
            const Learned entry = log_.back();
            log_.pop_back();
            (entry.line ? lineKnown_ : known_)[static_cast<std::size_t>(entry.index)] = -1;
        }
    }
    void Grow() {
        known_.resize(points_.size(), -1);
        lineKnown_.resize(lines_.size(), -1);
    }

    // What a pupil sees without a step: the solid's vertices on a line of the section's plane
    // lie in it, and an edge with two points of the section's plane is a line of it.
    void Close(int depth) {
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t l = 0; l < lines_.size(); ++l) {
                if (!Known(LineId{static_cast<int>(l)}))
                    continue;
                for (const PointId v : lines_[l].vertices) {
                    if (!Known(v)) {
                        MakeKnown(v, depth);
                        changed = true;
                    }
                }
            }
            for (const LineId e : edges_) {
                if (Known(e))
                    continue;
                int on = 0;
                for (std::size_t p = 0; p < points_.size(); ++p) {
                    if (Known(PointId{static_cast<int>(p)}) &&
                        std::ranges::find(points_[p].edges, e) != points_[p].edges.end())
                        ++on;
                }
                if (on >= 2) {
                    MakeKnown(e, depth);
                    changed = true;
                }
            }
        }
    }

    // Each step gives at most one line that is no edge's, or one point that is no vertex of
    // the solid: the sides and vertices still unknown bound the steps still needed.
    int Estimate() const {
        int missing = 0;
        for (const LineId s : sides_)
            missing += !Line(s).edge && !Known(s) ? 1 : 0;
        for (const PointId v : vertices_)
            missing += !At(v).vertex && !Known(v) ? 1 : 0;
        return missing;
    }
    bool Done() const {
        return std::ranges::all_of(sides_, [this](LineId s) { return Known(s); }) &&
               std::ranges::all_of(vertices_, [this](PointId v) { return Known(v); });
    }
    // The section's line known in a face's plane, if any.
    bool HasTrace(std::size_t f) const {
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            if (Known(LineId{static_cast<int>(l)}) && (lines_[l].faces >> f & 1U))
                return true;
        }
        return false;
    }
    bool IsSectionVertex(PointId p) const {
        return std::ranges::find(vertices_, p) != vertices_.end();
    }

    std::vector<Move> Moves(int budget);
    void Apply(const Move& move, int stamp);
    bool Deepen(int index, int steps, int limit, int lastKey);
    PointId FootPoint(PointId point, EdgeId along, FaceId target);
    std::optional<int> FootCost(PointId point, EdgeId along, FaceId target);
    std::optional<Move> PlaneMove(PointId a, PointId b, EdgeId along, FaceId target);
    struct PlaneGeometry;
    PlaneGeometry PlaneGeometryOf(PointId a, PointId b, EdgeId along, FaceId target);
    struct Drawn {
        std::vector<Work> steps;
        std::vector<Auxiliary> planes;
        std::set<LineId> lines;
        std::set<PointId> feet;
    };
    void Emit(const Move& move, Drawn& drawn);
    void EmitFoot(PointId point, EdgeId along, FaceId target, Drawn& drawn);
    int Stamp(const Move& move) const;
    std::array<int, 2> Uses(const Move& move) const;
    std::vector<Move> TeachersOrder();
    std::string PlaneName(const PlaneRef& plane) const;

    const solid::Solid& solid_;
    std::vector<FacePlane> faces_;
    std::vector<unsigned> parallel_; // for each face's plane, those parallel to it and itself
    std::vector<PointInfo> points_;  // the solid's vertices first
    std::size_t vertexCount_ = 0;
    std::vector<LineInfo> lines_;
    std::map<Key, PointId> pointIndex_;
    std::map<std::pair<Key, Key>, LineId> lineIndex_;
    std::vector<LineId> edges_, sides_; // the edges' lines in the order of edges
    std::vector<PointId> given_, vertices_;
    std::map<std::pair<int, int>, std::optional<PointId>> meets_;
    std::map<std::pair<int, int>, LineId> joins_, parallels_;
    std::map<std::pair<int, int>, unsigned> along_;
    // An auxiliary plane's points and lines, for two points, a direction and a face's plane.
    struct PlaneGeometry {
        bool possible = false;
        PointId r, fa, fb;
        LineId ab, feet;
        int costA = 0, costB = 0; // the feet's steps unless drawn already
    };
    std::map<std::array<int, 4>, PlaneGeometry> planeGeometry_;
    std::map<std::array<int, 3>, PointId> feet_;
    std::vector<int> known_, lineKnown_; // the step a point or line became known at, or -1
    struct Learned {
        bool line;
        int index;
    };
    std::vector<Learned> log_;
    std::vector<PointId> footLog_; // the feet drawn so far
    std::vector<Move> path_;
    std::set<std::string> usedNames_;
    std::string sectionPlane_; // named by the given points, "KLM"
    bool alongEdges_ = false;  // lines along the edges the section's plane is parallel to
    Point normal_;
    Rational offset_;
};

std::vector<Move> Search::Moves(int budget) {
    std::vector<Move> moves;
    std::vector<PointId> known; // the section's points known, earliest first
    for (std::size_t p = 0; p < points_.size(); ++p) {
        if (Known(PointId{static_cast<int>(p)}))
            known.push_back(PointId{static_cast<int>(p)});
    }
    std::ranges::stable_sort(known,
                             [this](PointId a, PointId b) { return KnownAt(a) < KnownAt(b); });
    std::vector<LineId> lines;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        if (Known(LineId{static_cast<int>(l)}))
            lines.push_back(LineId{static_cast<int>(l)});
    }
    std::ranges::stable_sort(lines, [this](LineId a, LineId b) { return KnownAt(a) < KnownAt(b); });
    std::vector<bool> traced(faces_.size());
    for (std::size_t f = 0; f < faces_.size(); ++f)
        traced[f] = HasTrace(f);

    // A face's plane without the section's line: joined through two known points, else drawn
    // parallel to a known line of the section's plane parallel to it.
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if (traced[f])
            continue;
        const FaceId face = FaceAt(f);
        std::vector<PointId> in;
        for (const PointId p : known) {
            if (At(p).faces & Bit(face))
                in.push_back(p);
        }
        if (in.size() >= 2) {
            Move join{.kind = kFaceJoin, .points = {in[0], in[1]}, .face = face};
            join.line = JoinLine(in[0], in[1]);
            moves.push_back(join);
            continue;
        }
        if (in.empty())
            continue;
        std::optional<Move> best;
        for (const LineId l : lines) {
            const LineInfo& line = Line(l);
            if ((line.faces & Bit(face)) || !(line.along & Bit(face)))
                continue;
            const bool opposite = (line.faces & parallel_[f]) != 0;
            const ParallelBecause because =
                opposite ? ParallelBecause::OppositeFaces : ParallelBecause::LineParallel;
            if (best && (best->because == ParallelBecause::OppositeFaces || !opposite))
                continue;
            best = Move{.kind = kParallel,
                        .points = {in[0], {}},
                        .lines = {l, {}},
                        .face = face,
                        .because = because};
        }
        for (const LineId e : edges_) {
            if (best || !alongEdges_ || !(Line(e).faces & Bit(face)) ||
                Across(normal_, Line(e).direction) != 0)
                continue;
            best = Move{.kind = kParallel,
                        .points = {in[0], {}},
                        .lines = {e, {}},
                        .face = face,
                        .because = ParallelBecause::PlaneParallel};
        }
        if (best) {
            best->line = ParallelLine(in[0], best->lines[0]);
            moves.push_back(*best);
        }
    }
    // Where a line of the section's plane in a face's plane crosses an edge's line there.
    std::set<PointId> met;
    for (const LineId l : lines) {
        const LineInfo line = Line(l);
        if (line.edge)
            continue;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            const FaceId face = FaceAt(f);
            if (!(line.faces & Bit(face)))
                continue;
            for (const LineId e : edges_) {
                if (!(Line(e).faces & Bit(face)))
                    continue;
                const std::optional<PointId> x = MeetOf(l, e);
                Grow();
                if (!x || Known(*x) || !met.insert(*x).second)
                    continue;
                moves.push_back({.kind = IsSectionVertex(*x) ? kVertexMeet : kPointMeet,
                                 .lines = {l, e},
                                 .face = face,
                                 .point = *x});
            }
        }
    }
    // A line through the inside, parallel to a face's plane still without the section's line.
    for (std::size_t i = 0; i < known.size(); ++i) {
        for (std::size_t j = i + 1; j < known.size(); ++j) {
            const PointId a = known[i], b = known[j];
            if (At(a).faces & At(b).faces)
                continue;
            const unsigned along = AlongOf(a, b);
            bool useful = false;
            for (std::size_t f = 0; f < faces_.size(); ++f)
                useful = useful || (!traced[f] && (along & Bit(FaceAt(f))));
            if (!useful)
                continue;
            const LineId line = JoinLine(a, b);
            // Passed over also when a meet's point has the line's place in the other table:
            // which constructions come first, among those of one length, depends on it.
            if (!Known(line) && std::ranges::none_of(
                                    moves, [line](const Move& m) { return m.Out() == line.index; }))
                moves.push_back({.kind = kInsideJoin, .points = {a, b}, .line = line});
        }
    }
    // An auxiliary plane along an edge's direction, onto a face's plane without the section's
    // line.
    std::map<PointId, Move> planes;
    for (std::size_t i = 0; i < known.size() && budget > 0; ++i) {
        for (std::size_t j = i + 1; j < known.size(); ++j) {
            for (const std::vector<EdgeId>& direction : solid_.directions) {
                for (std::size_t t = 0; t < faces_.size(); ++t) {
                    const FaceId target = FaceAt(t);
                    if (traced[t] || ((At(known[i]).faces | At(known[j]).faces) & Bit(target)) ||
                        (At(known[i]).faces & At(known[j]).faces))
                        continue;
                    const std::optional<Move> move =
                        PlaneMove(known[i], known[j], direction.front(), target);
                    if (!move || move->cost > budget)
                        continue;
                    const auto old = planes.find(move->point);
                    if (old == planes.end() || old->second.cost > move->cost)
                        planes[move->point] = *move;
                }
            }
        }
    }
    for (const auto& [point, move] : planes)
        moves.push_back(move);
    Grow();
    return moves;
}

// The foot of |point| on the target face's plane along the edge |along|.
PointId Search::FootPoint(PointId point, EdgeId along, FaceId target) {
    const auto key = std::array{point.index, along.index, target.index};
    if (const auto found = feet_.find(key); found != feet_.end())
        return found->second;
    const FacePlane& t = faces_[Place(target)];
    const Point d = EdgeLine(along).direction;
    const Point p = Position(point);
    const Rational s = (t.offset - Across(t.normal, p)) / Across(t.normal, d);
    const PointId foot = FindOrAddPoint(p + s * d);
    feet_[key] = foot;
    Grow();
    return foot;
}

// The steps the foot takes (none when the point's edge leads there), or none when it cannot
// be drawn.
std::optional<int> Search::FootCost(PointId point, EdgeId along, FaceId target) {
    FootPoint(point, along, target);
    const Point d = EdgeLine(along).direction;
    for (const LineId e : At(point).edges) {
        if (AreParallel(Line(e).direction, d))
            return 0; // the edge's end
    }
    if (At(point).faces == 0)
        return Named(point) ? std::optional(2) : std::nullopt;
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if ((At(point).faces & Bit(FaceAt(f))) && Across(faces_[f].normal, d) == 0 &&
            !(parallel_[f] & Bit(target)))
            return 2;
    }
    return std::nullopt;
}

std::optional<Move> Search::PlaneMove(PointId a, PointId b, EdgeId along, FaceId target) {
    const auto key = std::array{a.index, b.index, along.index, target.index};
    auto found = planeGeometry_.find(key);
    if (found == planeGeometry_.end())
        found = planeGeometry_.emplace(key, PlaneGeometryOf(a, b, along, target)).first;
    const PlaneGeometry& g = found->second;
    if (!g.possible || Known(g.r))
        return std::nullopt;
    const auto drawn = [this](PointId foot) {
        return std::ranges::find(footLog_, foot) != footLog_.end();
    };
    const int joins = (Known(g.ab) ? 0 : 1) + (Line(g.feet).edge ? 0 : 1);
    return Move{.kind = kPlane,
                .points = {a, b},
                .face = target,
                .along = along,
                .point = g.r,
                .because = ParallelBecause::Foot,
                .cost = (drawn(g.fa) ? 0 : g.costA) + (drawn(g.fb) ? 0 : g.costB) + joins + 1};
}

Search::PlaneGeometry Search::PlaneGeometryOf(PointId a, PointId b, EdgeId along, FaceId target) {
    const FacePlane t = faces_[Place(target)];
    const PointInfo pa = At(a);
    const PointInfo pb = At(b);
    PlaneGeometry g;
    if ((pa.faces & pb.faces) || (pa.faces & Bit(target)) || (pb.faces & Bit(target)))
        return g;
    const Point d = pb.position - pa.position;
    const Point direction = EdgeLine(along).direction;
    if (AreParallel(d, direction) || Across(t.normal, d) == 0 || Across(t.normal, direction) == 0)
        return g;
    const std::optional<int> costA = FootCost(a, along, target);
    const std::optional<int> costB = FootCost(b, along, target);
    if (!costA || !costB)
        return g;
    g.costA = *costA;
    g.costB = *costB;
    const Rational s = (t.offset - Across(t.normal, pa.position)) / Across(t.normal, d);
    g.r = FindOrAddPoint(pa.position + s * d);
    g.fa = FootPoint(a, along, target);
    g.fb = FootPoint(b, along, target);
    // A foot in the section's plane is a point of it on the way, not one to reach so.
    if (At(g.fa).inPlane || At(g.fb).inPlane)
        return g;
    g.feet = JoinLine(g.fa, g.fb);
    g.ab = JoinLine(a, b);
    Grow();
    g.possible = true;
    return g;
}

// The steps at which what the move uses became known, 0 for what was known from the start (a
// meet uses one line).
std::array<int, 2> Search::Uses(const Move& move) const {
    switch (move.kind) {
    case kParallel:
        return {KnownAt(move.points[0]), KnownAt(move.lines[0])};
    case kVertexMeet:
    case kPointMeet:
        return {KnownAt(move.lines[0]), 0};
    default:
        return {KnownAt(move.points[0]), KnownAt(move.points[1])};
    }
}

// The moves found, in the order a teacher writes them: each as soon after what it uses as may
// be, so that a line is followed to the points found on it; else in the search's order.
std::vector<Move> Search::TeachersOrder() {
    const std::vector<Move> path = path_;
    Reset();
    std::vector<std::vector<std::size_t>> uses(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        for (const int stamp : Uses(path[i])) {
            if (stamp > 0)
                uses[i].push_back(static_cast<std::size_t>(stamp - 1));
        }
        Apply(path[i], static_cast<int>(i) + 1);
    }
    path_ = path;
    std::vector<int> placed(path.size(), -1);
    std::vector<Move> order;
    int lastLine = -1;
    const auto meet = [&path](std::size_t m) {
        return path[m].kind == kVertexMeet || path[m].kind == kPointMeet;
    };
    while (order.size() < path.size()) {
        std::size_t best = path.size();
        int bestScore = -2;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (placed[i] >= 0 ||
                std::ranges::any_of(uses[i], [&](std::size_t j) { return placed[j] < 0; }))
                continue;
            int score = -1;
            for (const std::size_t j : uses[i]) {
                score = std::max(score, placed[j]);
                // Every point found on the line drawn last comes first.
                if (meet(i) && static_cast<int>(j) == lastLine)
                    score = static_cast<int>(path.size());
            }
            // The points found on a line right after it.
            const auto rank = [&](std::size_t m) {
                const int kind = path[m].kind;
                return meet(m) ? kind - kVertexMeet - 2 : kind;
            };
            if (score > bestScore || (score == bestScore && rank(i) < rank(best))) {
                best = i;
                bestScore = score;
            }
        }
        placed[best] = static_cast<int>(order.size());
        order.push_back(path[best]);
        if (!meet(best))
            lastLine = static_cast<int>(best);
    }
    return order;
}

// When the move's inputs became known: a move whose inputs were all known before the last
// move could have come before it.
int Search::Stamp(const Move& move) const {
    if (move.kind == kPlane)
        return 1 << 20; // an auxiliary plane is never put off
    const std::array<int, 2> uses = Uses(move);
    return std::max(uses[0], uses[1]);
}

void Search::Apply(const Move& move, int stamp) {
    switch (move.kind) {
    case kFaceJoin:
    case kInsideJoin:
    case kParallel:
        MakeKnown(move.line, stamp);
        break;
    case kVertexMeet:
    case kPointMeet:
        MakeKnown(move.point, stamp);
        break;
    case kPlane: {
        const auto [a, b] = move.points;
        MakeKnown(FindOrAddLine(Position(a), Position(b) - Position(a)), stamp);
        footLog_.push_back(FootPoint(a, move.along, move.face));
        footLog_.push_back(FootPoint(b, move.along, move.face));
        Grow();
        MakeKnown(move.point, stamp);
        break;
    }
    }
    Close(stamp);
}

// Depth-first up to |limit| steps; among independent moves one after another only in their
// order, since either order gives the same figure.
bool Search::Deepen(int index, int steps, int limit, int lastKey) {
    if (Done()) {
        // Among the shortest, the one a teacher writes first; the search looks on a while.
        const std::array<int, 4> score = Score();
        if (best_.empty() || score < bestScore_) {
            best_ = path_;
            bestScore_ = score;
        }
        return score == std::array<int, 4>{} || looked_ > kLookFurther;
    }
    if (!best_.empty() && ++looked_ > kLookFurther)
        return true;
    const int estimate = Estimate();
    if (steps + estimate > limit)
        return false;
    std::vector<Move> moves = Moves(limit - steps - std::max(estimate - 1, 0));
    std::ranges::stable_sort(moves, [](const Move& a, const Move& b) { return a.kind < b.kind; });
    for (const Move& move : moves) {
        if (steps + move.cost + std::max(estimate - 1, 0) > limit)
            continue;
        const int key = move.kind * (1 << 20) + move.Out();
        if (index > 0 && key < lastKey && Stamp(move) < index)
            continue;
        const std::size_t mark = log_.size(), feet = footLog_.size();
        Apply(move, index + 1);
        path_.push_back(move);
        if (Deepen(index + 1, steps + move.cost, limit, key))
            return true;
        path_.pop_back();
        Undo(mark);
        footLog_.resize(feet);
    }
    return false;
}

void Search::EmitFoot(PointId point, EdgeId along, FaceId target, Drawn& drawn) {
    const PointId foot = FootPoint(point, along, target);
    const Point d = EdgeLine(along).direction;
    if (drawn.feet.contains(foot))
        return;
    for (const LineId e : At(point).edges) {
        if (AreParallel(Line(e).direction, d))
            return;
    }
    drawn.feet.insert(foot);
    if (!Named(foot) && !At(foot).footOf)
        Info(foot).footOf = point;
    const LineId ray = FindOrAddLine(Position(point), d);
    Grow();
    if (At(point).faces == 0) {
        // A point off the faces' planes is taken to one along the edge, by its coordinates.
        const LineId edge = edges_[static_cast<std::size_t>(along.index)];
        drawn.steps.emplace_back(ParallelWork{Space{}, point, edge, ray, ParallelBecause::Foot});
        drawn.steps.emplace_back(MeetWork{Space{}, ray, target, foot});
        return;
    }
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if (!(At(point).faces & Bit(FaceAt(f))) || Across(faces_[f].normal, d) != 0 ||
            (parallel_[f] & Bit(target)))
            continue;
        std::optional<LineId> edge, shared;
        for (const LineId e : edges_) {
            if (!(Line(e).faces & Bit(FaceAt(f))))
                continue;
            if (Line(e).faces & Bit(target))
                shared = e;
            else if (!edge && AreParallel(Line(e).direction, d))
                edge = e;
        }
        drawn.steps.emplace_back(
            ParallelWork{FaceAt(f), point, edge.value(), ray, ParallelBecause::Foot});
        drawn.steps.emplace_back(MeetWork{FaceAt(f), ray, shared.value(), foot});
        return;
    }
}

void Search::Emit(const Move& move, Drawn& drawn) {
    switch (move.kind) {
    case kFaceJoin:
    case kInsideJoin: {
        const PlaneRef plane =
            move.kind == kFaceJoin ? PlaneRef{move.face} : PlaneRef{SectionPlane{}};
        drawn.steps.emplace_back(JoinWork{plane, move.points, move.line});
        drawn.lines.insert(move.line);
        return;
    }
    case kParallel:
        drawn.steps.emplace_back(
            ParallelWork{move.face, move.points[0], move.lines[0], move.line, move.because});
        drawn.lines.insert(move.line);
        return;
    case kVertexMeet:
    case kPointMeet:
        drawn.steps.emplace_back(MeetWork{move.face, move.lines[0], move.lines[1], move.point});
        return;
    case kPlane:
        break;
    }
    const auto [a, b] = move.points;
    EmitFoot(a, move.along, move.face, drawn);
    EmitFoot(b, move.along, move.face, drawn);
    const PointId fa = FootPoint(a, move.along, move.face);
    const PointId fb = FootPoint(b, move.along, move.face);
    const AuxiliaryId plane{drawn.planes.size()};
    drawn.planes.push_back({{a, b, fb, fa}});
    const LineId ab = FindOrAddLine(Position(a), Position(b) - Position(a));
    const LineId feet = FindOrAddLine(Position(fa), Position(fb) - Position(fa));
    Grow();
    if (!drawn.lines.contains(ab) && !Line(ab).edge) {
        drawn.steps.emplace_back(JoinWork{plane, {a, b}, ab});
        drawn.lines.insert(ab);
    }
    if (!Line(feet).edge)
        drawn.steps.emplace_back(JoinWork{plane, {fa, fb}, feet});
    drawn.steps.emplace_back(MeetWork{plane, ab, feet, move.point});
}

StepPlane StepPlaneOf(const PlaneRef& plane) {
    if (const auto* face = std::get_if<FaceId>(&plane))
        return {StepPlane::Kind::Face, *face, 0};
    if (const auto* auxiliary = std::get_if<AuxiliaryId>(&plane))
        return {StepPlane::Kind::Auxiliary, {}, auxiliary->index};
    return {std::holds_alternative<SectionPlane>(plane) ? StepPlane::Kind::Section
                                                        : StepPlane::Kind::None,
            {},
            0};
}

std::string Search::PlaneName(const PlaneRef& plane) const {
    if (const auto* face = std::get_if<FaceId>(&plane))
        return solid::FaceName(solid_, *face);
    if (std::holds_alternative<SectionPlane>(plane))
        return sectionPlane_;
    if (std::holds_alternative<Space>(plane))
        return {};
    static const std::array<const char*, 6> greek{"α", "β", "γ", "δ", "ε", "ω"};
    const std::size_t k = std::get<AuxiliaryId>(plane).index;
    return k < greek.size() ? greek[k] : "α" + std::to_string(k);
}

Constructed Search::Result(const std::vector<std::string>& sectionNames) {
    Drawn drawn;
    for (PointInfo& p : points_)
        p.footOf.reset();
    for (const Move& move : TeachersOrder())
        Emit(move, drawn);

    // Names: the section's vertices as every answer names them, a foot after its point, other
    // points P, Q, T, ... (not R beside a line r, nor S beside the area S) and the parallels p,
    // q, r, ... passing over names in use.
    std::set<std::string> used = usedNames_;
    for (std::size_t v = 0; v < vertexCount_; ++v)
        used.insert(OwnName(PointId{static_cast<int>(v)}));
    used.insert(sectionNames.begin(), sectionNames.end());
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
    std::map<PointId, std::string> pointNames;
    std::map<LineId, std::string> lineNames;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (Named(PointId{static_cast<int>(i)}))
            pointNames[PointId{static_cast<int>(i)}] = OwnName(PointId{static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        pointNames[vertices_[i]] = sectionNames[i];
    for (std::size_t e = 0; e < edges_.size(); ++e)
        lineNames[edges_[e]] = solid::EdgeName(solid_, EdgeId{static_cast<int>(e)});
    // The edge a line's name refers to: an edge's line keeps it until a step draws the line
    // and names it anew.
    const auto edgeNamed = [&](LineId line) -> std::optional<EdgeId> {
        const std::optional<EdgeId> edge = Line(line).edge;
        if (edge && lineNames.at(line) == solid::EdgeName(solid_, *edge))
            return edge;
        return std::nullopt;
    };
    std::map<PointId, PointId> feet; // the points named as feet, and whose
    const auto pointName = [&](PointId point) {
        if (!pointNames.contains(point)) {
            const PointInfo& p = At(point);
            if (!p.footOf) {
                pointNames[point] = fresh("PQTUVWXY");
            } else {
                // A point's feet on two face planes are K' and K''.
                feet[point] = *p.footOf;
                std::string foot = pointNames.at(*p.footOf) + "'";
                while (!used.insert(foot).second)
                    foot += "'";
                pointNames[point] = foot;
            }
        }
        return pointNames.at(point);
    };
    const auto named = [&](LineId line, const Point& through) {
        return NamedLine{lineNames.at(line), through, Line(line).direction};
    };

    Constructed result;
    // An auxiliary plane is declared where a step first works in it.
    const auto planeName = [&](const PlaneRef& plane) {
        if (const auto* auxiliary = std::get_if<AuxiliaryId>(&plane);
            auxiliary && auxiliary->index == result.auxiliaryPlanes.size()) {
            AuxiliaryPlane declared{PlaneName(plane), {}};
            const Auxiliary& a = drawn.planes[auxiliary->index];
            for (std::size_t i = 0; i < 4; ++i)
                declared.points[i] = pointName(a.points[i]);
            result.auxiliaryPlanes.push_back(declared);
        }
        return PlaneName(plane);
    };
    for (const Work& work : drawn.steps) {
        if (const auto* w = std::get_if<JoinWork>(&work)) {
            const std::array<std::string, 2> ends{pointName(w->points[0]), pointName(w->points[1])};
            const std::string plane = planeName(w->plane);
            lineNames[w->line] = ends[0] + ends[1];
            result.steps.emplace_back(
                Join{plane, ends, named(w->line, Position(w->points[0])), StepPlaneOf(w->plane)});
        } else if (const auto* w = std::get_if<ParallelWork>(&work)) {
            // A line drawn along an edge is a new line all the same: the pupil learns it is
            // the edge's only from the points found on it.
            const std::string point = pointName(w->point);
            const std::string to = lineNames.at(w->to);
            lineNames[w->line] = fresh("pqrstuvw");
            result.steps.emplace_back(Parallel{planeName(w->plane), point, to,
                                               named(w->line, Position(w->point)), w->because,
                                               StepPlaneOf(w->plane), edgeNamed(w->to)});
        } else {
            const auto& m = std::get<MeetWork>(work);
            const std::string plane = planeName(m.plane);
            const auto* face = std::get_if<FaceId>(&m.with);
            const auto* line = std::get_if<LineId>(&m.with);
            const std::string second = face ? solid::FaceName(solid_, *face) : lineNames.at(*line);
            Meet meet{plane,
                      {lineNames.at(m.line), second},
                      {pointName(m.point), Position(m.point), At(m.point).vertex},
                      IsSectionVertex(m.point),
                      StepPlaneOf(m.plane)};
            if (line)
                meet.onEdge = edgeNamed(*line);
            else
                meet.toFace = *face;
            if (const auto of = feet.find(m.point); of != feet.end())
                meet.footOf = pointNames.at(of->second);
            result.steps.emplace_back(std::move(meet));
        }
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        result.section.push_back(
            {sectionNames[i], Position(vertices_[i]), At(vertices_[i]).vertex});
    return result;
}

// The construction of a computed section of the solid.
Construction Construct(const section::Section& section, const solid::Solid& solid) {
    const section::Problem& problem = section.problem;
    std::array<NamedPoint, 3> given;
    for (std::size_t i = 0; i < given.size(); ++i)
        given[i] = {problem.names[i], problem.points[i]};

    if (!section::HasArea(section))
        return NoPolygonOf(section); // no plane, or one that misses or only touches the solid

    const section::Polygon& polygon = *section::AreaOf(section);
    std::vector<Point> vertices;
    for (const section::SectionVertex& v : polygon.vertices)
        vertices.push_back(v.position);
    const std::vector<std::string> names = section::SectionVertexNames(section);
    if (std::holds_alternative<section::FaceSection>(section.result)) {
        Constructed face;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            face.section.push_back({names[i], vertices[i]});
            for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
                if (solid::SamePoint(solid.vertices[v].position, vertices[i]))
                    face.section.back().vertex = VertexId{static_cast<int>(v)};
            }
        }
        return face;
    }
    Search search(given, solid, vertices);
    if (!search.Run())
        return NotConstructible{
            NoConstructionBecause::NoSteps, Instead::Miss, {}, problem.names, problem.solid};
    return search.Result(names);
}

} // namespace

NotConstructible NoPolygonOf(const section::Section& section) {
    const section::Problem& problem = section.problem;
    NotConstructible none{
        NoConstructionBecause::NoPolygon, Instead::Miss, {}, problem.names, problem.solid};
    if (const auto* plane = std::get_if<section::NoPlane>(&section.result)) {
        none.instead = plane->coincide ? Instead::Coincide : Instead::OnALine;
    } else if (const auto* point = std::get_if<section::TouchPoint>(&section.result)) {
        none.instead = point->wholeCube ? Instead::WholeCube : Instead::Vertex;
        none.where = section::PlaceName(*problem.solid, point->vertex.place);
    } else if (const auto* edge = std::get_if<section::TouchEdge>(&section.result)) {
        none.instead = Instead::Edge;
        none.where = section::PlaceName(*problem.solid, edge->ends[0].place) +
                     section::PlaceName(*problem.solid, edge->ends[1].place);
    }
    return none;
}

Construction BuildConstruction(const section::Section& section) {
    return Construct(section, *section.problem.solid);
}

Construction BuildConstruction(const std::array<NamedPoint, 3>& given, const solid::Solid& solid) {
    section::Problem problem;
    for (std::size_t i = 0; i < given.size(); ++i) {
        problem.points[i] = given[i].position;
        problem.names[i] = given[i].name;
    }
    // The caller's solid, not owned: the problem lives no longer than this call.
    problem.solid = std::shared_ptr<const solid::Solid>(std::shared_ptr<void>(), &solid);
    return Construct(section::ComputeSection(problem), solid);
}

} // namespace plandor::construction
