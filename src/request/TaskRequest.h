#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "section/Problem.h"
#include "task/ReadTask.h"

namespace plandor::request {

// Why an edge cannot be taken: a whole number out of the window's fields' range, quoting
// `typed`, the words that gave it. Fractions and decimals are exact lengths like any other.
[[nodiscard]] std::optional<std::string> EdgeError(const task::TaskEdge& edge,
                                                   std::string_view typed);

// Puts points given by their places into the problem, on the solid and origin it has by now;
// or says why they are not a task's three points.
[[nodiscard]] std::optional<std::string>
SetPlacedPoints(section::Problem& problem, const std::vector<task::GivenPoint>& placed);

// The problem a task read from its line gives, or the Slovak sentence saying what is wrong.
struct TaskRequest {
    std::optional<section::Problem> problem;
    std::string error;
};

// The problem of a task line's points and origin on `solid` (the default cube without one),
// `typed` being the words that gave the solid, for messages: the problem, and the sentences,
// the command's reading gives for the same task's words.
[[nodiscard]] TaskRequest ReadTaskRequest(const task::Task& task,
                                          const std::optional<task::TaskSolid>& solid,
                                          std::string_view typed);

} // namespace plandor::request
