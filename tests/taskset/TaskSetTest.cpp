/*
 * Makes task sets from requests and checks them by working the tasks out again from their given
 * points, so that a wrong level or shape shows up without relying on what the generator claims.
 * The recomputed points also yield symmetry keys, gathered in a std::set whose insert reports
 * whether a key was new; that is how repeats are found. Determinism is checked on the place codes
 * alone. MakeTaskSet returns a variant, and the last test covers its other outcome, a shortage
 * with a reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <variant>

#include "construction/Construction.h"
#include "section/Section.h"
#include "taskset/Symmetry.h"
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
    std::optional<Level> level;
};

// Follows the chain from place to point, section, construction and level. The cube size has to be
// the one the set was requested with, because PositionOf turns a place into coordinates by it.
Recomputed Recompute(const SetTask& task, std::int32_t cubeSize) {
    section::Problem problem;
    problem.cubeSize = cubeSize;
    for (std::size_t i = 0; i < 3; ++i) {
        problem.points[i] = task::PositionOf(task.given[i].place, cubeSize);
        problem.names[i] = task.given[i].name;
    }
    section::Section section = section::ComputeSection(problem);
    // The level is taken before the return statement moves the section away; afterwards the
    // section would no longer hold its data.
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
        // insert returns false in second when the key is already there, so the check fails at the
        // second of two symmetric tasks, not at the first.
        EXPECT_TRUE(keys.insert(taskset::SymmetryKey(again.points)).second)
            << "a task twice: " << task.answer.message;
        shapes.insert(section::VerticesOf(again.section).size());
    }
    // The number of vertices stands for the shape here: thirty triangles would leave one entry in
    // the set and fail.
    EXPECT_GE(shapes.size(), 2U);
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
    // Levels are collected in the order of the set, because the order is part of what is checked.
    for (const SetTask& task : set.groups[0])
        levels.push_back(static_cast<int>(*Recompute(task, request.cubeSize).level));
    // Seven does not divide by three: each level gets two tasks and the one left over goes to the
    // easiest, which makes 3, 2 and 2.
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
    // Goes by place first and by group second, so that all four tasks at a place are compared with
    // group 0's. Group 0 is also compared with itself, which adds its key to the set. The keys are
    // kept across places, so all 36 tasks must differ.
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
