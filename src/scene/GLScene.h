#pragma once

#include "scene/SceneObject.h"

#include <array>
#include <memory>
#include <vector>

namespace plandor {

class TGLLightSource;

// What the scene tells a view: something changed, a repaint is due.
class SceneView {
public:
    virtual void NotifyChange() = 0;

protected:
    ~SceneView() = default;
};

// Holds the drawn objects under ObjectRoot, the cameras under CameraRoot, and the eight
// light slots; passes every object's change on to the views that show it.
class TGLScene {
public:
    static constexpr int kLightSlots = 8;

    TGLScene();
    ~TGLScene();
    TGLScene(const TGLScene&) = delete;
    TGLScene& operator=(const TGLScene&) = delete;

    SceneObject& ObjectRoot() { return *objectRoot_; }
    SceneObject& CameraRoot() { return *cameraRoot_; }

    // Cameras go under CameraRoot, everything else under ObjectRoot, in call order.
    SceneObject& AddObject(std::unique_ptr<SceneObject> object);

    const std::array<TGLLightSource*, kLightSlots>& Lights() const { return lights_; }

    // While loading, no change reaches a view; EndLoading makes every position a point.
    void BeginLoading() { loading_ = true; }
    void EndLoading();
    bool Loading() const { return loading_; }

    void AddView(SceneView& view);
    void RemoveView(SceneView& view);
    bool HasView(const SceneView& view) const;

    void NotifyChange(SceneObject& changed);

private:
    void TakeLightSlot(SceneObject& object);

    std::unique_ptr<SceneObject> objectRoot_;
    std::unique_ptr<SceneObject> cameraRoot_;
    std::array<TGLLightSource*, kLightSlots> lights_{};
    std::vector<SceneView*> views_;
    bool loading_ = false;
    bool destroying_ = false;
};

} // namespace plandor
