#pragma once

#include "figuremodel/SetDocument.h"
#include "taskset/TaskSet.h"

#include <variant>

namespace plandor {

// A class set of `tasks` tasks in each of `groups` groups, the same on every run.
inline taskset::TaskSet MakeClassSet(int tasks, int groups) {
    taskset::SetRequest request;
    request.tasks = tasks;
    request.groups = groups;
    request.seed = 7431;
    request.project = figure::SetProjection;
    return std::get<taskset::TaskSet>(taskset::MakeTaskSet(request));
}

} // namespace plandor
