#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "answer/Answer.h"
#include "task/GivenPoint.h"
#include "taskset/Level.h"

namespace plandor::taskset {

inline constexpr int kMaxTasks = 200;
inline constexpr int kMaxGroups = 6;

// What a teacher asks of a set.
struct SetRequest {
    int tasks = 1;              // in each group, 1 to kMaxTasks
    std::optional<Level> level; // none: the levels mixed, easiest first
    int groups = 1;             // 1 to kMaxGroups
    std::uint64_t seed = 0;
    std::int32_t cubeSize = 4;
    std::string edgeName; // "a" when lengths are in multiples of the edge
};

// One task of a set: its points as the textbook states them, its level and its whole answer,
// construction included.
struct SetTask {
    std::array<task::GivenPoint, 3> given;
    Level level = Level::Basic;
    answer::Answer answer;
};

struct TaskSet {
    SetRequest request;
    std::vector<std::vector<SetTask>> groups; // "Skupina A", "Skupina B", ...
};

// Why the set cannot be made as asked, in Slovak.
struct SetShortage {
    std::string reason;
};

// Different tasks at the level asked, the same seed giving the same set: every section a
// polygon with a construction, no two tasks of the set the same up to the cube's symmetries,
// the shapes mixed, and every group's task i of the same level and shape as the others'.
// Bounded: after a fixed number of tries it says how many different tasks it found instead.
[[nodiscard]] std::variant<TaskSet, SetShortage> MakeTaskSet(const SetRequest& request);

// "A", "B", ... for the group's heading "Skupina A".
std::string GroupLetter(std::size_t group);

} // namespace plandor::taskset
