#include "render/ApplyMaterial.h"

namespace plandor {

namespace {

GLenum ToGL(TPolygonMode mode) {
    switch (mode) {
    case TPolygonMode::pmLines:
        return GL_LINE;
    case TPolygonMode::pmPoints:
        return GL_POINT;
    case TPolygonMode::pmFill:
        break;
    }
    return GL_FILL;
}

void ApplyColors(const TGLFaceProperties& front, GLStateCache& cache) {
    cache.SetShininess(GL_FRONT, static_cast<float>(front.Shininess));
    cache.SetMaterialColor(GL_FRONT, GL_EMISSION, front.Emission);
    cache.SetMaterialColor(GL_FRONT, GL_AMBIENT, front.Ambient);
    cache.SetMaterialColor(GL_FRONT, GL_DIFFUSE, front.Diffuse);
    cache.SetMaterialColor(GL_FRONT, GL_SPECULAR, front.Specular);
}

void ApplyFaceCulling(TFaceCulling culling, GLStateCache& cache) {
    if (culling != TFaceCulling::fcBufferDefault)
        cache.SetEnabled(GL_CULL_FACE, culling == TFaceCulling::fcCull);
}

void Blend(GLStateCache& cache, GLenum source, GLenum destination) {
    cache.SetEnabled(GL_BLEND, true);
    cache.SetEnabled(GL_ALPHA_TEST, true);
    cache.Target().BlendFunc(source, destination);
}

void AlphaTest(GLStateCache& cache, float reference) {
    cache.SetEnabled(GL_BLEND, false);
    cache.SetEnabled(GL_ALPHA_TEST, true);
    cache.Target().AlphaFunc(GL_GEQUAL, reference);
}

void ApplyBlending(TBlendingMode mode, GLStateCache& cache) {
    switch (mode) {
    case TBlendingMode::bmOpaque:
        cache.SetEnabled(GL_BLEND, false);
        cache.SetEnabled(GL_ALPHA_TEST, false);
        break;
    case TBlendingMode::bmTransparency:
        Blend(cache, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case TBlendingMode::bmAdditive:
        Blend(cache, GL_SRC_ALPHA, GL_ONE);
        break;
    case TBlendingMode::bmAlphaTest50:
        AlphaTest(cache, 0.5f);
        break;
    case TBlendingMode::bmAlphaTest100:
        AlphaTest(cache, 1);
        break;
    case TBlendingMode::bmModulate:
        Blend(cache, GL_DST_COLOR, GL_ZERO);
        break;
    }
}

} // namespace

void ApplyMaterial(const TGLMaterial& material, GLStateCache& cache) {
    ApplyColors(material.FrontProperties, cache);
    cache.SetPolygonMode(GL_FRONT, ToGL(material.FrontProperties.PolygonMode));
    ApplyFaceCulling(material.FaceCulling, cache);
    ApplyBlending(material.BlendingMode, cache);
}

void UnApplyMaterial(const TGLMaterial& material, GLStateCache& cache) {
    if (material.FaceCulling != TFaceCulling::fcBufferDefault)
        cache.SetEnabled(GL_CULL_FACE, true);
    if (material.BlendingMode == TBlendingMode::bmAlphaTest50 ||
        material.BlendingMode == TBlendingMode::bmAlphaTest100)
        cache.Target().AlphaFunc(GL_GREATER, 0);
}

} // namespace plandor
