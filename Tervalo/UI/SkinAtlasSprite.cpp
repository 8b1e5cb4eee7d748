/*
 * Reads both atlases by key; the switch skips a pair missing either.
 */
#include "Tervalo/UI/SkinAtlasSprite.h"

#include "Stage/ui/SpriteAtlas.h"
#include "Tervalo/UI/SkinSettings.h"

SkinAtlasSprite SkinAtlasSprite::Read(const stage::SettingsReader& s) {
    return {SkinSettings::Atlas(s, "OldAtlas"), SkinSettings::Atlas(s, "NewAtlas")};
}
