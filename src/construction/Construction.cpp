#include "construction/Construction.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include "section/Geometry.h"
#include "section/Section.h"

namespace plandor::construction {

namespace {

using section::Rational;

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

// The solid as the search sees it: its vertices, edges and faces, read from its tables, so that
// nothing below depends on its being a cube.
struct FacePlane {
    std::string name;
    Point normal;
    Rational offset; // normal · p for every point p of the plane
    bool Holds(const Point& p) const { return Across(normal, p) == offset; }
};

struct PointInfo {
    Point position;
    std::string name;       // the solid's vertices and the given points
    int vertex = -1;        // the solid's vertex it is
    int footOf = -1;        // a point's foot on a face's plane, named after it
    bool inPlane = false;   // lies in the section's plane
    bool outside = false;   // off the solid
    unsigned faces = 0;     // the face planes holding it
    std::vector<int> edges; // the edges' lines through it
};

struct LineInfo {
    Point through, direction;
    int edge = -1;             // the edge whose line it is
    bool inPlane = false;      // a line of the section's plane
    unsigned faces = 0;        // the face planes holding it
    unsigned along = 0;        // the face planes it is parallel to (or lies in)
    std::vector<int> vertices; // the solid's vertices on it
};

enum class Rule { Join, Parallel, Meet };

// One step as found: its plane (a face's index, the section's plane, an auxiliary plane, or
// none for the line through a point inside the solid), what it uses and what it gives.
struct Work {
    Rule rule;
    int plane;
    std::array<int, 2> in; // join: points; parallel: point, line; meet: lines (or a face's
                           // plane, -1 - its index, for the foot of a point inside)
    int out;               // a line, or for a meet a point
    ParallelBecause because = ParallelBecause::OppositeFaces;
};

constexpr int kSectionPlane = 100;
constexpr int kNoPlane = 101;
constexpr int kAuxiliary = 200; // + the auxiliary plane's index

struct Auxiliary {
    std::array<int, 4> points;
};

// A move of the search: one step, or the steps of an auxiliary plane.
struct Move {
    int kind; // its place in a teacher's order, lower first
    int out;  // what it gives: a line, or a point for meets and auxiliary planes
    std::array<int, 4> in{-1, -1, -1, -1};
    ParallelBecause because = ParallelBecause::OppositeFaces;
    int cost = 1;
};

enum Kind { kFaceJoin, kParallel, kVertexMeet, kPointMeet, kInsideJoin, kPlane };

class Search {
public:
    Search(const std::array<NamedPoint, 3>& given, const Rational& h,
           const std::vector<Point>& section)
        : h_(h) {
        for (const section::Face& face : section::CubeFaces()) {
            const Point a = h * section::CubeVertex(face.vertices[0], 2);
            const Point b = h * section::CubeVertex(face.vertices[1], 2);
            const Point d = h * section::CubeVertex(face.vertices[3], 2);
            const Point n = section::Cross(b - a, d - a);
            faces_.push_back({section::FaceName(face), n, section::Dot(n, a)});
        }
        for (const FacePlane& face : faces_) {
            unsigned parallel = 0;
            for (std::size_t g = 0; g < faces_.size(); ++g) {
                if (AreParallel(face.normal, faces_[g].normal))
                    parallel |= 1U << g;
            }
            parallel_.push_back(parallel);
        }
        normal_ = section::Cross(given[1].position - given[0].position,
                                 given[2].position - given[0].position);
        offset_ = section::Dot(normal_, given[0].position);
        for (int i = 0; i < 8; ++i) {
            const int p = AddPoint(h * section::CubeVertex(i, 2));
            points_[static_cast<std::size_t>(p)].vertex = i;
            points_[static_cast<std::size_t>(p)].name = std::string(1, section::VertexName(i));
        }
        for (const section::Edge& edge : section::CubeEdges()) {
            const Point a = Position(edge.from), b = Position(edge.to);
            const int line = AddLine(a, b - a);
            lines_[static_cast<std::size_t>(line)].edge = static_cast<int>(edges_.size());
            edges_.push_back(line);
        }
        for (std::size_t p = 0; p < points_.size(); ++p)
            Locate(static_cast<int>(p));
        for (const NamedPoint& p : given) {
            const int at = FindPoint(p.position);
            if (at >= 0) {
                given_.push_back(at);
                continue;
            }
            const int id = AddPoint(p.position);
            points_[static_cast<std::size_t>(id)].name = p.name;
            given_.push_back(id);
        }
        for (const NamedPoint& p : given) {
            usedNames_.insert(p.name);
            sectionPlane_ += p.name;
        }
        for (std::size_t i = 0; i < section.size(); ++i) {
            const int v = FindOrAddPoint(section[i]);
            vertices_.push_back(v);
            const Point& next = section[(i + 1) % section.size()];
            sides_.push_back(FindOrAddLine(section[i], next - section[i]));
        }
        // Directions of the edges, each once.
        for (const int e : edges_) {
            const Point& d = Line(e).direction;
            if (std::ranges::none_of(directions_,
                                     [&](int o) { return AreParallel(Line(o).direction, d); }))
                directions_.push_back(e);
        }
    }

    // The shortest construction, found by deepening the bound on its length.
    bool Run() {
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
    // the fewest points outside the cube, then parallels, then lines through the inside.
    std::array<int, 4> Score() const {
        std::array<int, 4> score{};
        for (const Move& move : path_) {
            if (move.kind == kPlane)
                ++score[0];
            if ((move.kind == kPointMeet || move.kind == kPlane) && At(move.out).outside)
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
    const PointInfo& At(int p) const { return points_[static_cast<std::size_t>(p)]; }
    const LineInfo& Line(int l) const { return lines_[static_cast<std::size_t>(l)]; }
    const Point& Position(int p) const { return At(p).position; }

    using Key = std::array<Rational, 3>;
    static Key KeyOf(const Point& p) { return {p.x, p.y, p.z}; }
    int FindPoint(const Point& p) const {
        const auto found = pointIndex_.find(KeyOf(p));
        return found == pointIndex_.end() ? -1 : found->second;
    }
    bool InSectionPlane(const Point& p) const { return section::Dot(normal_, p) == offset_; }
    bool Inside(const Point& p) const { return abs(p.x) <= h_ && abs(p.y) <= h_ && abs(p.z) <= h_; }

    // Never given a reference into the table of points, which it grows.
    int AddPoint(const Point& p) {
        PointInfo info;
        info.position = p;
        info.inPlane = InSectionPlane(p);
        info.outside = !Inside(p);
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (faces_[f].Holds(p))
                info.faces |= 1U << f;
        }
        points_.push_back(info);
        const int id = static_cast<int>(points_.size()) - 1;
        pointIndex_.emplace(KeyOf(p), id);
        Locate(id);
        known_.push_back(-1);
        return id;
    }
    // Puts the point on the edges' lines through it (once the edges are there): an edge's line
    // is where its two faces' planes meet.
    void Locate(int p) {
        PointInfo& info = points_[static_cast<std::size_t>(p)];
        info.edges.clear();
        for (const int e : edges_) {
            if ((info.faces & Line(e).faces) == Line(e).faces)
                info.edges.push_back(e);
        }
    }
    int FindOrAddPoint(const Point& p) {
        const int at = FindPoint(p);
        return at >= 0 ? at : AddPoint(p);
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
    int FindLine(const Point& through, const Point& direction) const {
        const auto found = lineIndex_.find(LineKey(through, direction));
        return found == lineIndex_.end() ? -1 : found->second;
    }
    // Never given a reference into the table of lines, which it grows.
    int AddLine(const Point& through, const Point& direction) {
        LineInfo info{through, direction, -1, false, 0, 0, {}};
        info.inPlane = InSectionPlane(through) && section::Dot(normal_, direction) == 0;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (Across(faces_[f].normal, direction) == 0) {
                info.along |= 1U << f;
                if (faces_[f].Holds(through))
                    info.faces |= 1U << f;
            }
        }
        for (int v = 0; v < 8 && v < static_cast<int>(points_.size()); ++v) {
            // Only the section's lines carry vertices that matter, those of the section's
            // plane; off a face's plane holding the line, the vertex is off the line.
            if (info.inPlane && At(v).inPlane && (info.faces & At(v).faces) == info.faces &&
                section::OnLine(through, direction, Position(v)))
                info.vertices.push_back(v);
        }
        lines_.push_back(info);
        lineKnown_.push_back(-1);
        lineIndex_.emplace(LineKey(through, direction), static_cast<int>(lines_.size()) - 1);
        return static_cast<int>(lines_.size()) - 1;
    }
    int FindOrAddLine(const Point& through, const Point& direction) {
        const int at = FindLine(through, direction);
        return at >= 0 ? at : AddLine(through, direction);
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

    // The line through two points, and through a point along a line, looked up once.
    int JoinLine(int a, int b) {
        return Cached(joins_, std::pair(std::min(a, b), std::max(a, b)), [&] {
            const int line = FindOrAddLine(Position(a), Position(b) - Position(a));
            Grow();
            return line;
        });
    }
    // The face planes the line through two points is parallel to, without drawing it.
    unsigned AlongOf(int a, int b) {
        return Cached(along_, std::pair(std::min(a, b), std::max(a, b)), [&] {
            const Point d = Position(b) - Position(a);
            unsigned along = 0;
            for (std::size_t f = 0; f < faces_.size(); ++f) {
                if (Across(faces_[f].normal, d) == 0)
                    along |= 1U << f;
            }
            return along;
        });
    }
    int ParallelLine(int point, int to) {
        return Cached(parallels_, std::pair(point, to), [&] {
            const Point direction = Line(to).direction; // the table may grow
            const int line = FindOrAddLine(Position(point), direction);
            Grow();
            return line;
        });
    }

    // Where a line of a face's plane crosses an edge's line of that plane; -1 if parallel.
    int MeetOf(int line, int edge) {
        return Cached(meets_, std::pair(line, edge), [&] {
            const LineInfo& a = Line(line);
            const LineInfo& b = Line(edge);
            const Point n = section::Cross(a.direction, b.direction);
            if (section::IsZero(n) || section::Dot(b.through - a.through, n) != 0)
                return -1;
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
        for (const int g : given_)
            MakeKnown(g, 0);
        Close(0);
    }
    bool Known(int p) const { return known_[static_cast<std::size_t>(p)] >= 0; }
    bool LineKnown(int l) const { return lineKnown_[static_cast<std::size_t>(l)] >= 0; }
    void MakeKnown(int p, int depth) {
        if (known_.size() < points_.size())
            known_.resize(points_.size(), -1);
        if (Known(p))
            return;
        known_[static_cast<std::size_t>(p)] = depth;
        log_.push_back(p);
    }
    void MakeLineKnown(int l, int depth) {
        if (lineKnown_.size() < lines_.size())
            lineKnown_.resize(lines_.size(), -1);
        if (LineKnown(l))
            return;
        lineKnown_[static_cast<std::size_t>(l)] = depth;
        log_.push_back(-1 - l);
    }
    void Undo(std::size_t mark) {
        while (log_.size() > mark) {
            const int entry = log_.back();
            log_.pop_back();
            if (entry >= 0)
                known_[static_cast<std::size_t>(entry)] = -1;
            else
                lineKnown_[static_cast<std::size_t>(-1 - entry)] = -1;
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
                if (!LineKnown(static_cast<int>(l)))
                    continue;
                for (const int v : lines_[l].vertices) {
                    if (!Known(v)) {
                        MakeKnown(v, depth);
                        changed = true;
                    }
                }
            }
            for (const int e : edges_) {
                if (LineKnown(e))
                    continue;
                int on = 0;
                for (std::size_t p = 0; p < points_.size(); ++p) {
                    if (Known(static_cast<int>(p)) &&
                        std::ranges::find(points_[p].edges, e) != points_[p].edges.end())
                        ++on;
                }
                if (on >= 2) {
                    MakeLineKnown(e, depth);
                    changed = true;
                }
            }
        }
    }

    // Each step gives at most one line that is no edge's, or one point that is no vertex of
    // the solid: the sides and vertices still unknown bound the steps still needed.
    int Estimate() const {
        int missing = 0;
        for (const int s : sides_)
            missing += Line(s).edge < 0 && !LineKnown(s) ? 1 : 0;
        for (const int v : vertices_)
            missing += At(v).vertex < 0 && !Known(v) ? 1 : 0;
        return missing;
    }
    bool Done() const {
        return std::ranges::all_of(sides_, [this](int s) { return LineKnown(s); }) &&
               std::ranges::all_of(vertices_, [this](int v) { return Known(v); });
    }
    // The section's line known in a face's plane, if any.
    bool HasTrace(std::size_t f) const {
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            if (LineKnown(static_cast<int>(l)) && (lines_[l].faces >> f & 1U))
                return true;
        }
        return false;
    }

    std::vector<Move> Moves(int budget);
    void Apply(const Move& move, int stamp);
    bool Deepen(int index, int steps, int limit, int lastKey);
    int Foot(int point, int direction, std::size_t target, bool build);
    std::optional<Move> PlaneMove(int a, int b, int direction, std::size_t target);
    struct PlaneGeometry;
    PlaneGeometry PlaneGeometryOf(int a, int b, int direction, std::size_t target);
    struct Drawn {
        std::vector<Work> steps;
        std::vector<Auxiliary> planes;
        std::set<int> lines, feet;
    };
    void Emit(const Move& move, Drawn& drawn);
    void EmitFoot(int point, int direction, std::size_t target, Drawn& drawn);
    int Stamp(const Move& move) const;
    std::vector<Move> TeachersOrder();

    Rational h_;
    std::vector<FacePlane> faces_;
    std::vector<unsigned> parallel_; // for each face's plane, those parallel to it
    std::vector<PointInfo> points_;
    std::vector<LineInfo> lines_;
    std::map<Key, int> pointIndex_;
    std::map<std::pair<Key, Key>, int> lineIndex_;
    std::vector<int> edges_, directions_, given_, vertices_, sides_;
    std::map<std::pair<int, int>, int> meets_, joins_, parallels_;
    std::map<std::pair<int, int>, unsigned> along_;
    // An auxiliary plane's points and lines, for two points, a direction and a face's plane.
    struct PlaneGeometry {
        bool possible = false;
        int r = -1, fa = -1, fb = -1, ab = -1, feet = -1;
        int costA = 0, costB = 0; // the feet's steps unless drawn already
    };
    std::map<std::array<int, 4>, PlaneGeometry> planeGeometry_;
    std::map<std::array<int, 3>, int> feet_;
    std::vector<int> known_, lineKnown_, log_;
    std::vector<int> footLog_; // the feet drawn so far
    std::vector<Move> path_;
    std::set<std::string> usedNames_;
    std::string sectionPlane_; // named by the given points, "KLM"
    bool alongEdges_ = false;  // lines along the edges the section's plane is parallel to
    Point normal_;
    Rational offset_;
};

std::vector<Move> Search::Moves(int budget) {
    std::vector<Move> moves;
    std::vector<int> known; // the section's points known, earliest first
    for (std::size_t p = 0; p < points_.size(); ++p) {
        if (Known(static_cast<int>(p)))
            known.push_back(static_cast<int>(p));
    }
    std::ranges::stable_sort(known, [this](int a, int b) {
        return known_[static_cast<std::size_t>(a)] < known_[static_cast<std::size_t>(b)];
    });
    std::vector<int> lines;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        if (LineKnown(static_cast<int>(l)))
            lines.push_back(static_cast<int>(l));
    }
    std::ranges::stable_sort(lines, [this](int a, int b) {
        return lineKnown_[static_cast<std::size_t>(a)] < lineKnown_[static_cast<std::size_t>(b)];
    });
    std::vector<bool> traced(faces_.size());
    for (std::size_t f = 0; f < faces_.size(); ++f)
        traced[f] = HasTrace(f);

    // A face's plane without the section's line: joined through two known points, else drawn
    // parallel to a known line of the section's plane parallel to it.
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if (traced[f])
            continue;
        std::vector<int> in;
        for (const int p : known) {
            if (At(p).faces >> f & 1U)
                in.push_back(p);
        }
        if (in.size() >= 2) {
            const int line = JoinLine(in[0], in[1]);
            moves.push_back({kFaceJoin, line, {in[0], in[1], static_cast<int>(f), -1}});
            continue;
        }
        if (in.empty())
            continue;
        std::optional<Move> best;
        for (const int l : lines) {
            const LineInfo& line = Line(l);
            if ((line.faces >> f & 1U) || !(line.along >> f & 1U))
                continue;
            const bool opposite = (line.faces & parallel_[f]) != 0;
            const ParallelBecause because =
                opposite ? ParallelBecause::OppositeFaces : ParallelBecause::LineParallel;
            if (best && (best->because == ParallelBecause::OppositeFaces || !opposite))
                continue;
            best = Move{kParallel, -1, {in[0], l, static_cast<int>(f), -1}, because};
        }
        for (const int e : edges_) {
            if (best || !alongEdges_ || !(Line(e).faces >> f & 1U) ||
                Across(normal_, Line(e).direction) != 0)
                continue;
            best = Move{
                kParallel, -1, {in[0], e, static_cast<int>(f), -1}, ParallelBecause::PlaneParallel};
        }
        if (best) {
            best->out = ParallelLine(in[0], best->in[1]);
            moves.push_back(*best);
        }
    }
    // Where a line of the section's plane in a face's plane crosses an edge's line there.
    std::set<int> met;
    for (const int l : lines) {
        const LineInfo line = Line(l);
        if (line.edge >= 0)
            continue;
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            if (!(line.faces >> f & 1U))
                continue;
            for (const int e : edges_) {
                if (!(Line(e).faces >> f & 1U))
                    continue;
                const int x = MeetOf(l, e);
                Grow();
                if (x < 0 || Known(x) || !met.insert(x).second)
                    continue;
                const bool vertex = std::ranges::find(vertices_, x) != vertices_.end();
                moves.push_back(
                    {vertex ? kVertexMeet : kPointMeet, x, {l, e, static_cast<int>(f), -1}});
            }
        }
    }
    // A line through the inside, parallel to a face's plane still without the section's line.
    for (std::size_t i = 0; i < known.size(); ++i) {
        for (std::size_t j = i + 1; j < known.size(); ++j) {
            const int a = known[i], b = known[j];
            if (At(a).faces & At(b).faces)
                continue;
            const unsigned along = AlongOf(a, b);
            bool useful = false;
            for (std::size_t f = 0; f < faces_.size(); ++f)
                useful = useful || (!traced[f] && (along >> f & 1U));
            if (!useful)
                continue;
            const int line = JoinLine(a, b);
            if (!LineKnown(line) &&
                std::ranges::none_of(moves, [line](const Move& m) { return m.out == line; }))
                moves.push_back({kInsideJoin, line, {a, b, -1, -1}});
        }
    }
    // An auxiliary plane along an edge's direction, onto a face's plane without the section's
    // line.
    std::map<int, Move> planes;
    for (std::size_t i = 0; i < known.size() && budget > 0; ++i) {
        for (std::size_t j = i + 1; j < known.size(); ++j) {
            for (const int d : directions_) {
                for (std::size_t t = 0; t < faces_.size(); ++t) {
                    if (traced[t] || ((At(known[i]).faces | At(known[j]).faces) >> t & 1U) ||
                        (At(known[i]).faces & At(known[j]).faces))
                        continue;
                    const std::optional<Move> move = PlaneMove(known[i], known[j], d, t);
                    if (!move || move->cost > budget)
                        continue;
                    const auto old = planes.find(move->out);
                    if (old == planes.end() || old->second.cost > move->cost)
                        planes[move->out] = *move;
                }
            }
        }
    }
    for (const auto& [point, move] : planes)
        moves.push_back(move);
    Grow();
    return moves;
}

// The foot of |point| on the target face's plane along the edge |direction|: -1 when it cannot
// be drawn, else the steps it takes (none when the point's edge leads there).
// With |build| the foot's point is returned instead.
int Search::Foot(int point, int direction, std::size_t target, bool build) {
    const FacePlane& t = faces_[target];
    const Point d = Line(direction).direction;
    const Point p = Position(point);
    const Rational s = (t.offset - Across(t.normal, p)) / Across(t.normal, d);
    const auto key = std::array{point, direction, static_cast<int>(target)};
    int foot = -1;
    if (const auto found = feet_.find(key); found != feet_.end()) {
        foot = found->second;
    } else {
        foot = FindOrAddPoint(p + s * d);
        feet_[key] = foot;
        Grow();
    }
    if (build)
        return foot;
    for (const int e : At(point).edges) {
        if (AreParallel(Line(e).direction, d))
            return 0; // the edge's end
    }
    if (At(point).faces == 0)
        return At(point).name.empty() ? -1 : 2;
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if ((At(point).faces >> f & 1U) && Across(faces_[f].normal, d) == 0 &&
            !AreParallel(faces_[f].normal, t.normal))
            return 2;
    }
    return -1;
}

std::optional<Move> Search::PlaneMove(int a, int b, int direction, std::size_t target) {
    const auto key = std::array{a, b, direction, static_cast<int>(target)};
    auto found = planeGeometry_.find(key);
    if (found == planeGeometry_.end())
        found = planeGeometry_.emplace(key, PlaneGeometryOf(a, b, direction, target)).first;
    const PlaneGeometry& g = found->second;
    if (!g.possible || Known(g.r))
        return std::nullopt;
    const auto drawn = [this](int foot) {
        return std::ranges::find(footLog_, foot) != footLog_.end();
    };
    const int joins = (LineKnown(g.ab) ? 0 : 1) + (Line(g.feet).edge >= 0 ? 0 : 1);
    return Move{kPlane,
                g.r,
                {a, b, direction, static_cast<int>(target)},
                ParallelBecause::Foot,
                (drawn(g.fa) ? 0 : g.costA) + (drawn(g.fb) ? 0 : g.costB) + joins + 1};
}

Search::PlaneGeometry Search::PlaneGeometryOf(int a, int b, int direction, std::size_t target) {
    const FacePlane t = faces_[target];
    const PointInfo pa = At(a);
    const PointInfo pb = At(b);
    PlaneGeometry g;
    if ((pa.faces & pb.faces) || (pa.faces >> target & 1U) || (pb.faces >> target & 1U))
        return g;
    const Point d = pb.position - pa.position;
    const Point along = Line(direction).direction;
    if (AreParallel(d, along) || Across(t.normal, d) == 0 || Across(t.normal, along) == 0)
        return g;
    g.costA = Foot(a, direction, target, false);
    g.costB = Foot(b, direction, target, false);
    if (g.costA < 0 || g.costB < 0)
        return g;
    const Rational s = (t.offset - Across(t.normal, pa.position)) / Across(t.normal, d);
    g.r = FindOrAddPoint(pa.position + s * d);
    g.fa = Foot(a, direction, target, true);
    g.fb = Foot(b, direction, target, true);
    // A foot in the section's plane is a point of it on the way, not one to reach so.
    if (At(g.fa).inPlane || At(g.fb).inPlane)
        return g;
    g.feet = JoinLine(g.fa, g.fb);
    g.ab = JoinLine(a, b);
    Grow();
    g.possible = true;
    return g;
}

// The moves found, in the order a teacher writes them: each as soon after what it uses as may
// be, so that a line is followed to the points found on it; else in the search's order.
std::vector<Move> Search::TeachersOrder() {
    const std::vector<Move> path = path_;
    Reset();
    std::vector<std::vector<std::size_t>> uses(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Move& move = path[i];
        std::vector<int> stamps;
        switch (move.kind) {
        case kParallel:
            stamps = {known_[static_cast<std::size_t>(move.in[0])],
                      lineKnown_[static_cast<std::size_t>(move.in[1])]};
            break;
        case kVertexMeet:
        case kPointMeet:
            stamps = {lineKnown_[static_cast<std::size_t>(move.in[0])]};
            break;
        default:
            stamps = {known_[static_cast<std::size_t>(move.in[0])],
                      known_[static_cast<std::size_t>(move.in[1])]};
            break;
        }
        for (const int stamp : stamps) {
            if (stamp > 0)
                uses[i].push_back(static_cast<std::size_t>(stamp - 1));
        }
        Apply(move, static_cast<int>(i) + 1);
    }
    path_ = path;
    std::vector<int> placed(path.size(), -1);
    std::vector<Move> order;
    int lastLine = -1;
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
                const bool meet = path[i].kind == kVertexMeet || path[i].kind == kPointMeet;
                if (meet && static_cast<int>(j) == lastLine)
                    score = static_cast<int>(path.size());
            }
            // The points found on a line right after it.
            const auto rank = [&path](std::size_t m) {
                const int kind = path[m].kind;
                return kind == kVertexMeet || kind == kPointMeet ? kind - kVertexMeet - 2 : kind;
            };
            if (score > bestScore || (score == bestScore && rank(i) < rank(best))) {
                best = i;
                bestScore = score;
            }
        }
        placed[best] = static_cast<int>(order.size());
        order.push_back(path[best]);
        if (path[best].kind != kVertexMeet && path[best].kind != kPointMeet)
            lastLine = static_cast<int>(best);
    }
    return order;
}

// When the move's inputs became known: a move whose inputs were all known before the last
// move could have come before it.
int Search::Stamp(const Move& move) const {
    const auto point = [this](int p) { return known_[static_cast<std::size_t>(p)]; };
    const auto line = [this](int l) { return lineKnown_[static_cast<std::size_t>(l)]; };
    switch (move.kind) {
    case kFaceJoin:
    case kInsideJoin:
        return std::max(point(move.in[0]), point(move.in[1]));
    case kParallel:
        return std::max(point(move.in[0]), line(move.in[1]));
    case kVertexMeet:
    case kPointMeet:
        return line(move.in[0]);
    default:
        return 1 << 20; // an auxiliary plane is never put off
    }
}

void Search::Apply(const Move& move, int stamp) {
    switch (move.kind) {
    case kFaceJoin:
    case kInsideJoin:
    case kParallel:
        MakeLineKnown(move.out, stamp);
        break;
    case kVertexMeet:
    case kPointMeet:
        MakeKnown(move.out, stamp);
        break;
    default: {
        const int a = move.in[0], b = move.in[1];
        const auto target = static_cast<std::size_t>(move.in[3]);
        MakeLineKnown(FindOrAddLine(Position(a), Position(b) - Position(a)), stamp);
        footLog_.push_back(Foot(a, move.in[2], target, true));
        footLog_.push_back(Foot(b, move.in[2], target, true));
        Grow();
        MakeKnown(move.out, stamp);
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
        const int key = move.kind * (1 << 20) + move.out;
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

void Search::EmitFoot(int point, int direction, std::size_t target, Drawn& drawn) {
    const int foot = Foot(point, direction, target, true);
    const Point d = Line(direction).direction;
    if (drawn.feet.contains(foot))
        return;
    for (const int e : At(point).edges) {
        if (AreParallel(Line(e).direction, d))
            return;
    }
    drawn.feet.insert(foot);
    if (At(foot).name.empty() && At(foot).footOf < 0)
        points_[static_cast<std::size_t>(foot)].footOf = point;
    const int ray = FindOrAddLine(Position(point), d);
    Grow();
    if (At(point).faces == 0) {
        // A point off the faces' planes is taken to one along the edge, by its coordinates.
        drawn.steps.push_back(
            {Rule::Parallel, kNoPlane, {point, direction}, ray, ParallelBecause::Foot});
        drawn.steps.push_back({Rule::Meet, kNoPlane, {ray, -1 - static_cast<int>(target)}, foot});
        return;
    }
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if (!(At(point).faces >> f & 1U) || Across(faces_[f].normal, d) != 0 ||
            AreParallel(faces_[f].normal, faces_[target].normal))
            continue;
        int along = -1, shared = -1;
        for (const int e : edges_) {
            if (!(Line(e).faces >> f & 1U))
                continue;
            if (Line(e).faces >> target & 1U)
                shared = e;
            else if (along < 0 && AreParallel(Line(e).direction, d))
                along = e;
        }
        drawn.steps.push_back(
            {Rule::Parallel, static_cast<int>(f), {point, along}, ray, ParallelBecause::Foot});
        drawn.steps.push_back({Rule::Meet, static_cast<int>(f), {ray, shared}, foot});
        return;
    }
}

void Search::Emit(const Move& move, Drawn& drawn) {
    switch (move.kind) {
    case kFaceJoin:
    case kInsideJoin:
        drawn.steps.push_back({Rule::Join,
                               move.kind == kFaceJoin ? move.in[2] : kSectionPlane,
                               {move.in[0], move.in[1]},
                               move.out});
        drawn.lines.insert(move.out);
        return;
    case kParallel:
        drawn.steps.push_back(
            {Rule::Parallel, move.in[2], {move.in[0], move.in[1]}, move.out, move.because});
        drawn.lines.insert(move.out);
        return;
    case kVertexMeet:
    case kPointMeet:
        drawn.steps.push_back({Rule::Meet, move.in[2], {move.in[0], move.in[1]}, move.out});
        return;
    default:
        break;
    }
    const int a = move.in[0], b = move.in[1], direction = move.in[2];
    const auto target = static_cast<std::size_t>(move.in[3]);
    EmitFoot(a, direction, target, drawn);
    EmitFoot(b, direction, target, drawn);
    const int fa = Foot(a, direction, target, true), fb = Foot(b, direction, target, true);
    const int plane = kAuxiliary + static_cast<int>(drawn.planes.size());
    drawn.planes.push_back({{a, b, fb, fa}});
    const int ab = FindOrAddLine(Position(a), Position(b) - Position(a));
    const int feet = FindOrAddLine(Position(fa), Position(fb) - Position(fa));
    Grow();
    if (!drawn.lines.contains(ab) && Line(ab).edge < 0) {
        drawn.steps.push_back({Rule::Join, plane, {a, b}, ab});
        drawn.lines.insert(ab);
    }
    if (Line(feet).edge < 0)
        drawn.steps.push_back({Rule::Join, plane, {fa, fb}, feet});
    drawn.steps.push_back({Rule::Meet, plane, {ab, feet}, move.out});
}

Constructed Search::Result(const std::vector<std::string>& sectionNames) {
    Drawn drawn;
    for (PointInfo& p : points_)
        p.footOf = -1;
    for (const Move& move : TeachersOrder())
        Emit(move, drawn);

    // Names: the section's vertices as every answer names them, a foot after its point, other
    // points P, Q, T, ... (not R beside a line r, nor S beside the area S) and the parallels p,
    // q, r, ... passing over names in use.
    std::set<std::string> used = usedNames_;
    for (int i = 0; i < 8; ++i)
        used.insert(At(i).name);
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
    std::map<int, std::string> pointNames, lineNames;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!points_[i].name.empty())
            pointNames[static_cast<int>(i)] = points_[i].name;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        pointNames[vertices_[i]] = sectionNames[i];
    for (const section::Edge& edge : section::CubeEdges())
        lineNames[edges_[static_cast<std::size_t>(&edge - section::CubeEdges().data())]] =
            section::EdgeName(edge);
    const auto pointName = [&](int point) {
        if (!pointNames.contains(point)) {
            const PointInfo& p = At(point);
            if (p.footOf < 0) {
                pointNames[point] = fresh("PQTUVWXY");
            } else {
                // A point's feet on two face planes are K' and K''.
                std::string foot = pointNames.at(p.footOf) + "'";
                while (!used.insert(foot).second)
                    foot += "'";
                pointNames[point] = foot;
            }
        }
        return pointNames.at(point);
    };
    const auto named = [&](int line, const Point& through) {
        return NamedLine{lineNames.at(line), through, Line(line).direction};
    };

    Constructed result;
    std::map<int, std::string> planeNames;
    const auto planeName = [&](int plane) -> std::string {
        if (plane < kSectionPlane)
            return faces_[static_cast<std::size_t>(plane)].name;
        if (plane == kSectionPlane)
            return sectionPlane_;
        if (plane == kNoPlane)
            return {};
        if (!planeNames.contains(plane)) {
            static const std::array<const char*, 6> greek{"α", "β", "γ", "δ", "ε", "ω"};
            const std::size_t k = planeNames.size();
            planeNames[plane] = k < greek.size() ? greek[k] : "α" + std::to_string(k);
            AuxiliaryPlane aux{planeNames[plane], {}};
            const Auxiliary& a = drawn.planes[static_cast<std::size_t>(plane - kAuxiliary)];
            for (std::size_t i = 0; i < 4; ++i)
                aux.points[i] = pointName(a.points[i]);
            result.auxiliaryPlanes.push_back(aux);
        }
        return planeNames.at(plane);
    };
    for (const Work& w : drawn.steps) {
        switch (w.rule) {
        case Rule::Join: {
            const std::array<std::string, 2> ends{pointName(w.in[0]), pointName(w.in[1])};
            const std::string plane = planeName(w.plane);
            lineNames[w.out] = ends[0] + ends[1];
            result.steps.emplace_back(Join{plane, ends, named(w.out, Position(w.in[0]))});
            break;
        }
        case Rule::Parallel: {
            // A line drawn along an edge is a new line all the same: the pupil learns it is
            // the edge's only from the points found on it.
            const std::string point = pointName(w.in[0]);
            const std::string to = lineNames.at(w.in[1]);
            lineNames[w.out] = fresh("pqrstuvw");
            result.steps.emplace_back(Parallel{planeName(w.plane), point, to,
                                               named(w.out, Position(w.in[0])), w.because});
            break;
        }
        case Rule::Meet: {
            const std::string plane = planeName(w.plane);
            const std::string second = w.in[1] < 0
                                           ? faces_[static_cast<std::size_t>(-1 - w.in[1])].name
                                           : lineNames.at(w.in[1]);
            const bool vertex = std::ranges::find(vertices_, w.out) != vertices_.end();
            result.steps.emplace_back(Meet{plane,
                                           {lineNames.at(w.in[0]), second},
                                           {pointName(w.out), Position(w.out)},
                                           vertex});
            break;
        }
        }
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        result.section.push_back({sectionNames[i], Position(vertices_[i])});
    return result;
}

} // namespace

Construction BuildConstruction(const section::Section& section) {
    const section::Problem& problem = section.problem;
    std::array<NamedPoint, 3> given;
    for (std::size_t i = 0; i < given.size(); ++i)
        given[i] = {problem.names[i], problem.points[i]};

    // The search's bounds and rules are the cube's so far.
    if (problem.solid->kind != solid::SolidKind::Cube)
        return NotConstructible{NoConstructionBecause::CubeOnly, {}, problem.names, problem.solid};
    if (!section::HasArea(section)) {
        // No plane, or one that misses or only touches the cube: the reason says which.
        NotConstructible none{NoConstructionBecause::NoPolygon, {}, problem.names};
        std::visit(
            [&none](const auto& kind) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(kind)>, section::Polygon> &&
                              !std::is_same_v<std::decay_t<decltype(kind)>, section::FaceSection>)
                    none.section = kind;
            },
            section.result);
        return none;
    }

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
    Search search(given, problem.solid->size[0] / 2, vertices);
    if (!search.Run())
        return NotConstructible{NoConstructionBecause::NoSteps, {}, problem.names};
    return search.Result(names);
}

Construction BuildConstruction(const std::array<NamedPoint, 3>& given, std::int32_t cubeSize) {
    section::Problem problem;
    for (std::size_t i = 0; i < given.size(); ++i) {
        problem.points[i] = given[i].position;
        problem.names[i] = given[i].name;
    }
    section::SetCube(problem, cubeSize);
    return BuildConstruction(section::ComputeSection(problem));
}

} // namespace plandor::construction
