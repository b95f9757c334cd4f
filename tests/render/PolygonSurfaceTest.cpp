#include "render/PolygonSurface.h"
#include "scene/GLPolygon.h"
#include "scene/PlanePatch.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace plandor {
namespace {

struct FeedbackVertex {
    float x, y, s, t;
};

struct PolygonSurfaceTest : testing::Test {
    QOffscreenSurface offscreen;
    QOpenGLContext context;
    // Declared after the context, so the list is deleted while the context is current.
    PolygonSurface surface;
    TGLPolygon polygon{"GLPolygon2"};

    void SetUp() override {
        QSurfaceFormat format;
        format.setVersion(2, 1);
        offscreen.setFormat(format);
        offscreen.create();
        context.setFormat(format);
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&offscreen));
    }

    void SetPatchNodes(std::int32_t k) {
        const std::array<Vec3f, 6> nodes =
            PlanePatchNodes({{{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}}}, k);
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c)
                polygon.SetNode(i, c, nodes[static_cast<size_t>(i)][c]);
    }

    // Draws the polygon in feedback mode with identity transforms on a 2 x 2 viewport, so a
    // vertex at (x, y) comes back at window position (x + 1, y + 1).
    std::vector<std::vector<FeedbackVertex>> DrawInFeedback() {
        std::vector<GLfloat> buffer(4096);
        glViewport(0, 0, 2, 2);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        surface.Draw(polygon);
        const GLint used = glRenderMode(GL_RENDER);
        std::vector<std::vector<FeedbackVertex>> polygons;
        for (GLint i = 0; i < used;) {
            EXPECT_EQ(buffer[static_cast<size_t>(i)], GL_POLYGON_TOKEN);
            const int count = static_cast<int>(buffer[static_cast<size_t>(i) + 1]);
            i += 2;
            auto& vertices = polygons.emplace_back();
            for (int v = 0; v < count; ++v, i += 11) {
                const GLfloat* f = &buffer[static_cast<size_t>(i)];
                vertices.push_back({f[0] - 1, f[1] - 1, f[7], f[8]});
            }
        }
        return polygons;
    }
};

TEST_F(PolygonSurfaceTest, EighteenNodeWritesCostOneTessellation) {
    polygon.SetNodes(std::vector<Vec3f>(6));
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 1);
    SetPatchNodes(5);
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 2);
    EXPECT_FALSE(polygon.StructureChanged());
    surface.Draw(polygon);
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PolygonSurfaceTest, ReplaysTheLastNodesWithTheirPositionAsTextureCoordinate) {
    polygon.SetNodes(std::vector<Vec3f>(6));
    surface.Draw(polygon);
    SetPatchNodes(1);
    const auto polygons = DrawInFeedback();
    const auto replayed = DrawInFeedback();
    EXPECT_EQ(surface.Builds(), 2);
    ASSERT_FALSE(polygons.empty());
    float area = 0;
    for (const auto& p : polygons) {
        ASSERT_EQ(p.size(), 3u);
        area += std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) -
                         (p[2].x - p[0].x) * (p[1].y - p[0].y)) /
                2;
        for (const FeedbackVertex& v : p) {
            EXPECT_NEAR(v.s, v.x, 1e-6);
            EXPECT_NEAR(v.t, v.y, 1e-6);
        }
    }
    // Both faces of the patch at k = 1: 13 times the triangle's 0.005 each.
    EXPECT_NEAR(area, 2 * 13 * 0.005, 1e-6);
    EXPECT_EQ(replayed.size(), polygons.size());
}

TEST_F(PolygonSurfaceTest, FailedBuildClosesTheListAndWaitsForTheNextChange) {
    const float inf = std::numeric_limits<float>::infinity();
    polygon.SetNodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {inf, 1, 0}});
    try {
        surface.Draw(polygon);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "100155: " + std::string(reinterpret_cast<const char*>(
                                   gluErrorString(GLU_TESS_COORD_TOO_LARGE))));
    }
    GLint recording = -1;
    glGetIntegerv(GL_LIST_INDEX, &recording);
    EXPECT_EQ(recording, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_FALSE(polygon.StructureChanged());

    EXPECT_NO_THROW(surface.Draw(polygon));
    EXPECT_EQ(surface.Builds(), 1);
    polygon.SetNode(3, 0, -1);
    EXPECT_NO_THROW(surface.Draw(polygon));
    EXPECT_EQ(surface.Builds(), 2);
}

} // namespace
} // namespace plandor
