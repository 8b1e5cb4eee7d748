#pragma once
// An atlas of the normal skin and the alternate skin's atlas with sprites of
// the same names.

#include <memory>

namespace stage {
class SettingsReader;
class SpriteAtlas;
}  // namespace stage

struct SkinAtlasSprite {
    std::shared_ptr<stage::SpriteAtlas> OldAtlas;
    std::shared_ptr<stage::SpriteAtlas> NewAtlas;

    static SkinAtlasSprite Read(const stage::SettingsReader& s);
};
