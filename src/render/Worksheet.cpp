#include "render/Worksheet.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace plandor {

namespace {

// The share of the view's shorter side the cube's picture takes.
constexpr double kFilled = 0.74;
constexpr GLfloat kEdgeInk[3] = {0.25F, 0.25F, 0.3F};
constexpr GLfloat kPointColour[3] = {0, 0, 1};
constexpr double kEdgeWidth = 2; // logical pixels
constexpr double kPointSize = 9; // logical pixels

// Far enough in front of and behind the plane z = 0 to keep every point drawn.
double DepthReach(const WorksheetPicture& picture) {
    double reach = picture.cubeSize;
    for (const auto* points : {&picture.points, &picture.frame})
        for (const Vec3f& p : *points)
            reach = std::max(reach, static_cast<double>(std::abs(p[2])));
    return 2 * reach + 1;
}

void SetProjection(const WorksheetFit& fit, QSize size, double depth) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-fit.origin.x() / fit.scale, (size.width() - fit.origin.x()) / fit.scale,
            -fit.origin.y() / fit.scale, (size.height() - fit.origin.y()) / fit.scale, -depth,
            depth);
    // x' = x - k z, y' = y - k z: the receding edges slant as the worksheet draws them.
    constexpr double k = kWorksheetDepthShift;
    constexpr GLdouble shear[16] = {1, 0, 0, 0, 0, 1, 0, 0, -k, -k, 1, 0, 0, 0, 0, 1};
    glMultMatrixd(shear);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Lines(const std::vector<WorksheetLine>& lines, bool hidden) {
    glBegin(GL_LINES);
    for (const WorksheetLine& line : lines) {
        if (line.hidden != hidden)
            continue;
        glVertex3fv(line.from.data());
        glVertex3fv(line.to.data());
    }
    glEnd();
}

} // namespace

WorksheetFit FitWorksheet(const WorksheetPicture& picture, QSize size) {
    // The projected cube is a square of side a (1 + k) about the origin; a cube of size 0 is
    // fitted as one of size 1, for its points to show where it is.
    const double half = (picture.cubeSize > 0 ? picture.cubeSize : 1.0) / 2;
    const double reach = half * (1 + kWorksheetDepthShift);
    double left = -reach, right = reach, bottom = -reach, top = reach;
    for (const Vec3f& p : picture.frame) {
        const double x = p[0] - kWorksheetDepthShift * p[2];
        const double y = p[1] - kWorksheetDepthShift * p[2];
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const double width = std::max(size.width(), 1);
    const double height = std::max(size.height(), 1);
    const double scale =
        kFilled * std::min(width / (right - left), height / (top - bottom)) * picture.zoom;
    const QPointF middle((left + right) / 2, (bottom + top) / 2);
    return {scale, QPointF(width / 2, height / 2) - middle * scale};
}

void DrawWorksheet(const WorksheetPicture& picture, Color4f clear, QSize size,
                   double devicePixelRatio) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glClearColor(clear.x, clear.y, clear.z, clear.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetProjection(FitWorksheet(picture, size), size, DepthReach(picture));
    for (const GLenum off : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_TEXTURE_2D, GL_FOG,
                             GL_ALPHA_TEST, GL_DITHER})
        glDisable(off);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (picture.fill.size() >= 3) {
        glColor4f(picture.fillColour.x, picture.fillColour.y, picture.fillColour.z,
                  picture.fillColour.w);
        glBegin(GL_POLYGON);
        for (const Vec3f& p : picture.fill)
            glVertex3fv(p.data());
        glEnd();
    }

    glColor3fv(kEdgeInk);
    glLineWidth(static_cast<GLfloat>(kEdgeWidth * devicePixelRatio));
    Lines(picture.edges, false);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(std::max(1, static_cast<int>(std::lround(2 * devicePixelRatio))), 0x0F0F);
    Lines(picture.edges, true);
    glDisable(GL_LINE_STIPPLE);

    glEnable(GL_POINT_SMOOTH);
    glColor3fv(kPointColour);
    glPointSize(static_cast<GLfloat>(kPointSize * devicePixelRatio));
    glBegin(GL_POINTS);
    for (const Vec3f& p : picture.points)
        glVertex3fv(p.data());
    glEnd();
    glPopAttrib();
}

} // namespace plandor
