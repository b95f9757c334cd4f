#include "taskset/TaskSet.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "construction/Construction.h"
#include "section/Section.h"
#include "task/ReadPlace.h"
#include "taskset/Symmetry.h"
#include "words/Words.h"

namespace plandor::taskset {

namespace {

using section::Point;

// Where a textbook puts its points, as the task reader takes them: the solid's vertices, and on
// every edge its midpoint and the small ratios; from the advanced level on also points on an
// edge's line beyond a vertex and points of the faces.
std::vector<std::string> Places(const solid::Solid& solid, Level level) {
    std::vector<std::string> places;
    for (const solid::Vertex& vertex : solid.vertices)
        places.emplace_back(1, vertex.label);
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const std::string name = solid::EdgeName(solid, solid::EdgeId{static_cast<int>(e)});
        places.push_back(name);
        for (const char* ratio : {":1:2", ":2:1", ":1:3", ":3:1", ":2:3", ":3:2"})
            places.push_back(name + ratio);
        if (level == Level::Advanced) {
            for (const char* beyond : {"@3/2", "@-1/2", "@2", "@-1"})
                places.push_back(name + beyond);
        }
    }
    if (level == Level::Advanced) {
        for (std::size_t f = 0; f < solid.faces.size(); ++f) {
            const std::string name = solid::FaceName(solid, solid::FaceId{static_cast<int>(f)});
            places.push_back(name);
            for (const char* at : {"@1/4;1/4", "@1/4;3/4", "@3/4;1/4", "@3/4;3/4", "@1/2;1/4",
                                   "@1/4;1/2", "@3/4;1/2", "@1/2;3/4"})
                places.push_back(name + at);
        }
    }
    return places;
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

// A task up to the solid's symmetries: of its three points' images under one symmetry, by the
// images' numbers in ascending order, the least over all symmetries.
using TaskKey = std::array<std::size_t, 3>;

// Numbers for points, the same for the same point, so that a task's key is compared without
// any arithmetic or text.
class PointNumbers {
public:
    std::size_t Of(const Point& point) {
        return numbers_.try_emplace(point, numbers_.size()).first->second;
    }

private:
    std::map<Point, std::size_t, PointLess> numbers_;
};

// The points a level's tasks are drawn from, read once: each place, the edges on whose lines it
// lies, and the numbers of its images under the solid's symmetries.
struct Pool {
    std::vector<task::Place> places;
    std::vector<std::vector<std::size_t>> edgeLines;
    std::vector<std::vector<std::size_t>> images;
};

Pool PoolOf(const solid::Solid& solid, Level level, PointNumbers& numbers) {
    Pool pool;
    for (const std::string& code : Places(solid, level)) {
        const task::Reading<task::Place> place = task::ReadPlace(code);
        const Point position = task::PositionOf(*place.Value(), solid);
        std::vector<std::size_t> lines;
        for (std::size_t e = 0; e < solid.edges.size(); ++e) {
            const Point& from = solid::Position(solid, solid.edges[e].from);
            if (solid::OnLine(from, solid::Position(solid, solid.edges[e].to) - from, position))
                lines.push_back(e);
        }
        std::vector<std::size_t> images;
        images.reserve(solid.symmetries.size());
        for (const solid::Symmetry& symmetry : solid.symmetries)
            images.push_back(numbers.Of(solid::Apply(symmetry, position)));
        pool.places.push_back(*place.Value());
        pool.edgeLines.push_back(std::move(lines));
        pool.images.push_back(std::move(images));
    }
    return pool;
}

// Two points on one edge's line make that edge a side of the triangle: no task for a test.
bool OnOneEdgeLine(const Pool& pool, std::size_t p, std::size_t q) {
    return std::ranges::any_of(pool.edgeLines[p], [&](std::size_t e) {
        return std::ranges::find(pool.edgeLines[q], e) != pool.edgeLines[q].end();
    });
}

// A task drawn, with what places it in a set: its named shape, its construction's step count
// and its section up to the solid's symmetries.
struct Candidate {
    SetTask task;
    section::Shape shape;
    std::size_t steps = 0;
    std::string section;
    bool taken = false;
};

// The tasks of one level drawn so far, in the order drawn, and the tasks tried for it.
struct LevelPool {
    Pool places;
    std::set<TaskKey> tried;
    std::vector<Candidate> candidates;
    std::size_t tries = 0;
};

// Draws the tasks a pupil can draw, none the same as another's up to the solid's symmetries,
// nor as any drawn before for another level.
class Drawer {
public:
    Drawer(const SetRequest& request, std::shared_ptr<const solid::Solid> solid,
           std::mt19937_64& random)
        : request_(request), solid_(std::move(solid)), random_(random) {}

    Pool PoolFor(Level level) { return PoolOf(*solid_, level, numbers_); }

    // Draws on until the pool holds `count` tasks or its bounded tries are spent; gives whether
    // any tries are left.
    bool Draw(Level level, LevelPool& pool, std::size_t count, std::size_t tries) {
        for (; pool.tries < tries && pool.candidates.size() < count; ++pool.tries) {
            std::array<std::size_t, 3> pick{};
            for (std::size_t& p : pick)
                p = static_cast<std::size_t>(random_() % pool.places.places.size());
            if (auto candidate = CandidateAt(pool, pick, level))
                pool.candidates.push_back(std::move(*candidate));
        }
        return pool.tries < tries;
    }

private:
    static TaskKey KeyOf(const Pool& pool, const std::array<std::size_t, 3>& pick) {
        TaskKey least{};
        for (std::size_t s = 0; s < pool.images[pick[0]].size(); ++s) {
            TaskKey key{pool.images[pick[0]][s], pool.images[pick[1]][s], pool.images[pick[2]][s]};
            std::ranges::sort(key);
            if (s == 0 || key < least)
                least = key;
        }
        return least;
    }

    std::optional<Candidate> CandidateAt(LevelPool& levelPool,
                                         const std::array<std::size_t, 3>& pick, Level level) {
        const Pool& pool = levelPool.places;
        const auto vertex = [&](std::size_t i) {
            return std::holds_alternative<task::AtVertex>(pool.places[pick[i]]) ? 1 : 0;
        };
        if (pick[0] == pick[1] || pick[1] == pick[2] || pick[0] == pick[2] ||
            vertex(0) + vertex(1) + vertex(2) > 1 || OnOneEdgeLine(pool, pick[0], pick[1]) ||
            OnOneEdgeLine(pool, pick[1], pick[2]) || OnOneEdgeLine(pool, pick[0], pick[2]))
            return std::nullopt;
        // A task like one tried before is not worked out again; one like a task of the set is
        // no new task.
        const TaskKey key = KeyOf(pool, pick);
        if (used_.contains(key) || !levelPool.tried.insert(key).second)
            return std::nullopt;
        std::vector<task::GivenPoint> points;
        for (std::size_t i = 0; i < 3; ++i)
            points.push_back({std::string(1, static_cast<char>('K' + i)), pool.places[pick[i]]});
        const std::array<task::GivenPoint, 3> given{points[0], points[1], points[2]};
        section::Problem problem;
        problem.solid = solid_;
        problem.edgeName = request_.edgeName;
        problem.origin = request_.origin;
        task::SetGivenPoints(problem, given);
        section::Section section = section::ComputeSection(problem);
        const auto* polygon = std::get_if<section::Polygon>(&section.result);
        if (polygon == nullptr || NearACorner(section))
            return std::nullopt;
        construction::Construction built = construction::BuildConstruction(section);
        const auto* steps = std::get_if<construction::Constructed>(&built);
        if (LevelOf(built) != level ||
            (request_.project != nullptr &&
             FlattestMeeting(*solid_, *steps, request_.project) < kLeastMeetingDegrees))
            return std::nullopt;
        used_.insert(key);
        std::vector<section::Point> corners;
        for (const section::SectionVertex& v : polygon->vertices)
            corners.push_back(v.position);
        Candidate candidate{{given, level, answer::MakeAnswer(section)},
                            polygon->shape,
                            steps->steps.size(),
                            SymmetryKey(*solid_, corners)};
        candidate.task.answer.construction = std::move(built);
        return candidate;
    }

    const SetRequest& request_;
    std::shared_ptr<const solid::Solid> solid_;
    std::mt19937_64& random_;
    PointNumbers numbers_;
    std::set<TaskKey> used_;
};

// One task for each group at a place, all of one shape, their step counts within kStepSpread,
// none with a section its group has had; the candidates' indices, or nothing.
std::optional<std::vector<std::size_t>>
PlaceOf(const std::vector<Candidate>& candidates, const section::Shape& shape,
        const std::vector<std::set<std::string>>& sections) {
    std::set<std::size_t> counts;
    for (const Candidate& c : candidates) {
        if (!c.taken && c.shape == shape)
            counts.insert(c.steps);
    }
    for (const std::size_t least : counts) {
        std::vector<std::size_t> chosen;
        for (std::size_t g = 0; g < sections.size(); ++g) {
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const Candidate& c = candidates[i];
                if (!c.taken && c.shape == shape && c.steps >= least &&
                    c.steps <= least + kStepSpread && !sections[g].contains(c.section) &&
                    std::ranges::find(chosen, i) == chosen.end()) {
                    chosen.push_back(i);
                    break;
                }
            }
            if (chosen.size() == g)
                break;
        }
        if (chosen.size() == sections.size())
            return chosen;
    }
    return std::nullopt;
}

// The level's places of the set from the pool, each taking a shape in turn; gives how many
// places it filled, all of them when it returns `slots`.
int Fill(std::vector<Candidate>& candidates, int slots, std::vector<std::vector<SetTask>>& groups) {
    std::vector<section::Shape> shapes; // in the order first drawn, for a turn each
    for (const Candidate& c : candidates) {
        if (std::ranges::find(shapes, c.shape) == shapes.end())
            shapes.push_back(c.shape);
    }
    std::vector<std::set<std::string>> sections(groups.size());
    std::vector<std::vector<std::size_t>> places;
    std::size_t turn = 0;
    for (int slot = 0; slot < slots; ++slot) {
        std::optional<std::vector<std::size_t>> place;
        for (std::size_t k = 0; k < shapes.size() && !place; ++k) {
            place = PlaceOf(candidates, shapes[(turn + k) % shapes.size()], sections);
            if (place)
                turn += k + 1;
        }
        if (!place) {
            for (Candidate& c : candidates)
                c.taken = false;
            return slot;
        }
        for (std::size_t g = 0; g < groups.size(); ++g) {
            candidates[(*place)[g]].taken = true;
            sections[g].insert(candidates[(*place)[g]].section);
        }
        places.push_back(std::move(*place));
    }
    for (const std::vector<std::size_t>& place : places) {
        for (std::size_t g = 0; g < groups.size(); ++g)
            groups[g].push_back(std::move(candidates[place[g]].task));
    }
    return slots;
}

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
    Drawer drawer(request, request.solid, random);
    const std::size_t groups = set.groups.size();
    for (const auto& [level, slots] : Slots(request)) {
        const std::size_t needed = static_cast<std::size_t>(slots) * groups;
        LevelPool pool{drawer.PoolFor(level), {}, {}, 0};
        // Half as many again to choose shapes from, more while the places cannot be filled;
        // every try past those is bounded too.
        const std::size_t tries = 40 * needed + 4000;
        std::size_t count = needed + needed / 2 + 10;
        for (;;) {
            const bool triesLeft = drawer.Draw(level, pool, count, tries);
            const int filled = Fill(pool.candidates, slots, set.groups);
            if (filled == slots)
                break;
            if (!triesLeft)
                return SetShortage{words::Slovak().SetShortage(
                    static_cast<int>(level), static_cast<std::size_t>(filled) * groups, needed)};
            count += needed;
        }
    }
    return set;
}

} // namespace plandor::taskset
