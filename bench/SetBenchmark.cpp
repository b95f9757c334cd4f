// A class set of thirty tasks with its key as one PDF, against the thirty tasks' worksheets with
// their solutions written one by one, as a teacher would make them without the set. The two
// alternate in every iteration, so that the load of a shared machine weighs on both alike.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "Alternate.h"
#include "Process.h"
#include "Smoke.h"

namespace plandor {
namespace {

// Two in the smoke run.
const std::string kTasks = SmokeRun() ? "2" : "30";
const std::string kSeed = "1";

// What plandor-rez prints for these arguments, read through a pipe.
std::string Output(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& a : Rez(arguments))
        command += "'" + a + "' ";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    if (pipe == nullptr)
        return text;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), n);
    pclose(pipe);
    return text;
}

// The set's tasks as single commands take them, K=AE L=BF:1:2 M=GH, from the set's JSON.
std::vector<std::vector<std::string>> SetTasks() {
    const std::string json = Output({"--set", kTasks, "--seed", kSeed, "--json"});
    const std::regex point(R"re(\{"label": "([A-Z])", "place": "([^"]+)"\})re");
    std::vector<std::vector<std::string>> tasks;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), point);
         it != std::sregex_iterator(); ++it) {
        if (tasks.empty() || tasks.back().size() == 3)
            tasks.emplace_back();
        tasks.back().push_back((*it)[1].str() + "=" + (*it)[2].str());
    }
    return tasks;
}

void BM_SetAgainstSingleWorksheets(benchmark::State& state) {
    const std::vector<std::vector<std::string>> tasks = SetTasks();
    if (std::to_string(tasks.size()) != kTasks || tasks.back().size() != 3) {
        std::cerr << "the set's JSON gave " << tasks.size() << " tasks, not " << kTasks << "\n";
        std::exit(1);
    }
    const std::string pdf = (std::filesystem::temp_directory_path() / "plandor-set-bench.pdf");
    const auto singles = [&] {
        Clock::duration total{};
        for (std::vector<std::string> task : tasks) {
            task.insert(task.end(), {"--pdf", pdf, "--solution"});
            total += TimedProcess(Rez(task));
        }
        return total;
    };
    const auto set = [&] {
        return TimedProcess(Rez({"--set", kTasks, "--seed", kSeed, "--pdf", pdf}));
    };
    Alternate(
        state, singles, set,
        {"singles_ms", "set_ms", "ratio", "singles_median_ms", "set_median_ms", "median_ratio"},
        1e3);
    std::filesystem::remove(pdf);
}

// Thirty worksheets take seconds: a few turns give the medians.
BENCHMARK(BM_SetAgainstSingleWorksheets)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* registered) { Runs(registered, 5); });

} // namespace
} // namespace plandor

BENCHMARK_MAIN();
