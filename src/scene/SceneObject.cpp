#include "scene/SceneObject.h"

#include "scene/GLScene.h"

namespace plandor {

SceneObject::SceneObject(std::string name, ObjectKind kind) : name_(std::move(name)), kind_(kind) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetPosition(int coord, float value) {
    position_[coord] = value;
    MarkTransformChanged();
}

void SceneObject::SetScale(int coord, float value) {
    scale_[coord] = value;
    MarkTransformChanged();
}

void SceneObject::SetPosition(Vec4f value) {
    position_ = value;
    MarkTransformChanged();
}

void SceneObject::SetScale(Vec4f value) {
    scale_ = value;
    MarkTransformChanged();
}

void SceneObject::SetDirection(Vec4f value) {
    direction_ = value;
    MarkTransformChanged();
}

void SceneObject::SetUp(Vec4f value) {
    up_ = value;
    MarkTransformChanged();
}

void SceneObject::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    NotifyChange();
}

// Only the first write since the last rebuild passes a notification on.
void SceneObject::MarkTransformChanged() {
    if (transformChanged_)
        return;
    transformChanged_ = true;
    NotifyChange();
}

void SceneObject::NotifyChange() {
    if (scene_)
        scene_->NotifyChange(*this);
}

const Mat4f& SceneObject::LocalMatrix() {
    if (transformChanged_) {
        const Vec3f up = up_.xyz();
        const Vec3f dir = direction_.xyz();
        const Vec3f left = Cross(up, dir);
        localMatrix_ =
            Mat4f::FromRows({left.x * scale_.x, left.y * scale_.x, left.z * scale_.x, 0},
                            {up.x * scale_.y, up.y * scale_.y, up.z * scale_.y, 0},
                            {dir.x * scale_.z, dir.y * scale_.z, dir.z * scale_.z, 0}, position_);
        transformChanged_ = false;
    }
    return localMatrix_;
}

Mat4f SceneObject::WorldMatrix() {
    const Mat4f& local = LocalMatrix();
    if (!parent_)
        return local;
    const Mat4f parent = parent_->WorldMatrix();
    Mat4f result;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += parent.m[k * 4 + r] * local.m[c * 4 + k];
            result.m[c * 4 + r] = sum;
        }
    return result;
}

Vec3f SceneObject::WorldPosition() {
    const Mat4f world = WorldMatrix();
    return {world.m[12], world.m[13], world.m[14]};
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->AttachTo(scene_);
    children_.push_back(std::move(child));
    return *children_.back();
}

void SceneObject::AttachTo(TGLScene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->AttachTo(scene);
}

} // namespace plandor
