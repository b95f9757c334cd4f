// The exact section of one plane, for small coordinates and for coordinates near ±2^31, and
// plandor-rez as a whole process: against a floor program that links the same libraries and only
// prints, against itself printing its version, and with the construction against without it. The
// two measured things alternate in every iteration, so that the load of a shared machine weighs on
// both alike.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "Alternate.h"
#include "Process.h"
#include "Smoke.h"
#include "section/Section.h"

namespace plandor::section {
namespace {

const std::array<IntegerPoint, 3> hexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};
// A trapezoid with vertices of 30-digit fractions in a cube of edge 2^31 - 1.
const std::array<IntegerPoint, 3> extreme{
    {{INT32_MAX, INT32_MIN, 5}, {INT32_MIN, INT32_MAX, 7}, {3, -5, INT32_MAX}}};

// Coordinates near ±2^31 against small ones: the cost of the numbers' size.
void BM_ComputeSection(benchmark::State& state) {
    const Problem smallTask{ToPoints(hexagon), SharedCube(4)};
    const Problem largeTask{ToPoints(extreme), SharedCube(INT32_MAX)};
    const auto small = [&] { return ComputeSection(smallTask); };
    const auto large = [&] { return ComputeSection(largeTask); };
    Alternate(
        state, [&] { return Timed(small); }, [&] { return Timed(large); },
        {"small_us", "extreme_us", "ratio"}, 1e6);
}

// The regular hexagon's task as plandor-rez takes it, and the same plane through the cube's
// centre in place of Z: the same hexagon, answered alike, but the centre lies in no face's plane,
// so there is no construction to build or print (the construction still computes the section a
// second time before it finds that).
const std::vector<std::string> hexagonTask{"2", "-2", "0", "0", "2", "-2", "-2", "0", "2"};
const std::vector<std::string> hexagonThroughCentre{"2", "-2", "0", "0", "2", "-2", "0", "0", "0"};

void BM_RezProcess(benchmark::State& state) {
    Alternate(
        state, [] { return TimedProcess({PLANDOR_REZ_FLOOR}); },
        [] { return TimedProcess(Rez(hexagonTask)); }, {"floor_ms", "rez_ms", "ratio"}, 1e3);
}

// The answer with its construction against the same answer without one: what the construction
// costs the command as a whole. The aim: a ratio within 1.1.
void BM_RezConstruction(benchmark::State& state) {
    Alternate(
        state, [] { return TimedProcess(Rez(hexagonThroughCentre)); },
        [] { return TimedProcess(Rez(hexagonTask)); },
        {"without_ms", "with_ms", "ratio", "without_median_ms", "with_median_ms", "median_ratio"},
        1e3);
}

// The text or the JSON answer against the command's cheapest path, which only prints its version.
void BM_RezAgainstVersion(benchmark::State& state, std::vector<std::string> options) {
    options.insert(options.end(), hexagonTask.begin(), hexagonTask.end());
    Alternate(
        state, [] { return TimedProcess(Rez({"--version"})); },
        [&] { return TimedProcess(Rez(options)); },
        {"version_ms", "rez_ms", "ratio", "version_median_ms", "rez_median_ms", "median_ratio"},
        1e3);
}

// A process takes tens of milliseconds: two seconds give the medians some twenty turns each.
void AsProcess(benchmark::internal::Benchmark* registered) {
    Runs(registered->UseManualTime()->Unit(benchmark::kMillisecond), 0, 2);
}

BENCHMARK(BM_ComputeSection)->UseManualTime()->Unit(benchmark::kMicrosecond)->Apply(DefaultRuns);
BENCHMARK(BM_RezProcess)->Apply(AsProcess);
BENCHMARK(BM_RezConstruction)->Apply(AsProcess);
BENCHMARK_CAPTURE(BM_RezAgainstVersion, text, std::vector<std::string>{})->Apply(AsProcess);
BENCHMARK_CAPTURE(BM_RezAgainstVersion, json, std::vector<std::string>{"--json"})->Apply(AsProcess);

} // namespace
} // namespace plandor::section

BENCHMARK_MAIN();
