#pragma once

#include "render/GLStateCache.h"
#include "scene/Material.h"

namespace plandor {

// Before an object's geometry: the front colours, the front polygon mode, the face culling
// and the blending of its material.
void ApplyMaterial(const TGLMaterial& material, GLStateCache& cache);

// After it: gives the view back its face culling and the alpha test the end of a scene
// pass leaves.
void UnApplyMaterial(const TGLMaterial& material, GLStateCache& cache);

} // namespace plandor
