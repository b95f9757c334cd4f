// The construction over a seeded set of random tasks, against the exact section of the same
// plane, and the whole answer against the answer without its construction: what the construction
// adds to plandor-rez's work. Each iteration takes the next task, the floor and the measured thing
// in turn; the median counters are the middle task's times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "Alternate.h"
#include "Smoke.h"
#include "answer/Answer.h"
#include "construction/Construction.h"
#include "section/Section.h"

namespace plandor {
namespace {

struct Task {
    section::Problem problem;
    std::array<construction::NamedPoint, 3> given;
};

// A few in the smoke run.
const std::size_t kTasks = SmokeRun() ? 3 : 1000;

// A point of a face's plane with whole coordinates, the cube's half edge being h: on an edge, on
// an edge's line beyond a vertex by at most two edges, or inside a face.
section::IntegerPoint RandomPoint(std::mt19937& random, int h) {
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const auto side = [&] { return pick(0, 1) == 0 ? -h : h; };
    // The axis the point's edge runs along, or the one across its face.
    const int axis = pick(0, 2);
    std::array<int, 3> c{};
    switch (pick(0, 2)) {
    case 0:
        c = {side(), side(), side()};
        c[axis] = pick(-h, h);
        break;
    case 1:
        c = {side(), side(), side()};
        c[axis] = (pick(0, 1) == 0 ? -1 : 1) * pick(h + 1, 5 * h);
        break;
    default:
        c = {pick(1 - h, h - 1), pick(1 - h, h - 1), pick(1 - h, h - 1)};
        c[axis] = side();
        break;
    }
    return {c[0], c[1], c[2]};
}

// The tasks timed, and how many steps and auxiliary planes their constructions take.
struct TaskSet {
    std::vector<Task> tasks;
    int auxiliaryPlanes = 0;
    std::size_t steps = 0;
};

// The first kTasks random tasks on cubes of edge 6 or 12 that have a construction; the others
// (no plane, or one that misses the cube or only touches it) have none to time.
const TaskSet& Tasks() {
    static const TaskSet set = [] {
        TaskSet made;
        std::mt19937 random(20240611);
        while (made.tasks.size() < kTasks) {
            Task task;
            const int edge = random() % 2 == 0 ? 6 : 12;
            task.problem.solid = section::SharedCube(edge);
            for (std::size_t i = 0; i < 3; ++i) {
                task.problem.points[i] = section::ToPoint(RandomPoint(random, edge / 2));
                task.given[i] = {task.problem.names[i], task.problem.points[i]};
            }
            const construction::Construction built =
                construction::BuildConstruction(section::ComputeSection(task.problem));
            const auto* constructed = std::get_if<construction::Constructed>(&built);
            if (constructed == nullptr)
                continue;
            made.auxiliaryPlanes += constructed->auxiliaryPlanes.empty() ? 0 : 1;
            made.steps += constructed->steps.size();
            made.tasks.push_back(task);
        }
        return made;
    }();
    return set;
}

// Runs the floor and the measured work on each task in turn, every task as often as the others.
template <class Floor, class Measured>
void OverTasks(benchmark::State& state, Floor floor, Measured measured,
               const AlternateNames& names) {
    const TaskSet& set = Tasks();
    // Each work keeps its own place in the set, since either may go first.
    std::size_t floorPlace = 0, measuredPlace = 0;
    const auto timedOnNext = [&set](auto work, std::size_t& place) {
        const Task& task = set.tasks[place];
        place = (place + 1) % set.tasks.size();
        return Timed([&] { return work(task); });
    };
    Alternate(
        state, [&] { return timedOnNext(floor, floorPlace); },
        [&] { return timedOnNext(measured, measuredPlace); }, names, 1e6);
    state.SetLabel(std::to_string(set.tasks.size()) + " tasks, " +
                   std::to_string(set.auxiliaryPlanes) + " with an auxiliary plane, " +
                   std::to_string(set.steps / set.tasks.size()) + " steps on average");
}

void BM_BuildConstruction(benchmark::State& state) {
    OverTasks(
        state, [](const Task& task) { return section::ComputeSection(task.problem); },
        [](const Task& task) {
            return construction::BuildConstruction(section::ComputeSection(task.problem));
        },
        {"section_us", "construction_us", "ratio", "section_median_us", "construction_median_us",
         "median_ratio"});
}

void BM_Solve(benchmark::State& state) {
    OverTasks(
        state, [](const Task& task) { return answer::SolveSection(task.problem); },
        [](const Task& task) { return answer::Solve(task.problem); },
        {"without_us", "with_us", "ratio", "without_median_us", "with_median_us", "median_ratio"});
}

// Each task's construction once per iteration: the median task and the slowest one, as the
// construction's own figures (class sets build it for hundreds of candidates).
void BM_ConstructionSpread(benchmark::State& state) {
    const TaskSet& set = Tasks();
    std::vector<Clock::duration> times(set.tasks.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.tasks.size(); ++i) {
            const Task& task = set.tasks[i];
            times[i] = Timed([&task] {
                return construction::BuildConstruction(section::ComputeSection(task.problem));
            });
        }
    }
    state.counters["median_us"] = 1e6 * Seconds(Median(times));
    state.counters["slowest_us"] = 1e6 * Seconds(*std::ranges::max_element(times));
    state.SetLabel(std::to_string(set.tasks.size()) + " tasks");
}
BENCHMARK(BM_ConstructionSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// Twice through the set in every repetition, so that the mean weighs every task alike.
void TwiceThroughTheSet(benchmark::internal::Benchmark* registered) {
    Runs(registered->UseManualTime()->Unit(benchmark::kMicrosecond),
         static_cast<std::int64_t>(2 * kTasks));
}

BENCHMARK(BM_BuildConstruction)->Apply(TwiceThroughTheSet);
BENCHMARK(BM_Solve)->Apply(TwiceThroughTheSet);

} // namespace
} // namespace plandor

BENCHMARK_MAIN();
