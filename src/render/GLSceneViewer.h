#pragma once

#include "render/OverlayDrawing.h"
#include "render/Worksheet.h"
#include "scene/GLScene.h"

#include <QImage>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

class QBackingStore;
class QOpenGLContext;

namespace plandor {

class GLTexture;
class SceneRenderer;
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

    // Marks drawn over every frame from the next one on, after the scene; none by default.
    void SetOverlay(Overlay overlay);
    const OverlayDrawing& OverlayMarks() const { return overlay_; }

    // The overlay's lines, dots and names this many times their size, from 1 to 3; a value
    // outside is taken as the nearer bound.
    void SetOverlayScale(double scale);
    double OverlayScale() const { return overlay_.Scale(); }

    // With a picture, the view draws it as the worksheet does, in its parallel projection, in
    // place of the scene and its camera, and dashes the overlay's hidden sides; without one,
    // the scene as the camera sees it.
    void SetWorksheet(std::optional<WorksheetPicture> picture);
    bool ShowsWorksheet() const { return worksheet_.has_value(); }
    const std::optional<WorksheetPicture>& Worksheet() const { return worksheet_; }

    // Pointer moves over the view, and outside it during a left-button drag begun in it;
    // x and y are in the view's logical pixels.
    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)>
        OnMouseMove;

    // For tests: runs at each try to create the surface, before the context is made; an
    // exception from it fails the try as a machine without OpenGL would.
    std::function<void()> OnCreateSurface;

    // For tests and benchmarks: the number of frames begun, the last frame's pixels as
    // drawn, in the screen's pixels (kept only when asked for), and the surface's context
    // (none before the first paint).
    int FrameCount() const { return frames_; }
    void KeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    const QImage& LastFrame() const { return lastFrame_; }
    QOpenGLContext* Context() const { return context_.get(); }

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Paint();
    // pixels: the view's size in the screen's pixels.
    void DrawFrame(QSize pixels);
    bool CreateSurface();
    // Where no surface could be made: the window colour, so the view does not stay black.
    void PaintWindowColour();
    void CreateContext();
    void SetUpSurface();
    void ReleaseSurface();
    void MakeCurrent();
    // The view's size in the screen's pixels; size() is in logical pixels, 96 to the inch.
    QSize PixelSize() const;
    // The whole view in the screen's pixels; the context must be current.
    void SetViewport();
    QImage ReadBackBuffer(QSize size) const;

    TGLScene& scene_;
    TGLCamera* camera_ = nullptr;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<SceneRenderer> renderer_;
    // A failed surface is tried again only after a change of the scene or of the size, so
    // that the paints and exposes that follow the error box do not fail and report again.
    bool surfaceFailed_ = false;
    bool failureReported_ = false;
    std::unique_ptr<QBackingStore> windowColour_;
    bool rendering_ = false;
    int frames_ = 0;
    bool keepLastFrame_ = false;
    QImage lastFrame_;
    OverlayDrawing overlay_;
    std::optional<WorksheetPicture> worksheet_;
    std::unique_ptr<GLTexture> overlayTexture_; // the overlay's labels, made with the context
};

} // namespace plandor
