#pragma once

#include "taskset/TaskSet.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace plandor::figure {

// A class set's task pages hold two tasks across and two down: figures large enough to
// construct in by hand.
inline constexpr std::size_t kTasksAcross = 2;
inline constexpr std::size_t kTasksPerPage = 2 * kTasksAcross;

// What one document of a set holds: the pupils' task pages, the key, or both, the key after
// the tasks; for printing on both sides, each group from an odd page, a blank page before it
// where needed.
struct SetLayout {
    bool tasks = true;
    bool key = true;
    bool duplex = false;
};

// Whether a blank page goes before a group's first page, printed on both sides after `pages`
// pages: when it would otherwise be on the back of a sheet.
inline bool BlankBefore(const SetLayout& layout, std::size_t pages) {
    return layout.duplex && pages % 2 == 1;
}

// The line every task page starts with, for the pupil to fill in.
inline constexpr const char* kFillInLine = "Meno: ________  Trieda: ______  Dátum: ________";

// Where the set's figures draw a point of the solid, as the set's tasks are chosen by it.
std::array<double, 2> SetProjection(const section::Point& point);

// "Skupina A" above the group's pages when the set has groups; empty when it has one.
std::string GroupHeading(const taskset::TaskSet& set, std::size_t group);

// "Kľúč riešení – sada 7431", and ", skupina A" when the set has groups.
std::string KeyHeading(const taskset::TaskSet& set, std::size_t group);

// The set's title: "Rez kocky", or "Rez kvádra" for a cuboid's set.
std::string SetTitle(const taskset::TaskSet& set);

// The task as its page states it: "1. Zostrojte rez kocky …" and the cube's edge, or the
// cuboid's three.
std::vector<std::string> SetTaskLines(const taskset::SetTask& task, std::size_t number);

// The heading of a task's answer in the key: "Úloha 1 – úroveň 2".
std::string KeyTaskHeading(const taskset::SetTask& task, std::size_t number);

// The tasks of a group that one page holds.
struct SetPage {
    std::size_t group = 0;
    std::vector<std::size_t> tasks;
    friend bool operator==(const SetPage&, const SetPage&) = default;
};

// The task pages: every group's tasks in order, kTasksPerPage to a page, each group from a new
// page.
std::vector<SetPage> TaskPages(const taskset::TaskSet& set);

// The key's pages, for each group's tasks' blocks `heightsMm[group][task]` high: as many blocks
// as fit in `roomMm` one under another, each group from a new page, never a block cut by a page's
// end; a block higher than a page has one of its own.
std::vector<SetPage> KeyPages(const std::vector<std::vector<double>>& heightsMm, double roomMm);

} // namespace plandor::figure
