#pragma once

#include "scene/GLCamera.h"

#include <QPointF>
#include <QSize>

namespace plandor {

// Where a world point lands in a view of `size` seen by `camera`, in normalised device
// coordinates: -1 to 1, y up.
inline QPointF ToViewNdc(TGLCamera& camera, QSize size, Vec3f world) {
    const Frustum f = *camera.ProjectionFrustum(size.width(), size.height());
    const Vec3f eye = camera.ViewMatrix().TransformPoint(world);
    return {f.zNear * eye.x / f.right / -eye.z, f.zNear * eye.y / f.top / -eye.z};
}

} // namespace plandor
