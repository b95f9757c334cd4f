#pragma once

#include "scene/GLScene.h"

namespace plandor {

// A view that counts the change notifications the scene passes on to it.
struct CountingView : SceneView {
    int changes = 0;
    void NotifyChange() override { ++changes; }
};

} // namespace plandor
