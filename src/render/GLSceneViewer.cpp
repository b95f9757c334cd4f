#include "render/GLSceneViewer.h"

#include "app/ErrorBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPalette>

#include <GL/gl.h>

namespace plandor {

TGLSceneViewer::TGLSceneViewer(TGLScene& scene) : scene_(scene) {
    setSurfaceType(QWindow::OpenGLSurface);
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

TGLSceneViewer::~TGLSceneViewer() {
    scene_.RemoveView(*this);
}

void TGLSceneViewer::SetCamera(TGLCamera* camera) {
    camera_ = camera;
    requestUpdate();
}

void TGLSceneViewer::NotifyChange() {
    if (!rendering_)
        requestUpdate();
}

void TGLSceneViewer::exposeEvent(QExposeEvent*) {
    if (isExposed())
        Paint();
}

bool TGLSceneViewer::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        Paint();
        return true;
    }
    return QWindow::event(event);
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPoint p = event->position().toPoint();
        RunHandler([&] { OnMouseMove(event->buttons(), event->modifiers(), p.x(), p.y()); });
    }
}

void TGLSceneViewer::Paint() {
    if (rendering_ || !isExposed() || width() <= 0 || height() <= 0)
        return;
    if (!context_) {
        context_ = std::make_unique<QOpenGLContext>();
        context_->setFormat(requestedFormat());
        if (!context_->create()) {
            context_.reset();
            ShowErrorBox(QStringLiteral("Failed to create RenderingContext."));
            return;
        }
    }
    rendering_ = true;
    if (context_->makeCurrent(this)) {
        const QColor background = QGuiApplication::palette().color(QPalette::Window);
        glViewport(0, 0, width(), height());
        glClearColor(background.redF(), background.greenF(), background.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        context_->swapBuffers(this);
        context_->doneCurrent();
    }
    rendering_ = false;
    scene_.AddView(*this);
}

} // namespace plandor
