/*
 * Checks that a task typed as one line and the same task given as the command's words come to the
 * same result. Each case goes both ways: the line through ReadTask and ReadTaskRequest, the words
 * through ParseArguments. The two problems are then compared field by field, or the two error
 * sentences with each other. No expected values are written down, because each reading is the
 * check of the other.
 */
#include "request/TaskRequest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "request/Arguments.h"
#include "support/NamedCase.h"

namespace plandor::request {
namespace {

// A task line, the solid the page gives it (its words, as typed: the line's, or the edge
// field's when `field`), and the same task as the command's words: both readings must give
// one problem, or one sentence.
struct LineCase : NamedCase {
    std::string line;
    std::string typed;
    std::vector<std::string> command;
    bool field = false;
};

const LineCase kLines[] = {
    {{"DefaultCube"}, "K=AE L=BF:1:2 M=GH", "", {"K=AE", "L=BF:1:2", "M=GH"}},
    {{"LetterEdge"}, "K=AB L=CG M=EH kocka=a", "a", {"K=AB", "L=CG", "M=EH", "--cube", "a"}},
    {{"FractionEdgeAndOrigin"},
     "K=AE L=BF:1:2 M=CDHG@1/4;1/2 kocka=5/2 pociatok=A",
     "5/2",
     {"K=AE", "L=BF:1:2", "M=CDHG@1/4;1/2", "--cube", "5/2", "--origin", "A"}},
    {{"Cuboid"},
     "K=AE L=BF M=GH teleso=kvader:6:4:3",
     "cuboid:6:4:3",
     {"K=AE", "L=BF", "M=GH", "--solid", "cuboid:6:4:3"}},
    {{"ZeroEdge"}, "K=AE L=BF M=GH kocka=0", "0", {"K=AE", "L=BF", "M=GH", "--cube", "0"}},
    {{"FieldEdgeOutOfRange"},
     "K=AE L=BF M=GH",
     "4294967296/1",
     {"K=AE", "L=BF", "M=GH", "--cube", "4294967296/1"},
     true},
};

class TaskLine : public testing::TestWithParam<LineCase> {};

TEST_P(TaskLine, GivesTheCommandsProblemOrSentence) {
    const LineCase& c = GetParam();
    const auto read = task::ReadTask(c.line);
    ASSERT_EQ(read.Error(), nullptr);
    const task::Task& task = *read.Value();
    std::optional<task::TaskSolid> solid = task.solid;
    const auto fieldEdge = task::ReadEdge(c.typed);
    // ReadEdge runs on every case's typed words, also on ones like cuboid:6:4:3 that are no edge.
    // Its result matters, and is dereferenced, only when the case sets field.
    ASSERT_TRUE(!c.field || fieldEdge.Error() == nullptr);
    const std::optional<task::TaskEdge> edge = c.field ? *fieldEdge.Value() : task.edge;
    // An edge becomes a cube with that edge in all three sizes. Without one, the solid stays what
    // the line named, as with teleso=kvader:6:4:3.
    if (edge)
        solid = task::TaskSolid{solid::SolidKind::Cube, {*edge, *edge, *edge}};
    const TaskRequest line = ReadTaskRequest(task, solid, c.typed);
    const ParsedArguments command = ParseArguments(c.command);
    // Both readings must succeed or both must fail. Past this point an empty command.error
    // therefore guarantees that line.problem can be dereferenced.
    ASSERT_EQ(line.problem.has_value(), !command.error) << line.error;
    if (command.error) {
        EXPECT_EQ(line.error, *command.error);
        return;
    }
    const section::Problem& a = *line.problem;
    const section::Problem& b = command.arguments.problem;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i].x, b.points[i].x) << i;
        EXPECT_EQ(a.points[i].y, b.points[i].y) << i;
        EXPECT_EQ(a.points[i].z, b.points[i].z) << i;
    }
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.places, b.places);
    EXPECT_EQ(a.edgeName, b.edgeName);
    EXPECT_EQ(a.origin, b.origin);
    EXPECT_EQ(a.edgeSign, b.edgeSign);
    EXPECT_EQ(a.solid->kind, b.solid->kind);
    EXPECT_EQ(a.solid->size, b.solid->size);
}

INSTANTIATE_TEST_SUITE_P(Lines, TaskLine, testing::ValuesIn(kLines), CaseName());

} // namespace
} // namespace plandor::request
