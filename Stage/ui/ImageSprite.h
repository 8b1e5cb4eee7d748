#pragma once
// An image widget drawn from a sprite of an atlas. The atlas is named (and
// looked up in AtlasLibrary when used) or given directly; a sprite name the
// atlas does not hold shows nothing, and GetAtlasSprite answers null.
//
// Settings (beyond Widget's): atlas, sprite, type ("simple", "sliced",
// "tiled", "filled"), fillDirection ("horizontal", "vertical", "radial90",
// "radial180", "radial360"), fillAmount, invert, flip ("nothing",
// "horizontally", "vertically", "both").

#include "Stage/core/SharedText.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class ImageSprite : public CopyableComponent<ImageSprite, Widget> {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip : std::uint8_t { Nothing, Horizontally, Vertically, Both };

    void ReadSettings(const SettingsReader& s) override;

    // Null when no atlas is set or the named one is not loaded.
    std::shared_ptr<SpriteAtlas> Atlas() const;
    const std::string& AtlasName() const { return atlasName_; }
    void SetAtlas(std::shared_ptr<SpriteAtlas> atlas);
    void SetAtlas(const SharedText& name);
    void ClearAtlas();

    const std::string& SpriteName() const { return spriteName_; }
    // Written over the name held: a name of the same length or shorter
    // takes no new room.
    void SetSpriteName(std::string_view name);
    // Room for a sprite name of `length` characters, so that names up to it
    // are written without taking new room.
    void ReserveSpriteName(std::size_t length) { spriteName_.reserve(length); }
    // The sprite of the atlas by the sprite name; null when either is missing.
    const SpriteAtlas::Sprite* GetAtlasSprite() const;
    bool IsValid() const { return GetAtlasSprite() != nullptr; }

    Type GetType() const { return type_; }
    void SetType(Type t);
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float f);
    bool Invert() const { return invert_; }
    void SetInvert(bool i);
    Flip GetFlip() const { return flip_; }
    void SetFlip(Flip f);

    // The widget's own material, else the atlas's.
    std::shared_ptr<UiMaterial> DrawMaterial() const;

    // Simple and filled sprites take the sprite's size (padding included).
    void MakePixelPerfect() override;

private:
    std::shared_ptr<SpriteAtlas> atlas_;
    // Every copy of a screen names the same few atlases.
    SharedText atlasName_;
    // Written in place (animations step through names each frame).
    std::string spriteName_;
    float fillAmount_ = 1.0f;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    Flip flip_ = Flip::Nothing;
    bool invert_ = false;
};

}  // namespace stage
