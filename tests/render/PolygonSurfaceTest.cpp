/*
 * Checks PolygonSurface in a real OpenGL 2.1 context on an offscreen surface. Draw tessellates a
 * changed polygon into a display list and replays that list while nothing changes, and Builds
 * counts the tessellations. The fixture makes the context current before a test issues any GL
 * call. Tests then change nodes, draw, and read the GL state back to see what the list sent.
 */
#include "render/PolygonSurface.h"
#include "scene/GLPolygon.h"
#include "scene/PlanePatch.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace plandor {
namespace {

struct PolygonSurfaceTest : testing::Test {
    QOffscreenSurface offscreen;
    QOpenGLContext context;
    // Declared after the context, so the list is deleted while the context is current.
    PolygonSurface surface;
    TGLPolygon polygon{"GLPolygon2"};

    // Six nodes have to exist before SetPatchNodes can write to them one by one.
    PolygonSurfaceTest() { polygon.SetNodes(std::vector<Vec3f>(6)); }

    void SetUp() override {
        QSurfaceFormat format;
        format.setVersion(2, 1);
        offscreen.setFormat(format);
        offscreen.create();
        context.setFormat(format);
        // A failed assertion in SetUp keeps the test body from running without a current context.
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&offscreen));
    }

    // Writes single coordinates, 6 × 3 = 18 calls, so a surface that rebuilt on each write would
    // show in Builds.
    void SetPatchNodes(std::int32_t k) {
        const std::array<Vec3f, 6> nodes =
            PlanePatchNodes({{{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}}}, k);
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c)
                polygon.SetNode(i, c, nodes[static_cast<size_t>(i)][c]);
    }

    // Sets a current normal and texture coordinate, draws, and reads them back: a replay
    // leaves the last ones it sends.
    std::pair<Vec3f, Vec4f> DrawAfter(Vec3f normal) {
        glNormal3fv(normal.data());
        // No node can yield these values, since IsNodeTexCoord wants z = 0 and w = 1. If the draw
        // sends no coordinate, the check fails.
        glTexCoord4f(9, 9, 9, 9);
        surface.Draw(polygon);
        Vec3f n;
        Vec4f t;
        // GL writes three floats here and four below, starting at x, so the vectors' components
        // must lie next to each other in memory.
        glGetFloatv(GL_CURRENT_NORMAL, &n.x);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, &t.x);
        return {n, t};
    }

    bool IsNodeTexCoord(Vec4f t) const {
        return t.z == 0 && t.w == 1 && std::ranges::any_of(polygon.Nodes(), [&](Vec3f v) {
                   return v.x == t.x && v.y == t.y;
               });
    }
};

TEST_F(PolygonSurfaceTest, EighteenNodeWritesCostOneTessellation) {
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 1);
    SetPatchNodes(5);
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 2);
    // Draw clears the polygon's change flag, which is why the next two draws replay the list.
    EXPECT_FALSE(polygon.StructureChanged());
    surface.Draw(polygon);
    surface.Draw(polygon);
    EXPECT_EQ(surface.Builds(), 2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PolygonSurfaceTest, ReplaysTheNewNodesWithTheirPositionAsTextureCoordinate) {
    surface.Draw(polygon);
    SetPatchNodes(1);
    // The first pass builds the list and the second replays it; both must leave the same state, so
    // the recording pass has to draw as well.
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw == 0 ? "recorded" : "replayed");
        const auto [normal, texCoord] = DrawAfter({0, 1, 0});
        EXPECT_EQ(normal, (Vec3f{0, 0, -1})) << "the bottom face's normal comes last";
        EXPECT_TRUE(IsNodeTexCoord(texCoord)) << texCoord.x << ", " << texCoord.y;
    }
    EXPECT_EQ(surface.Builds(), 2);
}

TEST_F(PolygonSurfaceTest, WithoutANormalTheSurfaceKeepsTheCurrentOne) {
    // At multiplier 0 the first three nodes give no normal, so the (0, 1, 0) set before the draw
    // must survive it.
    SetPatchNodes(0);
    const auto [normal, texCoord] = DrawAfter({0, 1, 0});
    EXPECT_EQ(normal, (Vec3f{0, 1, 0}));
    EXPECT_TRUE(IsNodeTexCoord(texCoord)) << texCoord.x << ", " << texCoord.y;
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
    // Starting from -1 keeps a failed query from passing as 0, the value GL reports when no list
    // is being recorded.
    GLint recording = -1;
    glGetIntegerv(GL_LIST_INDEX, &recording);
    EXPECT_EQ(recording, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The flag is cleared even though the build failed, so the next draw does not throw the same
    // error again. The failed attempt counts as build 1, and replacing the infinite coordinate
    // leads to build 2.
    EXPECT_FALSE(polygon.StructureChanged());

    EXPECT_NO_THROW(surface.Draw(polygon));
    EXPECT_EQ(surface.Builds(), 1);
    polygon.SetNode(3, 0, -1);
    EXPECT_NO_THROW(surface.Draw(polygon));
    EXPECT_EQ(surface.Builds(), 2);
}

} // namespace
} // namespace plandor
