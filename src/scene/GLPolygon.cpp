#include "scene/GLPolygon.h"

#include <algorithm>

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

void TGLPolygon::SetParts(TPolygonParts parts) {
    if (parts_ == parts)
        return;
    parts_ = parts;
    SettingChanged();
}

void TGLPolygon::SetSplineMode(TLineSplineMode mode) {
    if (splineMode_ == mode)
        return;
    splineMode_ = mode;
    SettingChanged();
}

void TGLPolygon::SetDivision(int division) {
    division = std::max(division, 1);
    if (division_ == division)
        return;
    division_ = division;
    SettingChanged();
}

void TGLPolygon::SettingChanged() {
    if (structureChanged_)
        return;
    structureChanged_ = true;
    NotifyChange();
}

} // namespace plandor
