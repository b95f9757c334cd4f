#pragma once

#include "scene/SceneObject.h"

#include <vector>

namespace plandor {

struct TPolygonParts {
    bool ppTop = true, ppBottom = true;
    friend constexpr bool operator==(TPolygonParts, TPolygonParts) = default;
};

enum class TLineSplineMode {
    lsmLines,
    lsmCubicSpline,
    lsmBezierSpline,
    lsmNURBSCurve,
    lsmSegments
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

    TPolygonParts Parts() const { return parts_; }
    void SetParts(TPolygonParts parts);
    TLineSplineMode SplineMode() const { return splineMode_; }
    void SetSplineMode(TLineSplineMode mode);
    int Division() const { return division_; }
    void SetDivision(int division);

    bool StructureChanged() const { return structureChanged_; }
    void ClearStructureChanged() { structureChanged_ = false; }

private:
    void NodesChanged();
    void SettingChanged();

    std::vector<Vec3f> nodes_;
    TPolygonParts parts_;
    TLineSplineMode splineMode_ = TLineSplineMode::lsmLines;
    int division_ = 10;
    bool structureChanged_ = true;
};

} // namespace plandor
