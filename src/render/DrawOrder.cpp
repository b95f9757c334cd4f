#include "render/DrawOrder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace plandor {

namespace {

bool IsBlendedObject(SceneObject& object) {
    const TGLMaterial* material = object.Material();
    return material && IsBlended(material->BlendingMode);
}

} // namespace

float BlendedSortKey(SceneObject& child, Vec3f eye) {
    const Vec3f d = child.WorldPosition() - eye;
    return 1 + Dot(d, d);
}

std::vector<SceneObject*> DrawOrder(const SceneObject& parent, Vec3f eye) {
    std::vector<SceneObject*> order;
    std::vector<std::pair<float, SceneObject*>> blended;
    for (const auto& child : parent.Children()) {
        if (!child->Visible())
            continue;
        if (IsBlendedObject(*child))
            blended.emplace_back(BlendedSortKey(*child, eye), child.get());
        else
            order.push_back(child.get());
    }
    std::stable_sort(blended.begin(), blended.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(blended.rbegin(), blended.rend(), std::back_inserter(order),
                   [](const auto& entry) { return entry.second; });
    return order;
}

} // namespace plandor
