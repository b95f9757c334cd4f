#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace plandor {

// The test suite's smoke run (PLANDOR_BENCH_SMOKE set): every benchmark once, on its smallest
// input, so that a benchmark that no longer runs fails the suite. Its times mean nothing.
inline bool SmokeRun() {
    static const bool smoke = std::getenv("PLANDOR_BENCH_SMOKE") != nullptr;
    return smoke;
}

// How long a benchmark runs: `iterations` turns, or turns enough to fill `seconds`, or Google
// Benchmark's own choice with neither; a single turn in the smoke run.
inline benchmark::internal::Benchmark* Runs(benchmark::internal::Benchmark* registered,
                                            std::int64_t iterations = 0, double seconds = 0) {
    if (SmokeRun())
        return registered->Iterations(1);
    if (iterations > 0)
        return registered->Iterations(iterations);
    return seconds > 0 ? registered->MinTime(seconds) : registered;
}

// Google Benchmark's own choice of turns, a single one in the smoke run: for Apply.
inline void DefaultRuns(benchmark::internal::Benchmark* registered) {
    Runs(registered);
}

} // namespace plandor
