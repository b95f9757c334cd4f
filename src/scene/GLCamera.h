#pragma once

#include "scene/SceneObject.h"

#include <optional>

namespace plandor {

// The perspective frustum handed to glFrustum.
struct Frustum {
    double left, right, bottom, top, zNear, zFar;
};

// Looks at its target from its position; turns the focal length into a projection sized to
// the view in pixels, and orbits about the target.
class TGLCamera : public SceneObject {
public:
    // The pixel density the projection assumes, whatever the screen's real one.
    static constexpr double kAssumedDpi = 96;
    static constexpr float kMinPolarAngle = 0.025f;

    explicit TGLCamera(std::string name);

    float FocalLength() const { return focalLength_; }
    // Zero, negative or not a number becomes 1; the current value again changes nothing.
    void SetFocalLength(float value);

    float DepthOfView = 100;
    float NearPlaneBias = 1;
    float SceneScale = 1;
    SceneObject* TargetObject = nullptr;

    // The frustum for a view of width x height pixels; none below 1 x 1.
    std::optional<Frustum> ProjectionFrustum(int width, int height) const;
    // The look-at transform from the position towards the target's world position.
    Mat4f ViewMatrix();
    Vec3f TargetPoint();

    // Moves the camera on the sphere about its target; both angles in degrees.
    void OrbitAboutTarget(float pitchDelta, float turnDelta);

private:
    float focalLength_ = 50;
};

// The standard gluLookAt matrix.
Mat4f LookAtMatrix(Vec3f eye, Vec3f centre, Vec3f up);

} // namespace plandor
