#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "construction/Construction.h"
#include "figuremodel/SetDocument.h"
#include "section/Section.h"
#include "taskset/Symmetry.h"
#include "taskset/TaskSet.h"

namespace {

using namespace plandor;
using taskset::Level;
using taskset::SetRequest;
using taskset::SetTask;
using taskset::TaskSet;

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
    std::optional<Level> level;
};

Recomputed Recompute(const SetTask& task, std::int32_t cubeSize) {
    section::Problem problem;
    problem.solid = section::SharedCube(cubeSize);
    for (std::size_t i = 0; i < 3; ++i) {
        problem.points[i] = task::PositionOf(task.given[i].place, *problem.solid);
        problem.names[i] = task.given[i].name;
    }
    section::Section section = section::ComputeSection(problem);
    const auto level = taskset::LevelOf(construction::BuildConstruction(section));
    return {problem.points, std::move(section), level};
}

class LevelSetTest : public testing::TestWithParam<Level> {};

// Thirty tasks of each level: every one of that level by its own construction, a polygon, no
// two alike up to the cube's symmetries, and more than one shape.
TEST_P(LevelSetTest, ThirtyDifferentTasksOfTheLevel) {
    SetRequest request;
    request.tasks = 30;
    request.level = GetParam();
    request.seed = 20261216;
    request.cubeSize = 12;
    const TaskSet set = Made(request);
    ASSERT_EQ(set.groups.size(), 1U);
    ASSERT_EQ(set.groups[0].size(), 30U);
    std::set<std::string> keys;
    std::set<std::size_t> shapes;
    for (const SetTask& task : set.groups[0]) {
        const Recomputed again = Recompute(task, request.cubeSize);
        EXPECT_EQ(again.level, GetParam());
        EXPECT_EQ(section::KindOf(again.section), section::SectionKind::Polygon);
        EXPECT_TRUE(keys.insert(taskset::SymmetryKey(again.points)).second)
            << "a task twice: " << task.answer.message;
        shapes.insert(section::VerticesOf(again.section).size());
    }
    EXPECT_GE(shapes.size(), 2U);
}

// A teacher's test for a class: thirty places in four groups, made once for the checks that
// share it where they run in one process. The sanitizers make every task some ten times
// slower; ten places still hold every kind of shape, and the plain build makes all thirty.
#ifdef PLANDOR_SANITIZE
constexpr std::size_t kPlaces = 10;
#else
constexpr std::size_t kPlaces = 30;
#endif
const TaskSet& ClassTest(Level level) {
    static std::map<Level, TaskSet> made;
    if (const auto found = made.find(level); found != made.end())
        return found->second;
    SetRequest request;
    request.tasks = kPlaces;
    request.groups = 4;
    request.level = level;
    request.seed = 35;
    request.cubeSize = 6;
    request.project = figure::SetProjection;
    return made.emplace(level, Made(request)).first->second;
}

// The squared distance of two points.
section::Rational Squared(const section::Point& p, const section::Point& q) {
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
}

// Every vertex of the section at a corner, or a sixth of the edge from every corner or more.
TEST_P(LevelSetTest, NoVertexBesideACorner) {
    const TaskSet& set = ClassTest(GetParam());
    const section::Rational sixth = 1; // of the edge 6
    for (const auto& group : set.groups) {
        for (const SetTask& task : group) {
            const Recomputed again = Recompute(task, 6);
            for (const auto& vertex : section::VerticesOf(again.section)) {
                for (int corner = 0; corner < 8; ++corner) {
                    const section::Rational d =
                        Squared(vertex.position, section::CubeVertex(corner, 6));
                    EXPECT_TRUE(d == 0 || d >= sixth * sixth)
                        << task.answer.message << " "
                        << section::PlaceName(*again.section.problem.solid, vertex.place);
                }
            }
        }
    }
}

// Task i of every group: the same named shape and level, step counts at most two apart, and
// lines that meet at angles a pupil can draw.
TEST_P(LevelSetTest, GroupsAreEqualPlaceByPlace) {
    const TaskSet& set = ClassTest(GetParam());
    ASSERT_EQ(set.groups.size(), 4U);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        std::vector<section::Shape> shapes;
        std::set<std::size_t> steps;
        for (const auto& group : set.groups) {
            ASSERT_EQ(group.size(), kPlaces);
            const Recomputed task = Recompute(group[i], 6);
            EXPECT_EQ(task.level, GetParam());
            const section::Shape shape = std::get<section::Polygon>(task.section.result).shape;
            if (std::ranges::find(shapes, shape) == shapes.end())
                shapes.push_back(shape);
            const auto built = construction::BuildConstruction(task.section);
            const auto& constructed = std::get<construction::Constructed>(built);
            steps.insert(constructed.steps.size());
            EXPECT_GE(taskset::FlattestMeeting(constructed, figure::SetProjection),
                      taskset::kLeastMeetingDegrees);
        }
        EXPECT_EQ(shapes.size(), 1U) << "place " << i + 1;
        EXPECT_LE(*steps.rbegin() - *steps.begin(), 2U) << "place " << i + 1;
    }
}

// The section's vertices as a symmetry of the cube takes them, as text in any order.
std::set<std::string> Corners(const section::Section& section, const taskset::Symmetry& symmetry) {
    std::set<std::string> corners;
    for (const auto& vertex : section::VerticesOf(section)) {
        const section::Point p = taskset::Apply(symmetry, vertex.position);
        corners.insert(exact::ToString(p.x) + " " + exact::ToString(p.y) + " " +
                       exact::ToString(p.z));
    }
    return corners;
}

// No two tasks of a group have sections that a symmetry of the cube takes one onto the other.
TEST_P(LevelSetTest, NoSectionTwiceInAGroup) {
    const TaskSet& set = ClassTest(GetParam());
    for (const auto& group : set.groups) {
        // Each section's images under all the symmetries, the identity's among them.
        std::vector<std::set<std::set<std::string>>> images;
        for (const SetTask& task : group) {
            const Recomputed again = Recompute(task, 6);
            images.emplace_back();
            for (const taskset::Symmetry& symmetry : taskset::CubeSymmetries())
                images.back().insert(Corners(again.section, symmetry));
        }
        for (std::size_t a = 0; a < images.size(); ++a) {
            for (std::size_t b = a + 1; b < images.size(); ++b)
                EXPECT_NE(images[a], images[b])
                    << group[a].answer.message << " / " << group[b].answer.message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSetTest,
                         testing::Values(Level::Basic, Level::Auxiliary, Level::Advanced),
                         [](const auto& info) {
                             return "Level" + std::to_string(static_cast<int>(info.param));
                         });

// Without a level the set goes from the easiest to the hardest, each level a third of it.
TEST(TaskSetTest, MixedLevelsEasiestFirst) {
    SetRequest request;
    request.tasks = 7;
    request.seed = 5;
    const TaskSet set = Made(request);
    std::vector<int> levels;
    for (const SetTask& task : set.groups[0])
        levels.push_back(static_cast<int>(*Recompute(task, request.cubeSize).level));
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
    std::set<std::string> keys;
    for (std::size_t i = 0; i < 9; ++i) {
        const Recomputed first = Recompute(set.groups[0][i], request.cubeSize);
        for (const auto& group : set.groups) {
            ASSERT_EQ(group.size(), 9U);
            const Recomputed task = Recompute(group[i], request.cubeSize);
            EXPECT_EQ(task.level, first.level);
            EXPECT_EQ(section::VerticesOf(task.section).size(),
                      section::VerticesOf(first.section).size());
            EXPECT_TRUE(keys.insert(taskset::SymmetryKey(task.points)).second);
        }
    }
}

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
    request.seed = 4243;
    EXPECT_NE(Codes(Made(request)), first);
}

// More tasks than a level has: a bounded search that says so, rather than a set with repeats.
TEST(TaskSetTest, TooManyTasksForALevelSaysHowManyThereAre) {
    SetRequest request;
    request.tasks = taskset::kMaxTasks;
    request.groups = taskset::kMaxGroups;
    request.level = Level::Auxiliary;
    request.seed = 1;
    const auto made = taskset::MakeTaskSet(request);
    ASSERT_TRUE(std::holds_alternative<taskset::SetShortage>(made));
    EXPECT_THAT(std::get<taskset::SetShortage>(made).reason,
                testing::MatchesRegex("Na úrovni 2 sa našlo len [0-9]+ rôznych úloh, sada ich "
                                      "potrebuje 1200\\. Zmenšite počet úloh alebo skupín, alebo "
                                      "zvoľte inú úroveň\\."));
}

} // namespace
