#pragma once

#include <string>

#include "taskset/TaskSet.h"

namespace plandor::report {

// A class set for programs: the seed that makes it again, its groups, and for each task its
// points as the textbook states them, its level and the whole answer as a single task's JSON
// gives it.
std::string SetJson(const taskset::TaskSet& set);

// A line for the terminal: the set's number, by which the same arguments make it again, and
// what it holds.
std::string SetSummary(const taskset::TaskSet& set);

} // namespace plandor::report
