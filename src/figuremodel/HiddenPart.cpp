#include "figuremodel/HiddenPart.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace plandor::figure {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

} // namespace

// The points Q of the line from which the way towards the viewer, along w = (k, k, 1), passes
// through the box's inside: some t > 0 has −h_i < Q_i + t·w_i < h_i on each axis i. Each bound on
// t is linear in the parameter, so those points are where 0 and every lower bound stay below
// every upper bound.
std::optional<std::pair<double, double>> HiddenPart(const solid::Point& a, const solid::Point& b,
                                                    const std::array<double, 3>& half) {
    const std::array<double, 3> from{exact::ToDouble(a.x), exact::ToDouble(a.y),
                                     exact::ToDouble(a.z)};
    const std::array<double, 3> to{exact::ToDouble(b.x), exact::ToDouble(b.y),
                                   exact::ToDouble(b.z)};
    const std::array<double, 3> towardsViewer{kDepthShift, kDepthShift, 1};
    struct Linear {
        double start, change; // start + change·s
    };
    // The bound (±h_i − Q_i)/w_i on t.
    const auto bound = [&](std::size_t axis, double side) {
        return Linear{(side * half[axis] - from[axis]) / towardsViewer[axis],
                      (from[axis] - to[axis]) / towardsViewer[axis]};
    };
    std::pair<double, double> hidden{-kEndless, kEndless};
    bool none = false;
    // Keeps the parameters where the linear function is positive.
    const auto keep = [&](const Linear& f) {
        if (f.change > 0)
            hidden.first = std::max(hidden.first, -f.start / f.change);
        else if (f.change < 0)
            hidden.second = std::min(hidden.second, -f.start / f.change);
        else if (f.start <= 0)
            none = true;
    };
    for (std::size_t upper = 0; upper < 3; ++upper) {
        const Linear high = bound(upper, 1);
        keep(high);
        for (std::size_t lower = 0; lower < 3; ++lower) {
            const Linear low = bound(lower, -1);
            keep({high.start - low.start, high.change - low.change});
        }
    }
    if (none || hidden.first >= hidden.second)
        return std::nullopt;
    return hidden;
}
} // namespace plandor::figure
