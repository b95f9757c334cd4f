#include "scene/GLPolygon.h"

namespace plandor {

void TGLPolygon::SetNodes(std::vector<Vec3f> nodes) {
    nodes_ = std::move(nodes);
    NodesChanged();
}

void TGLPolygon::SetNode(int index, int coord, float value) {
    nodes_.at(static_cast<size_t>(index))[coord] = value;
    NodesChanged();
}

void TGLPolygon::NodesChanged() {
    structureChanged_ = true;
    NotifyChange();
}

} // namespace plandor
