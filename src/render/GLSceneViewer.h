#pragma once

#include "scene/GLScene.h"

#include <QWindow>

#include <functional>
#include <memory>

class QOpenGLContext;

namespace plandor {

class TGLCamera;

// The 3D view: a native OpenGL window that draws one frame of the scene whenever the
// window system asks it to paint, and asks for a repaint whenever the scene changes.
class TGLSceneViewer : public QWindow, public SceneView {
    Q_OBJECT
public:
    explicit TGLSceneViewer(TGLScene& scene);
    ~TGLSceneViewer() override;

    void SetCamera(TGLCamera* camera);
    TGLCamera* Camera() const { return camera_; }

    void NotifyChange() override;

    // Pointer moves over the view, and outside it during a left-button drag begun in it;
    // x and y are in the view's pixels.
    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)>
        OnMouseMove;

protected:
    void exposeEvent(QExposeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Paint();

    TGLScene& scene_;
    TGLCamera* camera_ = nullptr;
    std::unique_ptr<QOpenGLContext> context_;
    bool rendering_ = false;
};

} // namespace plandor
