#pragma once

#include "scene/SceneObject.h"

#include <vector>

namespace plandor {

struct TPolygonParts {
    bool ppTop = true, ppBottom = true;
    friend constexpr bool operator==(TPolygonParts, TPolygonParts) = default;
};

// A flat filled surface through an ordered outline of nodes. A node write only sets the
// structure-changed flag; the renderer tessellates at the next frame and clears it.
class TGLPolygon : public MaterialObject {
public:
    explicit TGLPolygon(std::string name) : MaterialObject(std::move(name), ObjectKind::Polygon) {}

    const std::vector<Vec3f>& Nodes() const { return nodes_; }
    void SetNodes(std::vector<Vec3f> nodes);
    // One coordinate (0 = x, 1 = y, 2 = z) of node `index`.
    void SetNode(int index, int coord, float value);

    // Both faces: the triangle and the patch are seen from either side.
    TPolygonParts Parts() const { return {}; }

    bool StructureChanged() const { return structureChanged_; }
    void ClearStructureChanged() { structureChanged_ = false; }

private:
    void NodesChanged();

    std::vector<Vec3f> nodes_;
    bool structureChanged_ = true;
};

} // namespace plandor
