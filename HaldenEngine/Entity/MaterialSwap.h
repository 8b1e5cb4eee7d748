#pragma once
// The material override of one renderer: a copy of the requested material
// taking the original's main texture, set up for the kind, colour and
// alpha; the original is kept to put back. A repeated request of the
// current kind only refreshes the renderer's own material.

#include <memory>

#include "HaldenEngine/Scene/ShaderType.h"
#include "Stage/math/Vectors.h"

namespace stage {
class Material;
class SurfaceRenderer;
}  // namespace stage

struct MaterialSwap {
    std::shared_ptr<stage::Material> original;
    ShaderType current = ST_MAX;

    void Apply(stage::SurfaceRenderer& render, const std::shared_ptr<stage::Material>& material, ShaderType type,
               const stage::Vector4& color, float alpha);
    // Puts the original back unless the kind is already the current one.
    void Restore(stage::SurfaceRenderer& render, ShaderType type);
    // A copy of the material with the main texture of `from`.
    static std::shared_ptr<stage::Material> CopyWithTexture(const stage::Material& material,
                                                            const stage::Material* from);
};
