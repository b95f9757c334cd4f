#include "taskset/Symmetry.h"

#include <algorithm>
#include <vector>

namespace plandor::taskset {

namespace {

std::string PointText(const solid::Point& point) {
    return exact::ToString(point.x) + "," + exact::ToString(point.y) + "," +
           exact::ToString(point.z);
}

} // namespace

bool PointLess::operator()(const solid::Point& a, const solid::Point& b) const {
    if (a.x != b.x)
        return a.x < b.x;
    if (a.y != b.y)
        return a.y < b.y;
    return a.z < b.z;
}

std::string SymmetryKey(const solid::Solid& solid, std::span<const solid::Point> points) {
    // The least of the images, each sorted as the names go with the points and only the set of
    // images counts; compared as numbers, written out once.
    std::vector<solid::Point> least, image(points.size());
    const auto before = [](const std::vector<solid::Point>& a, const std::vector<solid::Point>& b) {
        return std::ranges::lexicographical_compare(a, b, PointLess{});
    };
    for (const solid::Symmetry& symmetry : solid.symmetries) {
        std::ranges::transform(points, image.begin(),
                               [&](const solid::Point& p) { return solid::Apply(symmetry, p); });
        std::ranges::sort(image, PointLess{});
        if (least.empty() || before(image, least))
            least = image;
    }
    std::string key;
    for (const solid::Point& p : least)
        key += (key.empty() ? "" : ";") + PointText(p);
    return key;
}

} // namespace plandor::taskset
