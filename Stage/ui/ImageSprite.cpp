/*
 * Holds what an image widget needs for drawing: an atlas, a sprite name and the type, fill and
 * flip choices. Sprite and material are resolved on each request through Atlas, which prefers an
 * atlas given directly and otherwise looks the name up, so a named atlas may be loaded after the
 * name is set. The setters store their value and then call MarkChanged, and those for sprite name
 * and fill amount skip both when nothing differs.
 */
#include "Stage/ui/ImageSprite.h"

#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace stage {

void ImageSprite::ReadSettings(const SettingsReader& s) {
    Widget::ReadSettings(s);
    // Guarded because setting by name drops an atlas that was given directly; settings without
    // this key must leave it in place.
    if (s.Has("atlas")) SetAtlas(s.GetString("atlas"));
    spriteName_ = s.GetString("sprite", spriteName_);
    type_ = uisettings::Choice(s, "type", type_,
                               {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"tiled", Type::Tiled}, {"filled", Type::Filled}});
    fillDirection_ = uisettings::Choice(s, "fillDirection", fillDirection_,
                                        {{"horizontal", FillDirection::Horizontal},
                                         {"vertical", FillDirection::Vertical},
                                         {"radial90", FillDirection::Radial90},
                                         {"radial180", FillDirection::Radial180},
                                         {"radial360", FillDirection::Radial360}});
    // Goes through the setter so that values from settings get the same clamping as values from
    // code.
    if (s.Has("fillAmount")) SetFillAmount(s.GetFloat("fillAmount", fillAmount_));
    invert_ = s.GetBool("invert", invert_);
    flip_ = uisettings::Choice(s, "flip", flip_,
                               {{"nothing", Flip::Nothing},
                                {"horizontally", Flip::Horizontally},
                                {"vertically", Flip::Vertically},
                                {"both", Flip::Both}});
}

std::shared_ptr<SpriteAtlas> ImageSprite::Atlas() const {
    if (atlas_) return atlas_;
    if (atlasName_.empty()) return nullptr;
    return AtlasLibrary::GetInstance().Get(atlasName_);
}

void ImageSprite::SetAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    // The name follows the object, so AtlasName agrees with Atlas; a null atlas clears both.
    atlasName_ = atlas_ ? SharedText(atlas_->Name()) : SharedText();
    MarkChanged();
}

void ImageSprite::SetAtlas(const SharedText& name) {
    // The direct atlas must go, or Atlas would keep answering with it and never look up the new
    // name.
    atlas_.reset();
    atlasName_ = name;
    MarkChanged();
}

void ImageSprite::ClearAtlas() {
    atlas_.reset();
    atlasName_ = SharedText();
    MarkChanged();
}

void ImageSprite::SetSpriteName(std::string_view name) {
    if (name == spriteName_) return;
    spriteName_.assign(name);
    MarkChanged();
}

const SpriteAtlas::Sprite* ImageSprite::GetAtlasSprite() const {
    if (spriteName_.empty()) return nullptr;
    auto atlas = Atlas();
    return atlas ? atlas->GetSprite(spriteName_) : nullptr;
}

void ImageSprite::SetType(Type t) {
    type_ = t;
    MarkChanged();
}

void ImageSprite::SetFillDirection(FillDirection d) {
    fillDirection_ = d;
    MarkChanged();
}

void ImageSprite::SetFillAmount(float f) {
    // NaN must be replaced before the clamp, which would let it through, and it would then never
    // equal the held amount. Infinities also become 0, so positive infinity gives an empty fill
    // and not a full one, while 1.5 becomes 1.
    f = std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    MarkChanged();
}

void ImageSprite::SetInvert(bool i) {
    invert_ = i;
    MarkChanged();
}

void ImageSprite::SetFlip(Flip f) {
    flip_ = f;
    MarkChanged();
}

std::shared_ptr<UiMaterial> ImageSprite::DrawMaterial() const {
    if (Material()) return Material();
    auto atlas = Atlas();
    return atlas ? atlas->Material() : nullptr;
}

void ImageSprite::MakePixelPerfect() {
    const SpriteAtlas::Sprite* sp = GetAtlasSprite();
    if (!sp) return;
    if (type_ == Type::Simple || type_ == Type::Filled) {
        // The padding counts towards the size: a sprite 60 wide with 2 of padding on the left and
        // right makes the widget 64 wide. Without a sprite the size was already left as it is.
        SetDimensions(sp->width + sp->paddingLeft + sp->paddingRight, sp->height + sp->paddingBottom + sp->paddingTop);
    } else {
        // Sliced and tiled sprites keep their size but never shrink below
        // their borders.
        SetDimensions(std::max(Width(), sp->borderLeft + sp->borderRight),
                      std::max(Height(), sp->borderBottom + sp->borderTop));
    }
}

}  // namespace stage
