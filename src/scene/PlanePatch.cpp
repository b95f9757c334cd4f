#include "scene/PlanePatch.h"

namespace plandor {

std::array<Vec3f, 6> PlanePatchNodes(const std::array<Vec3f, 3>& points, std::int32_t k) {
    static constexpr std::array<std::array<int, 2>, 6> pairs{
        {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}}};
    const long double multiplier = k;
    std::array<Vec3f, 6> nodes;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Vec3f& a = points[static_cast<size_t>(pairs[i][0])];
        const Vec3f& b = points[static_cast<size_t>(pairs[i][1])];
        for (int c = 0; c < 3; ++c) {
            const long double pa = a[c];
            const long double pb = b[c];
            nodes[i][c] = static_cast<float>(pa + multiplier * (pa - pb));
        }
    }
    return nodes;
}

} // namespace plandor
