#pragma once

#include "scene/SceneObject.h"

#include <vector>

namespace plandor {

// The key a blended child is set aside with: 1 + its squared distance from the eye.
float BlendedSortKey(SceneObject& child, Vec3f eye);

// The children of `parent` as one frame draws them under osRenderBlendedLast: the visible
// ones in their order, except that the blended ones come last, the farthest first, so that
// nothing inside or behind a translucent object is hidden by it.
std::vector<SceneObject*> DrawOrder(const SceneObject& parent, Vec3f eye);

} // namespace plandor
