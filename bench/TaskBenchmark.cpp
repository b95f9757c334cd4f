// The cube's section, its construction and the whole answer, each timed per task over a fixed
// list of typical textbook tasks (bench/tasks/typical.txt, or the file given after the options),
// beside a floor of the exact numbers' own arithmetic, which no change of the section moves.
// scripts/bench-compare runs two builds of this program in turn and sets their figures side by
// side, or this build's, each as a ratio to the floor of its own run, beside the kept ones.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Smoke.h"
#include "answer/Answer.h"
#include "construction/Construction.h"
#include "exact/Exact.h"
#include "request/Arguments.h"
#include "section/Section.h"

namespace plandor {
namespace {

struct Task {
    std::string line;
    section::Problem problem;
    // The construction's input, so that its figure is the construction's alone.
    section::Section section;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The file's tasks read as plandor-rez reads its words; blank lines and "#" comments left out.
// Empty, with the reason on the error stream, when a line is no task.
std::vector<Task> ReadTasks(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "task_benchmark: cannot read " << path << "\n";
        return {};
    }
    std::vector<Task> tasks;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const request::ParsedArguments parsed = request::ParseArguments(Words(line));
        if (parsed.error || parsed.request != request::Request::Compute) {
            std::cerr << "task_benchmark: " << path << ": no task: " << line << "\n";
            return {};
        }
        const section::Problem& problem = parsed.arguments.problem;
        tasks.push_back({line, problem, section::ComputeSection(problem)});
    }
    return tasks;
}

// The floor: sums of unit fractions, numbers of the size a section's vertices reach.
exact::Rational Floor() {
    exact::Rational sum = 0;
    for (int k = 1; k <= 100; ++k)
        sum += exact::Rational(1, k);
    return sum;
}

// One benchmark of `work` on a task, named "stage/number" (from 1, in the file's order), the
// task's line as its label; a short minimum time, since scripts/bench-compare takes the median
// of several runs.
template <class Work> void Register(const std::string& name, const Task* task, Work work) {
    auto* registered =
        benchmark::RegisterBenchmark(name.c_str(), [task, work](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(work(*task));
            state.SetLabel(task->line);
        });
    Runs(registered->Unit(benchmark::kMicrosecond), 0, 0.05);
}

} // namespace
} // namespace plandor

int main(int argc, char** argv) {
    using namespace plandor;
    benchmark::Initialize(&argc, argv);
    const std::string path = argc > 1 ? argv[1] : PLANDOR_BENCH_TASKS;
    static const std::vector<Task> tasks = ReadTasks(path);
    if (tasks.empty())
        return 1;
    static const Task none{};
    Register("floor", &none, [](const Task&) { return Floor(); });
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        Register("section/" + number, &tasks[i],
                 [](const Task& task) { return section::ComputeSection(task.problem); });
        Register("construction/" + number, &tasks[i],
                 [](const Task& task) { return construction::BuildConstruction(task.section); });
        Register("answer/" + number, &tasks[i],
                 [](const Task& task) { return answer::Solve(task.problem); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
