#pragma once

#include <utility>

namespace plandor {

// Puts `replacement` into a process-wide slot for the guard's lifetime and puts the previous
// value back on every path out, so a test or a caller cannot leave the slot changed.
template <class T> class ScopedReplacement {
public:
    ScopedReplacement(T& slot, T replacement)
        : slot_(slot), previous_(std::exchange(slot, std::move(replacement))) {}
    ~ScopedReplacement() { slot_ = std::move(previous_); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    T& slot_;
    T previous_;
};

} // namespace plandor
