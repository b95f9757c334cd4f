#include "taskset/TaskSet.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "construction/Construction.h"
#include "section/Section.h"
#include "task/ReadPlace.h"
#include "task/Sentence.h"
#include "taskset/Symmetry.h"

namespace plandor::taskset {

namespace {

using section::Point;

// Where a textbook puts its points, as the task reader takes them: the vertices, and on every
// edge its midpoint and the small ratios; from the advanced level on also points on an edge's
// line beyond a vertex and points of the faces.
std::vector<std::string> Places(Level level) {
    std::vector<std::string> places;
    places.reserve(8 + 12 * 11 + 6 * 9);
    for (int v = 0; v < 8; ++v)
        places.emplace_back(1, section::VertexName(v));
    for (const section::Edge& edge : section::CubeEdges()) {
        const std::string name = section::EdgeName(edge);
        places.push_back(name);
        for (const char* ratio : {":1:2", ":2:1", ":1:3", ":3:1", ":2:3", ":3:2"})
            places.push_back(name + ratio);
        if (level == Level::Advanced) {
            for (const char* beyond : {"@3/2", "@-1/2", "@2", "@-1"})
                places.push_back(name + beyond);
        }
    }
    if (level == Level::Advanced) {
        for (const section::Face& face : section::CubeFaces()) {
            const std::string name = section::FaceName(face);
            places.push_back(name);
            for (const char* at : {"@1/4;1/4", "@1/4;3/4", "@3/4;1/4", "@3/4;3/4", "@1/2;1/4",
                                   "@1/4;1/2", "@3/4;1/2", "@1/2;3/4"})
                places.push_back(name + at);
        }
    }
    return places;
}

// Two points on one edge's line make that edge a side of the triangle: no task for a test.
bool OnOneEdgeLine(const Point& p, const Point& q, const section::Rational& h) {
    int shared = 0;
    for (const auto& [a, b] : {std::pair{&p.x, &q.x}, {&p.y, &q.y}, {&p.z, &q.z}})
        shared += (*a == *b && abs(*a) == h) ? 1 : 0;
    return shared >= 2;
}

// How many of a set's tasks each level has: all of the one asked for, or the levels mixed as
// evenly as the count allows, easiest first.
std::map<Level, int> Slots(const SetRequest& request) {
    if (request.level)
        return {{*request.level, request.tasks}};
    std::map<Level, int> slots;
    for (int i = 0; i < 3; ++i) {
        const int count = request.tasks / 3 + (i < request.tasks % 3 ? 1 : 0);
        if (count > 0)
            slots[static_cast<Level>(i + 1)] = count;
    }
    return slots;
}

// The points a level's tasks are drawn from, read once: each place, where it lies, and its
// images under the cube's symmetries, which make a task's key without any arithmetic.
struct Pool {
    std::vector<task::Place> places;
    std::vector<section::Point> positions;
    std::vector<std::array<std::string, 48>> images;
};

Pool PoolOf(Level level, std::int32_t cubeSize) {
    Pool pool;
    for (const std::string& code : Places(level)) {
        const task::Reading<task::Place> place = task::ReadPlace(code);
        const section::Point position = task::PositionOf(*place.Value(), cubeSize);
        std::array<std::string, 48> images;
        for (std::size_t s = 0; s < images.size(); ++s) {
            const section::Point q = Apply(CubeSymmetries()[s], position);
            images[s] =
                exact::ToString(q.x) + "," + exact::ToString(q.y) + "," + exact::ToString(q.z);
        }
        pool.places.push_back(*place.Value());
        pool.positions.push_back(position);
        pool.images.push_back(std::move(images));
    }
    return pool;
}

std::string Shortage(Level level, std::size_t found, std::size_t needed) {
    const char* verb = found == 1 ? "našla" : found >= 2 && found <= 4 ? "našli" : "našlo";
    return "Na úrovni " + std::to_string(static_cast<int>(level)) + " sa " + verb + " len " +
           task::CountedNoun(found, "rôzna úloha", "rôzne úlohy", "rôznych úloh") +
           ", sada ich potrebuje " + std::to_string(needed) +
           ". Zmenšite počet úloh alebo skupín, alebo zvoľte inú úroveň.";
}

// Draws tasks of one level until there are enough different ones to choose shapes from, or a
// bounded number of tries is spent.
class Drawer {
public:
    Drawer(const SetRequest& request, std::mt19937_64& random)
        : request_(request), random_(random), h_(section::HalfEdge(request.cubeSize)) {}

    // Tasks of the level by their number of section vertices, in the order drawn, none the same
    // as another's up to the cube's symmetries, nor as any drawn before for another level.
    std::map<std::size_t, std::vector<SetTask>> Draw(Level level, std::size_t needed,
                                                     std::size_t& count) {
        const Pool pool = PoolOf(level, request_.cubeSize);
        std::set<std::string> tried;
        std::map<std::size_t, std::vector<SetTask>> found;
        count = 0;
        // Half as many again to choose shapes from; every try past those is bounded too.
        const std::size_t enough = needed + needed / 2 + 30;
        const std::size_t tries = 20 * needed + 2000;
        for (std::size_t n = 0; n < tries && count < enough; ++n) {
            std::array<std::size_t, 3> pick{};
            for (std::size_t& p : pick)
                p = static_cast<std::size_t>(random_() % pool.places.size());
            if (auto task = TaskAt(pool, pick, level, tried)) {
                found[task->answer.vertices.size()].push_back(std::move(*task));
                ++count;
            }
        }
        return found;
    }

private:
    // The least of the three points' images under one symmetry, sorted, over all symmetries.
    static std::string KeyOf(const Pool& pool, const std::array<std::size_t, 3>& pick) {
        std::string least;
        for (std::size_t s = 0; s < 48; ++s) {
            std::array<const std::string*, 3> images{};
            for (std::size_t i = 0; i < 3; ++i)
                images[i] = &pool.images[pick[i]][s];
            std::ranges::sort(images, [](const auto* a, const auto* b) { return *a < *b; });
            std::string key = *images[0] + ";" + *images[1] + ";" + *images[2];
            if (least.empty() || key < least)
                least = std::move(key);
        }
        return least;
    }

    std::optional<SetTask> TaskAt(const Pool& pool, const std::array<std::size_t, 3>& pick,
                                  Level level, std::set<std::string>& tried) {
        const auto& p = pool.positions;
        const auto vertex = [&](std::size_t i) {
            return std::holds_alternative<task::AtVertex>(pool.places[pick[i]]) ? 1 : 0;
        };
        if (pick[0] == pick[1] || pick[1] == pick[2] || pick[0] == pick[2] ||
            vertex(0) + vertex(1) + vertex(2) > 1 || OnOneEdgeLine(p[pick[0]], p[pick[1]], h_) ||
            OnOneEdgeLine(p[pick[1]], p[pick[2]], h_) || OnOneEdgeLine(p[pick[0]], p[pick[2]], h_))
            return std::nullopt;
        // A task like one tried before is not worked out again; one like a task of the set is
        // no new task.
        std::string key = KeyOf(pool, pick);
        if (used_.contains(key) || !tried.insert(key).second)
            return std::nullopt;
        std::vector<task::GivenPoint> points;
        for (std::size_t i = 0; i < 3; ++i)
            points.push_back({std::string(1, static_cast<char>('K' + i)), pool.places[pick[i]]});
        const std::array<task::GivenPoint, 3> given{points[0], points[1], points[2]};
        section::Problem problem;
        problem.cubeSize = request_.cubeSize;
        problem.edgeName = request_.edgeName;
        task::SetGivenPoints(problem, given);
        section::Section section = section::ComputeSection(problem);
        if (section::KindOf(section) != section::SectionKind::Polygon)
            return std::nullopt;
        construction::Construction built = construction::BuildConstruction(section);
        if (LevelOf(built) != level)
            return std::nullopt;
        used_.insert(std::move(key));
        SetTask task{given, level, answer::MakeAnswer(section)};
        task.answer.construction = std::move(built);
        return task;
    }

    const SetRequest& request_;
    std::mt19937_64& random_;
    std::set<std::string> used_;
    section::Rational h_;
};

} // namespace

std::string GroupLetter(std::size_t group) {
    return std::string(1, static_cast<char>('A' + group));
}

std::variant<TaskSet, SetShortage> MakeTaskSet(const SetRequest& request) {
    TaskSet set{request,
                std::vector<std::vector<SetTask>>(static_cast<std::size_t>(request.groups))};
    // The engine's sequence is the same everywhere; only numbers taken modulo the pool's size
    // are drawn from it, never through a distribution, whose algorithm varies.
    std::mt19937_64 random(request.seed);
    Drawer drawer(request, random);
    const std::size_t groups = set.groups.size();
    for (const auto& [level, slots] : Slots(request)) {
        std::size_t count = 0;
        auto found = drawer.Draw(level, static_cast<std::size_t>(slots) * groups, count);
        // Tasks are taken from the front of their shape's list; `next` counts them there.
        std::map<std::size_t, std::size_t> next;
        const auto left = [&](std::size_t corners) {
            return found[corners].size() - next[corners];
        };
        const auto take = [&](std::size_t corners, std::size_t group) {
            set.groups[group].push_back(std::move(found[corners][next[corners]++]));
        };
        // Each slot takes a shape in turn, one that still has a task for every group.
        std::size_t turn = 0;
        for (int slot = 0; slot < slots; ++slot) {
            std::vector<std::size_t> shapes;
            for (const auto& shape : found) {
                if (left(shape.first) >= groups)
                    shapes.push_back(shape.first);
            }
            if (!shapes.empty()) {
                const std::size_t corners = shapes[turn++ % shapes.size()];
                for (std::size_t g = 0; g < groups; ++g)
                    take(corners, g);
                continue;
            }
            // No one shape is left for every group: the groups' tasks at this place differ in
            // shape, the most plentiful first.
            for (std::size_t g = 0; g < groups; ++g) {
                std::size_t most = 0;
                for (const auto& shape : found) {
                    if (left(shape.first) > 0 && (most == 0 || left(shape.first) > left(most)))
                        most = shape.first;
                }
                if (most == 0)
                    return SetShortage{
                        Shortage(level, count, static_cast<std::size_t>(slots) * groups)};
                take(most, g);
            }
        }
    }
    return set;
}

} // namespace plandor::taskset
