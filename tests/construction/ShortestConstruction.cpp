#include "construction/ShortestConstruction.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "construction/TestVectors.h"
#include "section/Section.h"

namespace plandor::construction::test {

namespace {

using namespace vectors;

// The box as the tests write it.
struct Box {
    std::array<Vec, 8> vertices;
    std::vector<Line> edges;
    std::vector<Plane> faces;
    std::vector<Vec> directions; // the edges' directions, each once
};

Box MakeBox(const Vec& half) {
    Box box;
    for (std::size_t i = 0; i < 8; ++i)
        box.vertices[i] = BoxVertex(half, static_cast<char>('A' + i));
    const auto at = [&box](char name) {
        return box.vertices[static_cast<std::size_t>(name - 'A')];
    };
    for (const char* edge :
         {"AB", "BC", "CD", "AD", "EF", "FG", "GH", "EH", "AE", "BF", "CG", "DH"}) {
        const Line line{at(edge[0]), Minus(at(edge[1]), at(edge[0]))};
        box.edges.push_back(line);
        if (std::ranges::none_of(box.directions,
                                 [&](const Vec& d) { return Zero(CrossOf(d, line.direction)); }))
            box.directions.push_back(line.direction);
    }
    for (const char* face : {"ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "ADHE"}) {
        const Vec a = at(face[0]);
        box.faces.push_back({CrossOf(Minus(at(face[1]), a), Minus(at(face[3]), a)), a});
    }
    return box;
}

std::string Key(const Vec& v) {
    return Text(v);
}

// A line written the same whatever its points: its direction scaled to a leading 1 and its
// point where that coordinate is 0.
std::string Key(const Line& l) {
    const std::size_t lead = l.direction[0] != 0 ? 0 : l.direction[1] != 0 ? 1 : 2;
    Vec d = l.direction;
    for (Rational& c : d)
        c /= l.direction[lead];
    Vec p = l.through;
    const Rational t = p[lead];
    for (std::size_t i = 0; i < 3; ++i)
        p[i] -= t * d[i];
    return Text(d) + Text(p);
}

struct State {
    std::map<std::string, Vec> points; // of the section's plane, known
    std::map<std::string, Line> lines; // of the section's plane, known
    std::map<std::string, Vec> feet;   // drawn
    int cost = 0;
};

class Exhaustive {
public:
    explicit Exhaustive(const section::Problem& problem)
        : box_(MakeBox(HalfLengths(problem))), given_(problem.points) {
        const section::Section section = section::ComputeSection(problem);
        for (const section::SectionVertex& v : section::VerticesOf(section))
            vertices_.push_back(FromPoint(v.position));
        const Vec g0 = FromPoint(problem.points[0]);
        plane_ = {CrossOf(Minus(FromPoint(problem.points[1]), g0),
                          Minus(FromPoint(problem.points[2]), g0)),
                  g0};
        for (const section::Point& p : problem.points)
            start_.points[Key(FromPoint(p))] = FromPoint(p);
        Close(start_);
    }

    std::optional<int> Shortest(int bound) {
        for (int budget = 0; budget <= bound; ++budget) {
            tried_.clear();
            if (Reach(start_, budget))
                return budget;
        }
        return std::nullopt;
    }

private:
    bool InFace(const Vec& p, std::size_t f) const { return InPlane(p, box_.faces[f]); }
    bool IsVertex(const Vec& p) const {
        return std::ranges::find(box_.vertices, p) != box_.vertices.end();
    }

    // What is seen without a step: the box's vertices on a known line, and an edge with two
    // known points.
    void Close(State& s) const {
        for (bool changed = true; changed;) {
            changed = false;
            for (const auto& [key, line] : s.lines) {
                for (const Vec& v : box_.vertices) {
                    if (OnLine(v, line) && s.points.emplace(Key(v), v).second)
                        changed = true;
                }
            }
            for (const Line& edge : box_.edges) {
                int on = 0;
                for (const auto& [key, p] : s.points)
                    on += OnLine(p, edge) ? 1 : 0;
                if (on >= 2 && s.lines.emplace(Key(edge), edge).second)
                    changed = true;
            }
        }
    }

    bool Known(const State& s, const Line& l) const { return s.lines.contains(Key(l)); }

    bool Done(const State& s) const {
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const Vec& a = vertices_[i];
            const Vec& b = vertices_[(i + 1) % vertices_.size()];
            if (!s.points.contains(Key(a)) || !Known(s, {a, Minus(b, a)}))
                return false;
        }
        return true;
    }

    // Each step gives one line that is no edge's or one point that is no vertex of the box.
    int StillNeeded(const State& s) const {
        int needed = 0;
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const Vec& a = vertices_[i];
            const Vec& b = vertices_[(i + 1) % vertices_.size()];
            const Line side{a, Minus(b, a)};
            const bool edge =
                std::ranges::any_of(box_.edges, [&](const Line& e) { return SameLine(e, side); });
            needed += !edge && !Known(s, side) ? 1 : 0;
            needed += !IsVertex(a) && !s.points.contains(Key(a)) ? 1 : 0;
        }
        return needed;
    }

    std::vector<State> Next(const State& s) const {
        std::vector<State> next;
        const auto withLine = [&](const Line& l, int cost) {
            if (Known(s, l))
                return;
            State t = s;
            t.lines[Key(l)] = l;
            t.cost = cost;
            Close(t);
            next.push_back(std::move(t));
        };
        // Joins.
        for (auto a = s.points.begin(); a != s.points.end(); ++a) {
            for (auto b = std::next(a); b != s.points.end(); ++b)
                withLine({a->second, Minus(b->second, a->second)}, 1);
        }
        // Parallels to a known line parallel to a face's plane, through a known point of it.
        for (const Plane& face : box_.faces) {
            for (const auto& [pk, p] : s.points) {
                if (!InPlane(p, face))
                    continue;
                for (const auto& [lk, l] : s.lines) {
                    if (DotOf(face.normal, l.direction) == 0 && !LineInPlane(l, face))
                        withLine({p, l.direction}, 1);
                }
            }
        }
        // Meets of a known line in a face's plane with an edge's line there.
        for (const auto& [lk, l] : s.lines) {
            for (const Plane& face : box_.faces) {
                if (!LineInPlane(l, face))
                    continue;
                for (const Line& e : box_.edges) {
                    const Vec n = CrossOf(l.direction, e.direction);
                    if (!LineInPlane(e, face) || Zero(n))
                        continue;
                    const Vec w = Minus(e.through, l.through);
                    const Rational t = DotOf(CrossOf(w, e.direction), n) / DotOf(n, n);
                    const Vec x = Along(l, t);
                    if (s.points.contains(Key(x)))
                        continue;
                    State u = s;
                    u.points[Key(x)] = x;
                    u.cost = 1;
                    Close(u);
                    next.push_back(std::move(u));
                }
            }
        }
        // Auxiliary planes.
        for (auto a = s.points.begin(); a != s.points.end(); ++a) {
            for (auto b = std::next(a); b != s.points.end(); ++b) {
                for (const Vec& d : box_.directions) {
                    for (const Plane& target : box_.faces) {
                        if (auto u = Auxiliary(s, a->second, b->second, d, target))
                            next.push_back(std::move(*u));
                    }
                }
            }
        }
        return next;
    }

    static Vec Along(const Line& l, const Rational& t) {
        return {l.through[0] + t * l.direction[0], l.through[1] + t * l.direction[1],
                l.through[2] + t * l.direction[2]};
    }

    // The steps the foot of |p| on |target| along |d| takes, or -1 when no step finds it.
    int FootCost(const State& s, const Vec& p, const Vec& foot, const Vec& d,
                 const Plane& target) const {
        if (s.feet.contains(Key(foot)))
            return 0;
        for (const Line& e : box_.edges) {
            if (OnLine(p, e) && Zero(CrossOf(e.direction, d)))
                return 0;
        }
        bool inAFace = false;
        for (const Plane& face : box_.faces) {
            if (!InPlane(p, face))
                continue;
            inAFace = true;
            if (DotOf(face.normal, d) == 0 && !Zero(CrossOf(face.normal, target.normal)))
                return 2;
        }
        const bool given =
            std::ranges::any_of(given_, [&](const section::Point& g) { return FromPoint(g) == p; });
        return !inAFace && given ? 2 : -1;
    }

    std::optional<State> Auxiliary(const State& s, const Vec& a, const Vec& b, const Vec& d,
                                   const Plane& target) const {
        for (const Plane& face : box_.faces) {
            if (InPlane(a, face) && InPlane(b, face))
                return std::nullopt; // a join does it
        }
        const Vec ab = Minus(b, a);
        const Rational across = DotOf(target.normal, ab);
        const Rational along = DotOf(target.normal, d);
        if (InPlane(a, target) || InPlane(b, target) || across == 0 || along == 0 ||
            Zero(CrossOf(ab, d)))
            return std::nullopt;
        const auto footOf = [&](const Vec& p) {
            return Along({p, d}, DotOf(target.normal, Minus(target.through, p)) / along);
        };
        const Vec fa = footOf(a), fb = footOf(b);
        if (InPlane(fa, plane_) || InPlane(fb, plane_))
            return std::nullopt;
        const int ca = FootCost(s, a, fa, d, target), cb = FootCost(s, b, fb, d, target);
        const Vec r = Along({a, ab}, DotOf(target.normal, Minus(target.through, a)) / across);
        if (ca < 0 || cb < 0 || s.points.contains(Key(r)))
            return std::nullopt;
        const Line feet{fa, Minus(fb, fa)};
        const bool feetOnEdge =
            std::ranges::any_of(box_.edges, [&](const Line& e) { return SameLine(e, feet); });
        State u = s;
        u.cost = ca + cb + (Known(s, {a, ab}) ? 0 : 1) + (feetOnEdge ? 0 : 1) + 1;
        u.lines[Key(Line{a, ab})] = {a, ab};
        u.feet[Key(fa)] = fa;
        u.feet[Key(fb)] = fb;
        u.points[Key(r)] = r;
        Close(u);
        return u;
    }

    std::string StateKey(const State& s) const {
        std::string key;
        for (const auto& [k, p] : s.points)
            key += k;
        key += "|";
        for (const auto& [k, l] : s.lines)
            key += k;
        key += "|";
        for (const auto& [k, f] : s.feet)
            key += k;
        return key;
    }

    bool Reach(const State& s, int budget) {
        if (Done(s))
            return true;
        if (StillNeeded(s) > budget)
            return false;
        const std::string key = StateKey(s);
        if (const auto seen = tried_.find(key); seen != tried_.end() && seen->second >= budget)
            return false;
        tried_[key] = budget;
        for (const State& t : Next(s)) {
            if (t.cost <= budget && Reach(t, budget - t.cost))
                return true;
        }
        return false;
    }

    Box box_;
    std::array<section::Point, 3> given_;
    std::vector<Vec> vertices_;
    Plane plane_;
    State start_;
    std::map<std::string, int> tried_; // the budget a state was tried with in vain
};

} // namespace

std::optional<int> ShortestConstruction(const section::Problem& problem, int bound) {
    return Exhaustive(problem).Shortest(bound);
}

} // namespace plandor::construction::test
