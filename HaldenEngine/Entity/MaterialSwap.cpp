/*
 * Swaps a renderer's shared material for a prepared copy and later puts the remembered one back.
 * Apply records the material and the kind in force, and Restore uses both to decide whether there
 * is anything to undo.
 */
#include "HaldenEngine/Entity/MaterialSwap.h"

#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"

std::shared_ptr<stage::Material> MaterialSwap::CopyWithTexture(const stage::Material& material,
                                                               const stage::Material* from) {
    auto copy = std::make_shared<stage::Material>(material);
    if (from == nullptr) return copy;
    constexpr std::string_view main = stage::Material::kMainTexture;
    // A loaded texture is handed over as an object; one known only by name is carried over as that
    // name.
    if (auto texture = from->GetTexture(main)) copy->SetTexture(main, std::move(texture));
    else if (from->HasTexture(main)) copy->SetTexture(main, from->GetTextureName(main));
    return copy;
}

void MaterialSwap::Apply(stage::SurfaceRenderer& render, const std::shared_ptr<stage::Material>& material,
                         ShaderType type, const stage::Vector4& color, float alpha) {
    // For ST_ORIGIN the kind becomes current at once, so the test below takes the refresh path and
    // the renderer is given no copy.
    if (type == ST_ORIGIN) {
        current = ST_ORIGIN;
        original = render.SharedMaterial();
    }
    if (!material) return;
    if (type == current) {
        // Only colour and alpha settings are refreshed here, and the remembered original is left
        // untouched.
        if (const std::shared_ptr<stage::Material> own = render.GetMaterial())
            ShaderManager::UpdateMaterial(*own, type, color, alpha);
        return;
    }
    original = render.SharedMaterial();
    auto copy = CopyWithTexture(*material, original.get());
    ShaderManager::UpdateMaterial(*copy, type, color, alpha);
    render.SetSharedMaterial(std::move(copy));
    current = type;
}

void MaterialSwap::Restore(stage::SurfaceRenderer& render, ShaderType type) {
    // Nothing was remembered, or the requested kind is already in force, so the renderer keeps its
    // material.
    if (!original || type == current) return;
    current = type;
    render.SetSharedMaterial(std::move(original));
    original.reset();
}
