// The exact section of one plane, for small coordinates and for coordinates near ±2^31, and
// plandor-rez as a whole process against a floor program that links the same libraries and only
// prints. The two measured things alternate in every iteration, so that the load of a shared
// machine weighs on both alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Alternate.h"
#include "section/Section.h"

extern char** environ;

namespace plandor::section {
namespace {

const std::array<IntegerPoint, 3> hexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};
// A trapezoid with vertices of 30-digit fractions in a cube of edge 2^31 - 1.
const std::array<IntegerPoint, 3> extreme{
    {{INT32_MAX, INT32_MIN, 5}, {INT32_MIN, INT32_MAX, 7}, {3, -5, INT32_MAX}}};

// Coordinates near ±2^31 against small ones: the cost of the numbers' size.
void BM_ComputeSection(benchmark::State& state) {
    const auto small = [] { return ComputeSection({hexagon, 4}); };
    const auto large = [] { return ComputeSection({extreme, INT32_MAX}); };
    Alternate(
        state, [&] { return Timed(small); }, [&] { return Timed(large); },
        {"small_us", "extreme_us", "ratio"}, 1e6);
}

// Runs a program with its output thrown away and waits for it. A program that fails ends the
// benchmark: the time of a failure says nothing of the work.
Clock::duration TimedProcess(std::vector<std::string> argv) {
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran =
        posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid;
    const auto took = Clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "failed:";
        for (const std::string& a : argv)
            std::cerr << " " << a;
        std::cerr << "\n";
        std::exit(1);
    }
    return took;
}

void BM_RezProcess(benchmark::State& state) {
    Alternate(
        state, [] { return TimedProcess({PLANDOR_REZ_FLOOR}); },
        [] {
            return TimedProcess({PLANDOR_REZ, "2", "-2", "0", "0", "2", "-2", "-2", "0", "2"});
        },
        {"floor_ms", "rez_ms", "ratio"}, 1e3);
}

BENCHMARK(BM_ComputeSection)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RezProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandor::section

BENCHMARK_MAIN();
