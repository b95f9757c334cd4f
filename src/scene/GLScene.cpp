#include "scene/GLScene.h"

#include "scene/GLLightSource.h"

#include <algorithm>
#include <functional>

namespace plandor {

namespace {

void ForEach(SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
    for (const auto& child : parent.Children()) {
        visit(*child);
        ForEach(*child, visit);
    }
}

} // namespace

TGLScene::TGLScene()
    : objectRoot_(std::make_unique<SceneObject>("ObjectRoot", ObjectKind::Root)),
      cameraRoot_(std::make_unique<SceneObject>("CameraRoot", ObjectKind::Root)) {
    objectRoot_->AttachTo(this);
    cameraRoot_->AttachTo(this);
}

TGLScene::~TGLScene() {
    destroying_ = true;
}

SceneObject& TGLScene::AddObject(std::unique_ptr<SceneObject> object) {
    SceneObject& root = object->Kind() == ObjectKind::Camera ? *cameraRoot_ : *objectRoot_;
    SceneObject& added = root.AddChild(std::move(object));
    TakeLightSlot(added);
    return added;
}

void TGLScene::TakeLightSlot(SceneObject& object) {
    if (object.Kind() != ObjectKind::LightSource)
        return;
    const auto free = std::find(lights_.begin(), lights_.end(), nullptr);
    if (free != lights_.end())
        *free = static_cast<TGLLightSource*>(&object);
}

void TGLScene::EndLoading() {
    const auto makePoint = [](SceneObject& object) {
        Vec4f position = object.Position();
        position.w = 1;
        object.position_ = position;
    };
    ForEach(*objectRoot_, makePoint);
    ForEach(*cameraRoot_, makePoint);
    loading_ = false;
}

void TGLScene::AddView(SceneView& view) {
    if (!HasView(view))
        views_.push_back(&view);
}

void TGLScene::RemoveView(SceneView& view) {
    std::erase(views_, &view);
}

bool TGLScene::HasView(const SceneView& view) const {
    return std::find(views_.begin(), views_.end(), &view) != views_.end();
}

void TGLScene::NotifyChange(SceneObject&) {
    if (loading_ || destroying_)
        return;
    for (SceneView* view : views_)
        view->NotifyChange();
}

} // namespace plandor
