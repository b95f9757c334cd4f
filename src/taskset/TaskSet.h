#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "answer/Answer.h"
#include "task/GivenPoint.h"
#include "taskset/Drawable.h"
#include "taskset/Level.h"

namespace plandor::taskset {

inline constexpr int kMaxTasks = 200;
inline constexpr int kMaxGroups = 6;
inline constexpr std::size_t kStepSpread = 2;

// What a teacher asks of a set.
struct SetRequest {
    int tasks = 1;              // in each group, 1 to kMaxTasks
    std::optional<Level> level; // none: the levels mixed, easiest first
    int groups = 1;             // 1 to kMaxGroups
    std::uint64_t seed = 0;
    // The solid every task cuts, shared by their problems.
    std::shared_ptr<const solid::Solid> solid = section::SharedCube(4);
    std::string edgeName; // "a" when lengths are in multiples of the edge
    section::Origin origin = section::Origin::Centre; // of the coordinates the answers write
    // How the worksheet's figure draws the solid, by which the angles of the construction's
    // lines are judged; without one they are not.
    Projection project = nullptr;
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
// polygon with a construction a pupil can draw (no vertex of it near a corner, no lines
// meeting at too flat an angle), no two tasks of the set the same up to the solid's symmetries,
// the shapes mixed. Groups are equal place by place: every group's task i has the same level
// and the same named shape as the others', and their constructions' step counts differ by
// kStepSpread at most; no section comes twice within a group, up to the solid's symmetries.
// Bounded: after a fixed number of tries it says how many tasks it could place instead.
[[nodiscard]] std::variant<TaskSet, SetShortage> MakeTaskSet(const SetRequest& request);

// "A", "B", ... for the group's heading "Skupina A".
std::string GroupLetter(std::size_t group);

} // namespace plandor::taskset
