#include "taskset/Symmetry.h"

#include <algorithm>
#include <vector>

namespace plandor::taskset {

const std::array<Symmetry, 48>& CubeSymmetries() {
    static const std::array<Symmetry, 48> symmetries = [] {
        std::array<Symmetry, 48> all{};
        std::array<int, 3> axis{0, 1, 2};
        std::size_t n = 0;
        do {
            for (int signs = 0; signs < 8; ++signs)
                all[n++] = {axis, {signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1}};
        } while (std::next_permutation(axis.begin(), axis.end()));
        return all;
    }();
    return symmetries;
}

section::Point Apply(const Symmetry& symmetry, const section::Point& point) {
    const std::array<const section::Rational*, 3> c{&point.x, &point.y, &point.z};
    return {symmetry.sign[0] * *c[symmetry.axis[0]], symmetry.sign[1] * *c[symmetry.axis[1]],
            symmetry.sign[2] * *c[symmetry.axis[2]]};
}

std::string SymmetryKey(std::span<const section::Point> points) {
    std::string least;
    for (const Symmetry& symmetry : CubeSymmetries()) {
        std::vector<std::string> images;
        for (const section::Point& p : points) {
            const section::Point q = Apply(symmetry, p);
            images.push_back(exact::ToString(q.x) + "," + exact::ToString(q.y) + "," +
                             exact::ToString(q.z));
        }
        // The names go with the points, so only the set of images counts.
        std::ranges::sort(images);
        std::string key;
        for (const std::string& image : images)
            key += (key.empty() ? "" : ";") + image;
        if (least.empty() || key < least)
            least = key;
    }
    return least;
}

} // namespace plandor::taskset
