#include "render/GLSceneViewer.h"

#include "feedback/ErrorBox.h"
#include "render/GLErrors.h"
#include "render/GLTexture.h"
#include "render/SceneRenderer.h"
#include "render/SurfaceFormat.h"
#include "scene/GLCamera.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPalette>
#include <QPlatformSurfaceEvent>

#include <GL/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace plandor {

namespace {

// OpenGL 2.1 with no profile keeps the fixed-function pipeline; swap interval 0 turns
// vertical sync off.
QSurfaceFormat ToQSurfaceFormat(const SurfaceRequest& request) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    const bool deep = request.colorBits >= 24;
    format.setRedBufferSize(deep ? 8 : 5);
    format.setGreenBufferSize(deep ? 8 : 6);
    format.setBlueBufferSize(deep ? 8 : 5);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(request.depthBits);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    format.setStereo(false);
    format.setSwapInterval(0);
    return format;
}

// The format Qt made, in the terms the choice is made in.
PixelFormat FromQSurfaceFormat(const QSurfaceFormat& format) {
    PixelFormat pixel;
    pixel.rgba = format.renderableType() != QSurfaceFormat::OpenVG;
    pixel.doubleBuffer = format.swapBehavior() != QSurfaceFormat::SingleBuffer;
    pixel.colorBits = format.redBufferSize() + format.greenBufferSize() + format.blueBufferSize();
    pixel.alphaBits = std::max(format.alphaBufferSize(), 0);
    pixel.depthBits = format.depthBufferSize();
    pixel.stencilBits = std::max(format.stencilBufferSize(), 0);
    pixel.samples = std::max(format.samples(), 0);
    return pixel;
}

bool HasOpenGL11() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2)
        return false;
    return major > 1 || (major == 1 && minor >= 1);
}

// The window's background colour, each 8-bit channel divided by 255; read afresh each time.
Color4f WindowColour() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return {static_cast<float>(window.red()) / 255, static_cast<float>(window.green()) / 255,
            static_cast<float>(window.blue()) / 255, 1};
}

// Added to the report of a surface that cannot be made, which names only what failed.
constexpr auto kNoOpenGLAdvice =
    "3D zobrazenie potrebuje OpenGL 1.1. Skúste aktualizovať ovládač grafickej karty alebo "
    "spustiť program priamo na počítači, nie cez vzdialené pripojenie.";

// Errors reach the error box from the event loop, not from inside the paint.
void PostError(const QString& message) {
    QMetaObject::invokeMethod(
        qApp, [message] { ShowErrorBox(message); }, Qt::QueuedConnection);
}

} // namespace

TGLSceneViewer::TGLSceneViewer(TGLScene& scene) : scene_(scene) {
    setSurfaceType(QWindow::OpenGLSurface);
    setFormat(ToQSurfaceFormat(kSurfaceRequests[0]));
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

TGLSceneViewer::~TGLSceneViewer() {
    ReleaseSurface();
    scene_.RemoveView(*this);
}

void TGLSceneViewer::SetCamera(TGLCamera* camera) {
    camera_ = camera;
    requestUpdate();
}

void TGLSceneViewer::NotifyChange() {
    if (rendering_)
        return;
    surfaceFailed_ = false;
    requestUpdate();
}

bool TGLSceneViewer::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
        Paint();
        return true;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            ReleaseSurface();
            windowColour_.reset();
        }
        break;
    default:
        break;
    }
    return QWindow::event(event);
}

void TGLSceneViewer::exposeEvent(QExposeEvent*) {
    if (isExposed())
        Paint();
}

void TGLSceneViewer::resizeEvent(QResizeEvent*) {
    if (surfaceFailed_) {
        surfaceFailed_ = false;
        requestUpdate();
    }
    if (!renderer_ || rendering_ || !context_->makeCurrent(this))
        return;
    SetViewport();
    context_->doneCurrent();
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPoint p = event->position().toPoint();
        RunHandler([&] { OnMouseMove(event->buttons(), event->modifiers(), p.x(), p.y()); });
    }
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
    // Any click on an inactive window activates it. The window system leaves that to the window
    // under the pointer, and the view refuses the focus, so the view asks for the window it sits
    // in; that window then gives the focus to its own field, never to the view.
    QWindow* window = this;
    while (QWindow* parent = window->parent())
        window = parent;
    if (window != this && !window->isActive())
        window->requestActivate();
    QWindow::mousePressEvent(event);
}

QSize TGLSceneViewer::PixelSize() const {
    return size() * devicePixelRatio();
}

void TGLSceneViewer::SetViewport() {
    const QSize size = PixelSize();
    glViewport(0, 0, std::max(size.width(), 1), std::max(size.height(), 1));
}

void TGLSceneViewer::Paint() {
    const QSize size = PixelSize();
    if (rendering_ || !isExposed() || size.isEmpty())
        return;
    // A view without a surface hears of changes too: a change is its cue to try again.
    scene_.AddView(*this);
    if (!renderer_ && (surfaceFailed_ || !CreateSurface())) {
        PaintWindowColour();
        return;
    }
    if (camera_)
        camera_->WorldMatrix();
    rendering_ = true;
    ++frames_;
    try {
        DrawFrame(size);
    } catch (...) {
        PostError(CurrentExceptionMessage());
    }
    context_->doneCurrent();
    rendering_ = false;
}

void TGLSceneViewer::SetOverlay(Overlay overlay) {
    overlay_.Set(std::move(overlay), devicePixelRatio());
    requestUpdate();
}

void TGLSceneViewer::SetOverlayScale(double scale) {
    overlay_.SetScale(scale);
    requestUpdate();
}

void TGLSceneViewer::SetWorksheet(std::optional<WorksheetPicture> picture) {
    worksheet_ = std::move(picture);
    overlay_.SetDashHidden(worksheet_.has_value());
    requestUpdate();
}

void TGLSceneViewer::DrawFrame(QSize pixels) {
    MakeCurrent();
    // A move to a screen of another density keeps the logical size and brings no resize.
    SetViewport();
    const Color4f clear = WindowColour();
    // The projection is sized in pixels at 96 dpi, which are the window's logical pixels:
    // the picture is the same at every density, drawn with all the screen's pixels.
    if (worksheet_)
        DrawWorksheet(*worksheet_, clear, size(), devicePixelRatio());
    else
        renderer_->DrawFrame(scene_, camera_, clear, width(), height());
    if (!overlay_.Marks().Empty()) {
        // A move to a screen of another density renders the labels again, to stay sharp.
        if (overlay_.DevicePixelRatio() != devicePixelRatio())
            overlay_.Set(Overlay(overlay_.Marks()), devicePixelRatio());
        if (!overlayTexture_)
            overlayTexture_ = std::make_unique<GLTexture>();
        overlay_.Draw(*overlayTexture_);
    }
    if (keepLastFrame_)
        lastFrame_ = ReadBackBuffer(pixels);
    context_->swapBuffers(this);
    CheckGLErrors();
}

QImage TGLSceneViewer::ReadBackBuffer(QSize size) const {
    QImage image(size, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

bool TGLSceneViewer::CreateSurface() {
    try {
        if (OnCreateSurface)
            OnCreateSurface();
        CreateContext();
        MakeCurrent();
        SetUpSurface();
        context_->doneCurrent();
        surfaceFailed_ = failureReported_ = false;
        windowColour_.reset();
        return true;
    } catch (...) {
        if (!failureReported_)
            PostError(CurrentExceptionMessage() + u'\n' + QString::fromUtf8(kNoOpenGLAdvice));
        surfaceFailed_ = failureReported_ = true;
        ReleaseSurface();
        return false;
    }
}

void TGLSceneViewer::PaintWindowColour() {
    if (!windowColour_)
        windowColour_ = std::make_unique<QBackingStore>(this);
    const QRect area(QPoint(), size());
    windowColour_->resize(area.size());
    windowColour_->beginPaint(area);
    {
        QPainter painter(windowColour_->paintDevice());
        painter.fillRect(area, QGuiApplication::palette().color(QPalette::Window));
    }
    windowColour_->endPaint();
    windowColour_->flush(area);
}

void TGLSceneViewer::CreateContext() {
    context_ = std::make_unique<QOpenGLContext>();
    bool created = false;
    const auto choice = ChooseSurfaceFormat([&](const SurfaceRequest& request) {
        context_->setFormat(ToQSurfaceFormat(request));
        created = context_->create();
        return created ? std::vector{FromQSurfaceFormat(context_->format())}
                       : std::vector<PixelFormat>{};
    });
    if (!created)
        throw std::runtime_error("Failed to create RenderingContext.");
    if (!choice)
        throw std::runtime_error("OS Error : The pixel format is invalid.");
    // The OpenGL objects go with the context, while it can still be made current.
    QOpenGLContext* context = context_.get();
    connect(
        context, &QOpenGLContext::aboutToBeDestroyed, this,
        [this, context] {
            const bool current = context->makeCurrent(this);
            renderer_.reset();
            overlayTexture_.reset();
            if (current)
                context->doneCurrent();
        },
        Qt::DirectConnection);
}

void TGLSceneViewer::SetUpSurface() {
    if (!HasOpenGL11())
        throw std::runtime_error("Need at least OpenGL version 1.1");
    SetViewport();
    // Every frame sets its own state and clear colour.
    renderer_ = std::make_unique<SceneRenderer>(context_->format().blueBufferSize());
}

void TGLSceneViewer::ReleaseSurface() {
    context_.reset();
}

void TGLSceneViewer::MakeCurrent() {
    if (!context_->makeCurrent(this)) {
        const int error = errno;
        throw std::runtime_error(QStringLiteral("Context activation failed: %1, %2")
                                     .arg(error, 0, 16)
                                     .arg(QString::fromLocal8Bit(std::strerror(error)))
                                     .toStdString());
    }
}

} // namespace plandor
