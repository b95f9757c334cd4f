#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "exact/Exact.h"
#include "solid/Point.h"

namespace plandor::taskset {

// A box's symmetry about its centre written out by hand: the new coordinate i is sign[i] times
// the old coordinate axis[i].
struct AxisMap {
    std::array<int, 3> axis;
    std::array<int, 3> sign;
};

// The eight sign changes of the axes after each of the axis permutations given: the identity
// alone for a box of three different edges, with the swap of x and z for |AB| = |AD|, all six
// for the cube.
inline std::vector<AxisMap> AxisMaps(std::span<const std::array<int, 3>> permutations) {
    std::vector<AxisMap> maps;
    for (const std::array<int, 3>& axis : permutations) {
        for (int signs = 0; signs < 8; ++signs)
            maps.push_back({axis, {signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1}});
    }
    return maps;
}

inline std::vector<AxisMap> CubeMaps() {
    std::vector<std::array<int, 3>> all;
    std::array<int, 3> axis{0, 1, 2};
    do
        all.push_back(axis);
    while (std::next_permutation(axis.begin(), axis.end()));
    return AxisMaps(all);
}

inline std::vector<AxisMap> CuboidMaps() {
    const std::array<int, 3> identity[] = {{0, 1, 2}};
    return AxisMaps(identity);
}

inline solid::Point Mapped(const AxisMap& map, const solid::Point& point) {
    const std::array<const exact::Rational*, 3> c{&point.x, &point.y, &point.z};
    return {map.sign[0] * *c[map.axis[0]], map.sign[1] * *c[map.axis[1]],
            map.sign[2] * *c[map.axis[2]]};
}

// The points' images under every map, each as the sorted texts of its points.
inline std::vector<std::vector<std::string>> Images(const std::vector<AxisMap>& maps,
                                                    std::span<const solid::Point> points) {
    std::vector<std::vector<std::string>> images;
    for (const AxisMap& map : maps) {
        std::vector<std::string> image;
        for (const solid::Point& p : points) {
            const solid::Point q = Mapped(map, p);
            image.push_back(exact::ToString(q.x) + " " + exact::ToString(q.y) + " " +
                            exact::ToString(q.z));
        }
        std::ranges::sort(image);
        images.push_back(std::move(image));
    }
    return images;
}

// The least of those images: equal for two sets of points exactly when a map takes one onto
// the other.
inline std::vector<std::string> CanonicalForm(const std::vector<AxisMap>& maps,
                                              std::span<const solid::Point> points) {
    const std::vector<std::vector<std::string>> images = Images(maps, points);
    return *std::ranges::min_element(images);
}

} // namespace plandor::taskset
