#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "task/Origin.h"
#include "task/ReadPlace.h"

namespace plandor::task {

// The cube's edge as a task names it: a length, or a small letter whose multiples every length
// and coordinate then is (the length is then 1).
struct TaskEdge {
    Rational length;
    std::string letter;
    bool operator==(const TaskEdge& other) const {
        return length == other.length && letter == other.letter;
    }
};

// An edge as `--cube` and "kocka=" take it: a whole number as the window's fields take it
// ("6", "$10"), a fraction "5/2", a decimal "2,5" or "2.5", or a small letter "a".
Reading<TaskEdge> ReadEdge(std::string_view text);

// The solid a task names: the cube of one edge, or the cuboid of |AB|, |AD| and |AE|, each a
// length or the same small letter.
struct TaskSolid {
    solid::SolidKind kind = solid::SolidKind::Cube;
    std::array<TaskEdge, 3> edges; // the cube's edge three times
    bool operator==(const TaskSolid&) const = default;
};

// A solid as `--solid` and "teleso=" take it: "kocka:6" or "cube:6" as `--cube 6` takes the
// edge, "kvader:6:4:3" or "cuboid:6:4:3" with |AB| = 6, |AD| = 4, |AE| = 3.
Reading<TaskSolid> ReadSolid(std::string_view text);

// The solid's problem: its table, and the letter lengths are multiples of, if any.
void SetSolid(section::Problem& problem, const TaskSolid& solid);

// One word of a task: a point ("K=AE"), the cube's edge ("kocka=6", also "hrana=6"), the solid
// ("teleso=kvader:6:4:3") or the origin of its coordinates ("pociatok=A", also "počiatok=A").
using TaskWord = std::variant<GivenPoint, TaskEdge, section::Origin, TaskSolid>;

// The words of a task as a teacher types them: separated by spaces, commas or semicolons
// ("K=AE, L=BF:1:2; M=GH"), with spaces inside coordinates ("[1; −2; 1/2]") and after the
// semicolon of a point in a face's plane, small letters as capitals. A decimal comma stays in
// its number. A command's option ("--json") is not a word of a task.
Reading<std::vector<TaskWord>> ReadTaskWords(std::string_view text);

// A whole task: three points with different names and, at most once each, the cube's edge and
// the origin its coordinates are written from.
struct Task {
    std::array<GivenPoint, 3> points;
    std::optional<TaskEdge> edge;
    std::optional<section::Origin> origin;
    std::optional<TaskSolid> solid; // "teleso=", never with "kocka="
    bool operator==(const Task& other) const {
        return points == other.points && edge == other.edge && origin == other.origin &&
               solid == other.solid;
    }
};

// The task a line states, "K=AE L=BF:1:2 M=GH kocka=6 pociatok=A", or the error saying which of
// its parts is wrong, and why.
Reading<Task> ReadTask(std::string_view line);

} // namespace plandor::task
