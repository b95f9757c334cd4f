#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "construction/Construction.h"
#include "figuremodel/SetDocument.h"
#include "section/Section.h"
#include "solid/Box.h"
#include "task/GivenPoint.h"
#include "taskset/AxisMaps.h"
#include "taskset/TaskSet.h"

namespace {

using namespace plandor;
using taskset::Level;
using taskset::SetRequest;
using taskset::SetTask;
using taskset::TaskSet;

// ADD_FAILURE does not end the test, so the shortage's reason is logged first; std::get then
// throws std::bad_variant_access, since there is no set to return, and the calling test stops
// there.
TaskSet Made(const SetRequest& request) {
    auto made = taskset::MakeTaskSet(request);
    if (const auto* shortage = std::get_if<taskset::SetShortage>(&made))
        ADD_FAILURE() << shortage->reason;
    return std::get<TaskSet>(std::move(made));
}

// What a task is, worked out again from its textbook places alone.
struct Recomputed {
    std::array<section::Point, 3> points;
    section::Section section;
    construction::Construction built;
    std::optional<Level> level;
};

Recomputed Recompute(const SetTask& task, const std::shared_ptr<const solid::Solid>& solid) {
    section::Problem problem;
    problem.solid = solid;
    for (std::size_t i = 0; i < 3; ++i) {
        problem.points[i] = task::PositionOf(task.given[i].place, *problem.solid);
        problem.names[i] = task.given[i].name;
    }
    section::Section section = section::ComputeSection(problem);
    construction::Construction built = construction::BuildConstruction(section);
    const auto level = taskset::LevelOf(built);
    return {problem.points, std::move(section), std::move(built), level};
}

// A teacher's test for a class: thirty places in four groups, made once for the checks that
// share it where they run in one process, every task worked out again once for them. The
// sanitizers make every task some ten times slower; ten places still hold every kind of shape,
// and the plain build makes all thirty.
#ifdef PLANDOR_SANITIZE
constexpr std::size_t kPlaces = 10;
#else
constexpr std::size_t kPlaces = 30;
#endif

// A class test's solid and level, with the solid's symmetries written out by hand.
struct ClassCase {
    const char* solid;
    Level level;
};

std::shared_ptr<const solid::Solid> SolidOf(const ClassCase& c) {
    if (std::string(c.solid) == "Cube")
        return section::SharedCube(6);
    return std::make_shared<const solid::Solid>(solid::Cuboid(6, 4, 3));
}

std::vector<taskset::AxisMap> MapsOf(const ClassCase& c) {
    return std::string(c.solid) == "Cube" ? taskset::CubeMaps() : taskset::CuboidMaps();
}

struct ClassSet {
    TaskSet set;
    std::vector<std::vector<Recomputed>> again; // by group and place
};

const ClassSet& ClassTest(const ClassCase& c) {
    static std::map<std::pair<std::string, Level>, ClassSet> made;
    const std::pair<std::string, Level> key{c.solid, c.level};
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    SetRequest request;
    request.tasks = kPlaces;
    request.groups = 4;
    request.level = c.level;
    request.seed = 35;
    request.solid = SolidOf(c);
    request.project = figure::SetProjection;
    ClassSet test{Made(request), {}};
    for (const auto& group : test.set.groups) {
        test.again.emplace_back();
        for (const SetTask& task : group)
            test.again.back().push_back(Recompute(task, request.solid));
    }
    return made.emplace(key, std::move(test)).first->second;
}

class LevelSetTest : public testing::TestWithParam<ClassCase> {};

// Every task of that level by its own construction, a polygon, no two of the whole set alike
// up to the solid's symmetries, and more than one shape.
TEST_P(LevelSetTest, DifferentTasksOfTheLevel) {
    const ClassSet& test = ClassTest(GetParam());
    const std::vector<taskset::AxisMap> maps = MapsOf(GetParam());
    std::set<std::vector<std::string>> keys;
    std::set<std::size_t> shapes;
    for (std::size_t g = 0; g < test.set.groups.size(); ++g) {
        for (std::size_t i = 0; i < test.again[g].size(); ++i) {
            const Recomputed& again = test.again[g][i];
            EXPECT_EQ(again.level, GetParam().level);
            EXPECT_EQ(section::KindOf(again.section), section::SectionKind::Polygon);
            EXPECT_TRUE(keys.insert(taskset::CanonicalForm(maps, again.points)).second)
                << "a task twice: " << test.set.groups[g][i].answer.message;
            shapes.insert(section::VerticesOf(again.section).size());
        }
    }
    EXPECT_GE(shapes.size(), 2U);
}

// The squared distance of two points.
section::Rational Squared(const section::Point& p, const section::Point& q) {
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
}

// Every vertex of the section at a corner, or a sixth of its edge from both its ends or more.
TEST_P(LevelSetTest, NoVertexBesideACorner) {
    const ClassSet& test = ClassTest(GetParam());
    const solid::Solid& box = *test.set.request.solid;
    for (std::size_t g = 0; g < test.set.groups.size(); ++g) {
        for (std::size_t i = 0; i < test.again[g].size(); ++i) {
            for (const auto& vertex : section::VerticesOf(test.again[g][i].section)) {
                for (const solid::Edge& edge : box.edges) {
                    const section::Point& a = solid::Position(box, edge.from);
                    const section::Point& b = solid::Position(box, edge.to);
                    const section::Rational length = Squared(a, b);
                    const section::Rational toA = Squared(vertex.position, a);
                    const section::Rational toB = Squared(vertex.position, b);
                    // Inside the edge: on its line, nearer each end than the other end is.
                    const bool inside =
                        solid::OnLine(a, b - a, vertex.position) && toA < length && toB < length;
                    EXPECT_TRUE(!inside || (toA == 0 || toB == 0) ||
                                (36 * toA >= length && 36 * toB >= length))
                        << test.set.groups[g][i].answer.message << " "
                        << section::PlaceName(box, vertex.place);
                }
            }
        }
    }
}

// Task i of every group: the same named shape and level, step counts at most two apart, and
// lines that meet at angles a pupil can draw.
TEST_P(LevelSetTest, GroupsAreEqualPlaceByPlace) {
    const ClassSet& test = ClassTest(GetParam());
    ASSERT_EQ(test.set.groups.size(), 4U);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        std::vector<section::Shape> shapes;
        std::set<std::size_t> steps;
        for (const auto& group : test.again) {
            ASSERT_EQ(group.size(), kPlaces);
            const Recomputed& task = group[i];
            EXPECT_EQ(task.level, GetParam().level);
            const section::Shape shape = std::get<section::Polygon>(task.section.result).shape;
            if (std::ranges::find(shapes, shape) == shapes.end())
                shapes.push_back(shape);
            const auto& constructed = std::get<construction::Constructed>(task.built);
            steps.insert(constructed.steps.size());
            EXPECT_GE(taskset::FlattestMeeting(*test.set.request.solid, constructed,
                                               figure::SetProjection),
                      taskset::kLeastMeetingDegrees);
        }
        EXPECT_EQ(shapes.size(), 1U) << "place " << i + 1;
        EXPECT_LE(*steps.rbegin() - *steps.begin(), 2U) << "place " << i + 1;
    }
}

// The section's vertices.
std::vector<section::Point> Corners(const section::Section& section) {
    std::vector<section::Point> corners;
    for (const auto& vertex : section::VerticesOf(section))
        corners.push_back(vertex.position);
    return corners;
}

// No two tasks of a group have sections that a symmetry of the solid takes one onto the other.
TEST_P(LevelSetTest, NoSectionTwiceInAGroup) {
    const ClassSet& test = ClassTest(GetParam());
    const std::vector<taskset::AxisMap> maps = MapsOf(GetParam());
    for (std::size_t g = 0; g < test.set.groups.size(); ++g) {
        std::vector<std::vector<std::string>> forms;
        for (const Recomputed& again : test.again[g])
            forms.push_back(taskset::CanonicalForm(maps, Corners(again.section)));
        for (std::size_t a = 0; a < forms.size(); ++a) {
            for (std::size_t b = a + 1; b < forms.size(); ++b)
                EXPECT_NE(forms[a], forms[b]) << test.set.groups[g][a].answer.message << " / "
                                              << test.set.groups[g][b].answer.message;
        }
    }
}

// Under the sanitizers the cuboid's sets run at the level that reaches every rule, auxiliary
// planes and all: its other levels take the cube's paths on other numbers, which the plain build
// checks, and two more sets there cost CI minutes on two cores.
const ClassCase kClassCases[] = {
    {"Cube", Level::Basic},      {"Cube", Level::Auxiliary},   {"Cube", Level::Advanced},
#ifndef PLANDOR_SANITIZE
    {"Cuboid", Level::Basic},    {"Cuboid", Level::Auxiliary},
#endif
    {"Cuboid", Level::Advanced},
};

INSTANTIATE_TEST_SUITE_P(Levels, LevelSetTest, testing::ValuesIn(kClassCases),
                         [](const auto& info) {
                             return std::string(info.param.solid) + "Level" +
                                    std::to_string(static_cast<int>(info.param.level));
                         });

// Without a level the set goes from the easiest to the hardest, each level a third of it.
TEST(TaskSetTest, MixedLevelsEasiestFirst) {
    SetRequest request;
    request.tasks = 7;
    request.seed = 5;
    const TaskSet set = Made(request);
    std::vector<int> levels;
    for (const SetTask& task : set.groups[0])
        levels.push_back(static_cast<int>(*Recompute(task, request.solid).level));
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 1, 2, 2, 3, 3}));
}

// Groups: the same levels and shapes place by place, no task twice across them.
TEST(TaskSetTest, GroupsMatchPlaceByPlaceAndShareNoTask) {
    SetRequest request;
    request.tasks = 9;
    request.groups = 4;
    request.seed = 77;
    const TaskSet set = Made(request);
    ASSERT_EQ(set.groups.size(), 4U);
    std::set<std::vector<std::string>> keys;
    for (std::size_t i = 0; i < 9; ++i) {
        const Recomputed first = Recompute(set.groups[0][i], request.solid);
        for (const auto& group : set.groups) {
            ASSERT_EQ(group.size(), 9U);
            const Recomputed task = Recompute(group[i], request.solid);
            EXPECT_EQ(task.level, first.level);
            EXPECT_EQ(section::VerticesOf(task.section).size(),
                      section::VerticesOf(first.section).size());
            EXPECT_TRUE(
                keys.insert(taskset::CanonicalForm(taskset::CubeMaps(), task.points)).second);
        }
    }
}

// Writes a set as one string: the place codes of each task's points, then a bar. Tasks and points
// appear in their order in the set, so two sets with the same tasks in another order give
// different strings.
std::string Codes(const TaskSet& set) {
    std::string codes;
    for (const auto& group : set.groups) {
        for (const SetTask& task : group) {
            for (const task::GivenPoint& point : task.given)
                codes += task::PlaceCode(point.place) + " ";
            codes += "| ";
        }
    }
    return codes;
}

TEST(TaskSetTest, TheSeedMakesTheSameSetAgain) {
    SetRequest request;
    request.tasks = 12;
    request.groups = 2;
    request.seed = 4242;
    const std::string first = Codes(Made(request));
    EXPECT_EQ(Codes(Made(request)), first);
    // The neighbouring seed must already lead to another set; everything else in the request stays
    // the same.
    request.seed = 4243;
    EXPECT_NE(Codes(Made(request)), first);
}

// More tasks than a level has: a bounded search that says so, rather than a set with repeats.
TEST(TaskSetTest, TooManyTasksForALevelSaysHowManyThereAre) {
    SetRequest request;
    // The total needed is tasks per group times groups, the 1200 in the expected message, so a
    // change of either constant changes that text too.
    request.tasks = taskset::kMaxTasks;
    request.groups = taskset::kMaxGroups;
    request.level = Level::Auxiliary;
    request.seed = 1;
    const auto made = taskset::MakeTaskSet(request);
    ASSERT_TRUE(std::holds_alternative<taskset::SetShortage>(made));
    // The number found is left open as [0-9]+, while the rest must match to the letter;
    // MatchesRegex compares the whole string, which is why the full stops are escaped.
    EXPECT_THAT(std::get<taskset::SetShortage>(made).reason,
                testing::MatchesRegex("Na úrovni 2 sa našlo len [0-9]+ rôznych úloh, sada ich "
                                      "potrebuje 1200\\. Zmenšite počet úloh alebo skupín, alebo "
                                      "zvoľte inú úroveň\\."));
}

} // namespace
