#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace plandor {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// How long one run of `work` takes, its result kept from the optimiser (and destroyed within the
// time, as a caller's would be).
template <class Work> Clock::duration Timed(Work work) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(work());
    return Clock::now() - start;
}

// The counters Alternate reports: the floor's and the measured thing's time per iteration,
// and the measured time as a ratio to the floor's.
struct AlternateNames {
    const char* floor;
    const char* measured;
    const char* ratio;
};

// Times `measured` against `floor`, the two in turn in every iteration, so that the load of a
// shared machine weighs on both alike. The measured one is the benchmark's time; both times are
// reported per iteration in seconds times `unit` (1e3 for milliseconds, 1e6 for microseconds).
// Each callable runs its work once and returns how long it took.
template <class Floor, class Measured>
void Alternate(benchmark::State& state, Floor floor, Measured measured, const AlternateNames& names,
               double unit) {
    Clock::duration floorTotal{}, measuredTotal{};
    for (auto _ : state) {
        floorTotal += floor();
        const Clock::duration one = measured();
        measuredTotal += one;
        state.SetIterationTime(Seconds(one));
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters[names.floor] = Seconds(floorTotal) / n * unit;
    state.counters[names.measured] = Seconds(measuredTotal) / n * unit;
    state.counters[names.ratio] = Seconds(measuredTotal) / Seconds(floorTotal);
}

} // namespace plandor
