#include "render/SceneRenderer.h"

#include "render/ApplyMaterial.h"
#include "render/CubeGeometry.h"
#include "render/DrawOrder.h"
#include "render/GLErrors.h"
#include "render/SphereGeometry.h"
#include "scene/GLCamera.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLScene.h"

#include <GL/glext.h>

namespace plandor {

namespace {

// Keeps the modelview matrix of the caller, also when drawing throws.
struct SavedMatrix {
    SavedMatrix() { glPushMatrix(); }
    ~SavedMatrix() { glPopMatrix(); }
    SavedMatrix(const SavedMatrix&) = delete;
    SavedMatrix& operator=(const SavedMatrix&) = delete;
};

void RecordSphere(const TGLSphere& sphere, const GLDisplayList& list) {
    const GLListRecording recording(list);
    glPushAttrib(GL_POLYGON_BIT);
    if (sphere.NormalDirection == TNormalDirection::ndInside)
        glFrontFace(GL_CW);
    glPushMatrix();
    glScalef(sphere.Radius, sphere.Radius, sphere.Radius);
    for (const auto& strip : SphereStrips(sphere)) {
        glBegin(GL_TRIANGLE_STRIP);
        for (const SphereVertex& v : strip) {
            glNormal3fv(v.normal.data());
            glVertex3fv(v.point.data());
        }
        glEnd();
    }
    glPopMatrix();
    glPopAttrib();
}

} // namespace

SceneRenderer::SceneRenderer(int blueBits) : dither_(blueBits < 8) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::SetupState() {
    cache_.Forget();
    const Color4f ambient{0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    cache_.SetEnabled(GL_NORMALIZE, true);
    cache_.SetEnabled(GL_DEPTH_TEST, true);
    cache_.SetEnabled(GL_CULL_FACE, true);
    cache_.SetEnabled(GL_LIGHTING, true);
    cache_.SetEnabled(GL_FOG, false);
    cache_.SetEnabled(GL_DITHER, dither_);
    glDepthFunc(GL_LESS);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glShadeModel(GL_SMOOTH);
}

void SceneRenderer::DrawFrame(TGLScene& scene, TGLCamera* camera, Color4f clearColor, int width,
                              int height) {
    DiscardGLErrors();
    SetupState();
    glClearColor(clearColor.x, clearColor.y, clearColor.z, clearColor.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CheckGLErrors();
    const Vec3f eye = ApplyCamera(camera, width, height);
    SetLights(scene);
    ScenePass(scene, eye);
    CheckGLErrors();
}

Vec3f SceneRenderer::ApplyCamera(TGLCamera* camera, int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (camera)
        if (const auto f = camera->ProjectionFrustum(width, height))
            glFrustum(f->left, f->right, f->bottom, f->top, f->zNear, f->zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (!camera)
        return {};
    glMultMatrixf(camera->ViewMatrix().data());
    return camera->WorldPosition();
}

void SceneRenderer::SetLights(const TGLScene& scene) {
    GLint available = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &available);
    const SavedMatrix view;
    for (int i = 0; i < available; ++i) {
        const auto id = static_cast<GLenum>(GL_LIGHT0 + i);
        TGLLightSource* light =
            i < TGLScene::kLightSlots ? scene.Lights()[static_cast<size_t>(i)] : nullptr;
        if (!light || !light->Shining) {
            cache_.SetEnabled(id, false);
            continue;
        }
        cache_.SetEnabled(id, true);
        glPopMatrix();
        glPushMatrix();
        SetLight(id, *light);
    }
}

void SceneRenderer::SetLight(GLenum id, TGLLightSource& light) {
    const Mat4f& local = light.LocalMatrix();
    if (SceneObject* parent = light.Parent())
        glMultMatrixf(parent->WorldMatrix().data());
    if (light.LightStyle == TLightStyle::lsParallel) {
        glMultMatrixf(local.data());
        const Vec4f direction{light.SpotDirection.x, light.SpotDirection.y, light.SpotDirection.z,
                              0};
        glLightfv(id, GL_POSITION, direction.data());
    } else {
        glLightfv(id, GL_POSITION, light.Position().data());
    }
    glLightfv(id, GL_AMBIENT, light.Ambient.data());
    glLightfv(id, GL_DIFFUSE, light.Diffuse.data());
    glLightfv(id, GL_SPECULAR, light.Specular.data());
    if (light.LightStyle == TLightStyle::lsSpot) {
        if (light.SpotCutOff != 180) {
            glLightfv(id, GL_SPOT_DIRECTION, light.SpotDirection.data());
            glLightf(id, GL_SPOT_EXPONENT, light.SpotExponent);
        }
        glLightf(id, GL_SPOT_CUTOFF, light.SpotCutOff);
    } else {
        glLightf(id, GL_SPOT_CUTOFF, 180);
    }
    glLightf(id, GL_CONSTANT_ATTENUATION, light.ConstAttenuation);
    glLightf(id, GL_LINEAR_ATTENUATION, light.LinearAttenuation);
    glLightf(id, GL_QUADRATIC_ATTENUATION, light.QuadraticAttenuation);
}

void SceneRenderer::ScenePass(TGLScene& scene, Vec3f eye) {
    cache_.ResetMaterials();
    DrawChildren(scene.ObjectRoot(), eye);
    cache_.SetEnabled(GL_BLEND, false);
    cache_.SetEnabled(GL_TEXTURE_2D, false);
    cache_.SetEnabled(GL_TEXTURE_RECTANGLE, false);
    // Carried into the next frame: a blended object tests alpha with the function last set
    // here, not with one of its own.
    cache_.SetEnabled(GL_ALPHA_TEST, true);
    gl_.AlphaFunc(GL_GREATER, 0);
}

void SceneRenderer::DrawChildren(const SceneObject& parent, Vec3f eye) {
    for (SceneObject* child : DrawOrder(parent, eye))
        DrawObject(*child, eye);
}

void SceneRenderer::DrawObject(SceneObject& object, Vec3f eye) {
    const SavedMatrix parent;
    glMultMatrixf(object.LocalMatrix().data());
    if (const TGLMaterial* material = object.Material()) {
        ApplyMaterial(*material, cache_);
        IssueGeometry(object);
        UnApplyMaterial(*material, cache_);
    }
    DrawChildren(object, eye);
}

void SceneRenderer::IssueGeometry(SceneObject& object) {
    switch (object.Kind()) {
    case ObjectKind::Cube:
        IssueCube(static_cast<const TGLCube&>(object));
        break;
    case ObjectKind::Sphere:
        CallSphere(static_cast<const TGLSphere&>(object));
        break;
    case ObjectKind::Polygon: {
        auto& polygon = static_cast<TGLPolygon&>(object);
        auto& surface = polygonSurfaces_[&polygon];
        if (!surface)
            surface = std::make_unique<PolygonSurface>();
        surface->Draw(polygon);
        break;
    }
    default:
        break;
    }
}

void SceneRenderer::IssueCube(const TGLCube& cube) {
    glBegin(GL_QUADS);
    for (const CubeFace& face : CubeFaces(cube)) {
        glNormal3fv(face.normal.data());
        for (const Vec3f& vertex : face.vertices)
            glVertex3fv(vertex.data());
    }
    glEnd();
}

void SceneRenderer::CallSphere(const TGLSphere& sphere) {
    const auto [entry, recordNow] = sphereLists_.try_emplace(&sphere);
    if (recordNow)
        RecordSphere(sphere, entry->second);
    glCallList(entry->second.Id());
}

} // namespace plandor
