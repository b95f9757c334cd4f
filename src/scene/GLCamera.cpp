#include "scene/GLCamera.h"

#include <algorithm>
#include <numbers>

namespace plandor {

namespace {

Vec3f Normalised(Vec3f v) {
    return v * (1.0f / Length(v));
}

// The orbit works in double precision. In single, every step's rounding changes the
// camera's distance a little, mostly the same way, and a long drag carries it visibly off
// its sphere about the target.
Vec3d ToDouble(Vec3f v) {
    return {v.x, v.y, v.z};
}

// Rodrigues' rotation of v about the unit axis k by angle radians, right-hand rule.
Vec3d Rotated(Vec3d v, Vec3d k, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

} // namespace

TGLCamera::TGLCamera(std::string name) : SceneObject(std::move(name), ObjectKind::Camera) {
    SetDirection({0, 0, -1, 0});
}

void TGLCamera::SetFocalLength(float value) {
    if (!(value > 0))
        value = 1;
    if (value == focalLength_)
        return;
    focalLength_ = value;
    NotifyChange();
}

std::optional<Frustum> TGLCamera::ProjectionFrustum(int width, int height) const {
    if (width < 1 || height < 1)
        return std::nullopt;
    const double m = std::max(width, height);
    const float zNear =
        static_cast<float>((focalLength_ * 2 * kAssumedDpi) / (25.4 * m) * NearPlaneBias);
    const double right = static_cast<float>(width) * NearPlaneBias / (2 * m * SceneScale);
    const double top = static_cast<float>(height) * NearPlaneBias / (2 * m * SceneScale);
    return Frustum{-right, right, -top, top, zNear, static_cast<double>(zNear) + DepthOfView};
}

Vec3f TGLCamera::TargetPoint() {
    return TargetObject ? TargetObject->WorldPosition() : Vec3f{};
}

Mat4f TGLCamera::ViewMatrix() {
    return LookAtMatrix(Position().xyz(), TargetPoint(), Up().xyz());
}

void TGLCamera::OrbitAboutTarget(float pitchDelta, float turnDelta) {
    constexpr double pi = std::numbers::pi;
    const Vec3d c = ToDouble(Position().xyz());
    const Vec3d v = c - ToDouble(TargetPoint());
    const double d = Length(v);
    const Vec3d n = v * (1 / d);
    const Vec3d up = ToDouble(Up().xyz());
    const Vec3d u = up * (1 / Length(up));

    Vec3d r = Cross(u, n);
    const double rLength = Length(r);
    r = rLength < 0.001 ? Vec3d{1, 0, 0} : r * (1 / rLength);

    // The bounds as single precision gives them.
    const double lowest = kMinPolarAngle;
    const double highest = std::numbers::pi_v<float> - kMinPolarAngle;
    const double polar = std::acos(std::clamp(Dot(u, n), -1.0, 1.0));
    const double p = std::clamp(polar + pitchDelta * pi / 180, lowest, highest);

    const Vec3d raised = Rotated(u, r, p);
    const Vec3d turned = Rotated(raised, u, turnDelta * pi / 180);
    const Vec3d moved = c + (turned * d - v);
    SetPosition(Vec4f{static_cast<float>(moved.x), static_cast<float>(moved.y),
                      static_cast<float>(moved.z), 1});
}

Mat4f LookAtMatrix(Vec3f eye, Vec3f centre, Vec3f up) {
    const Vec3f f = Normalised(centre - eye);
    const Vec3f s = Normalised(Cross(f, up));
    const Vec3f u = Cross(s, f);
    Mat4f m;
    m.m = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0, 0, 0, 0, 1};
    m.m[12] = -Dot(s, eye);
    m.m[13] = -Dot(u, eye);
    m.m[14] = Dot(f, eye);
    return m;
}

} // namespace plandor
