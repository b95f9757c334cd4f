#include "render/OverlayDrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>

#include <utility>

namespace plandor {

namespace {

constexpr GLfloat kInk[3] = {0.08F, 0.08F, 0.12F};
constexpr qreal kLineWidth = 2;     // logical pixels
constexpr qreal kDotSize = 7;       // logical pixels
constexpr int kLabelPixelSize = 15; // logical pixels
constexpr qreal kLabelGap = 6;      // logical pixels between a corner and its label

// Where the current matrices put world points in the window, in the screen's pixels.
class WindowProjection {
public:
    WindowProjection() {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview_.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection_.data());
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }

    // x and y in pixels, z the depth from 0 (near) to 1 (far).
    std::array<GLdouble, 3> operator()(const Vec3f& p) const {
        std::array<GLdouble, 3> window{};
        gluProject(p[0], p[1], p[2], modelview_.data(), projection_.data(), viewport_.data(),
                   &window[0], &window[1], &window[2]);
        return window;
    }

private:
    std::array<GLdouble, 16> modelview_{}, projection_{};
    std::array<GLint, 4> viewport_{};
};

// The text in dark ink on a half-clear white ground, so it reads over any part of the scene.
QImage RenderLabel(const QString& text, qreal devicePixelRatio) {
    QFont font;
    font.setPixelSize(kLabelPixelSize);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 4, metrics.height());
    QImage image(logical * devicePixelRatio, QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(255, 255, 255, 160));
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(kInk[0], kInk[1], kInk[2]));
        painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignCenter, text);
    }
    // OpenGL takes rows from the bottom up.
    return image.mirrored(false, true);
}

void Vertices(const std::vector<Vec3f>& points) {
    for (const Vec3f& p : points)
        glVertex3f(p[0], p[1], p[2]);
}

} // namespace

OverlayDrawing::OverlayDrawing(Overlay overlay, qreal devicePixelRatio)
    : overlay_(std::move(overlay)), devicePixelRatio_(devicePixelRatio) {
    labelImages_.reserve(overlay_.labels.size());
    for (const OverlayLabel& label : overlay_.labels)
        labelImages_.push_back(RenderLabel(label.text, devicePixelRatio_));
}

void OverlayDrawing::Draw() const {
    if (overlay_.Empty())
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FOG);
    glDisable(GL_DITHER);
    glColor3fv(kInk);

    glLineWidth(static_cast<GLfloat>(kLineWidth * devicePixelRatio_));
    glBegin(GL_LINE_LOOP);
    Vertices(overlay_.outline);
    glEnd();

    glPointSize(static_cast<GLfloat>(kDotSize * devicePixelRatio_));
    glBegin(GL_POINTS);
    Vertices(overlay_.dots);
    glEnd();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelZoom(1, 1);
    const WindowProjection project;
    for (size_t i = 0; i < labelImages_.size(); ++i) {
        const OverlayLabel& label = overlay_.labels[i];
        const QImage& image = labelImages_[i];
        const auto anchor = project(label.anchor);
        const auto from = project(label.awayFrom);
        const QPointF away(anchor[0] - from[0], anchor[1] - from[1]);
        const qreal length = std::hypot(away.x(), away.y());
        // Seen straight along the line between them (a cube along its diagonal), the nearer
        // label goes up and the farther one down, so the two do not cover each other.
        const QPointF direction = length >= 1           ? away / length
                                  : anchor[2] < from[2] ? QPointF(0, 1)
                                                        : QPointF(0, -1);
        // The text's centre goes far enough along the direction that its box clears the anchor.
        const qreal reach = std::abs(direction.x()) * image.width() / 2 +
                            std::abs(direction.y()) * image.height() / 2 +
                            kLabelGap * devicePixelRatio_;
        const QPointF move = direction * reach - QPointF(image.width(), image.height()) / 2;
        glRasterPos3f(label.anchor[0], label.anchor[1], label.anchor[2]);
        // A move of a valid raster position keeps it valid even where the text's corner falls
        // outside the view.
        glBitmap(0, 0, 0, 0, static_cast<GLfloat>(move.x()), static_cast<GLfloat>(move.y()),
                 nullptr);
        glDrawPixels(image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.constBits());
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace plandor
