/*
 * Gives a sprite its own mask material and keeps that material's main texture equal to the
 * atlas's. OnFrame looks the sprite up anew, has InitMaterial swap the material once, then
 * compares textures and copies on a difference. The swap waits until the sprite has a material to
 * copy from.
 */
#include "Tervalo/UI/UISpriteMask.h"

#include <array>
#include <memory>
#include <string_view>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"

namespace {

constexpr std::string_view kMask = "_Mask";
constexpr std::array<std::string_view, 4> kMaskNumbers{"_WidthRate", "_HeightRate", "_XOffset", "_YOffset"};

void CopyTexture(const stage::UiMaterial& from, stage::UiMaterial& to, std::string_view property) {
    // A texture that is not loaded is passed on by name; a property the source lacks leaves the
    // target untouched.
    if (const auto texture = from.GetTexture(property)) to.SetTexture(property, texture);
    else if (from.HasTexture(property)) to.SetTexture(property, from.GetTextureName(property));
}

}  // namespace

void UISpriteMask::OnFrame() {
    stage::ImageSprite* sprite = Node()->GetComponent<stage::ImageSprite>();
    s = stage::ComponentRef<stage::ImageSprite>(sprite);
    if (sprite == nullptr || !sprite->DrawMaterial()) return;
    if (!m_bInitMaterial) InitMaterial(*sprite);
    const auto atlas = sprite->Atlas();
    const std::shared_ptr<stage::UiMaterial> atlasMaterial = atlas ? atlas->Material() : nullptr;
    if (!atlasMaterial) return;
    stage::UiMaterial& own = *sprite->DrawMaterial();
    // The name alone is not enough: a texture object can change under the same name.
    if (own.MainTextureName() != atlasMaterial->MainTextureName() || own.MainTexture() != atlasMaterial->MainTexture()) {
        CopyTexture(*atlasMaterial, own, stage::UiMaterial::kMainTexture);
    }
}

void UISpriteMask::InitMaterial(stage::ImageSprite& sprite) {
    m_bInitMaterial = true;
    // The sprite's material: its own, else the atlas's.
    const std::shared_ptr<stage::UiMaterial> from = sprite.DrawMaterial();
    const stage::UiMaterial& old = *from;
    auto own = std::make_shared<stage::UiMaterial>(old.Shader());
    CopyTexture(old, *own, stage::UiMaterial::kMainTexture);
    CopyTexture(old, *own, kMask);
    // Only the shader, two textures and these four numbers carry over; other properties of the old
    // material do not.
    for (std::string_view number : kMaskNumbers) own->SetFloat(number, old.GetFloat(number));
    sprite.SetMaterial(std::move(own));
}
