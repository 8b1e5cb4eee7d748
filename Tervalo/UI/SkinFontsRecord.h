#pragma once
// The bitmap font of the normal skin and that of the alternate skin.

#include <memory>

namespace stage {
class BitmapFont;
class SettingsReader;
}  // namespace stage

struct SkinFontsRecord {
    std::shared_ptr<const stage::BitmapFont> OldFont;
    std::shared_ptr<const stage::BitmapFont> NewFont;

    static SkinFontsRecord Read(const stage::SettingsReader& s);
};
