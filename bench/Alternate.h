#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The middle one of the times, or the mean of the two middle ones.
inline Clock::duration Median(std::vector<Clock::duration> times) {
    if (times.empty())
        return {};
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(times.begin(), middle)) / 2;
}

// The counters Alternate reports: the floor's and the measured thing's time per iteration,
// and the measured time as a ratio to the floor's. The medians, when named, are those of the
// single times and their ratio: a few turns slowed by the shared machine barely move them, and
// over a set of tasks they are the middle task's time.
struct AlternateNames {
    const char* floor;
    const char* measured;
    const char* ratio;
    const char* floorMedian = nullptr;
    const char* measuredMedian = nullptr;
    const char* medianRatio = nullptr;
};

// Times `measured` against `floor`, the two in turn in every iteration, so that the load of a
// shared machine weighs on both alike, and each first every other time, since the second finds
// the caches warmed by the first. The measured one is the benchmark's time; both times are
// reported per iteration in seconds times `unit` (1e3 for milliseconds, 1e6 for microseconds).
// Each callable runs its work once and returns how long it took.
template <class Floor, class Measured>
void Alternate(benchmark::State& state, Floor floor, Measured measured, const AlternateNames& names,
               double unit) {
    std::vector<Clock::duration> floorTimes, measuredTimes;
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) {
            floorTimes.push_back(floor());
            measuredTimes.push_back(measured());
        } else {
            measuredTimes.push_back(measured());
            floorTimes.push_back(floor());
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(Seconds(measuredTimes.back()));
    }
    Clock::duration floorTotal{}, measuredTotal{};
    for (std::size_t i = 0; i < floorTimes.size(); ++i) {
        floorTotal += floorTimes[i];
        measuredTotal += measuredTimes[i];
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters[names.floor] = Seconds(floorTotal) / n * unit;
    state.counters[names.measured] = Seconds(measuredTotal) / n * unit;
    state.counters[names.ratio] = Seconds(measuredTotal) / Seconds(floorTotal);
    const Clock::duration floorMedian = Median(floorTimes);
    const Clock::duration measuredMedian = Median(measuredTimes);
    if (names.floorMedian != nullptr)
        state.counters[names.floorMedian] = Seconds(floorMedian) * unit;
    if (names.measuredMedian != nullptr)
        state.counters[names.measuredMedian] = Seconds(measuredMedian) * unit;
    if (names.medianRatio != nullptr)
        state.counters[names.medianRatio] = Seconds(measuredMedian) / Seconds(floorMedian);
}

} // namespace plandor
