/*
 * Turns asset names in the settings into shared objects from the atlas and font libraries. Both
 * lookups take the same path: read the name, ask the library and report a miss through Unknown, so
 * callers have to accept null.
 */
#include "Tervalo/UI/SkinSettings.h"

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/BitmapFont.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/SpriteAtlas.h"

namespace {

void Unknown(const stage::SettingsReader& s, std::string_view key, const char* what, const std::string& name) {
    stage::LogSink::Write(stage::LogLevel::Error, s.Context() + ": setting \"" + std::string(key) + "\" names the " +
                                                      what + " \"" + name + "\", which is not loaded");
}

}  // namespace

namespace SkinSettings {

std::shared_ptr<stage::SpriteAtlas> Atlas(const stage::SettingsReader& s, std::string_view key) {
    const std::string name = s.GetString(key);
    // An empty name means that no atlas was chosen, so it returns null without the error an
    // unknown name gets.
    if (name.empty()) return nullptr;
    std::shared_ptr<stage::SpriteAtlas> atlas = stage::AtlasLibrary::GetInstance().Find(name);
    if (!atlas) Unknown(s, key, "atlas", name);
    return atlas;
}

std::shared_ptr<const stage::BitmapFont> Font(const stage::SettingsReader& s, std::string_view key) {
    const std::string name = s.GetString(key);
    if (name.empty()) return nullptr;
    std::shared_ptr<const stage::BitmapFont> font = stage::FontLibrary::GetInstance().Find(name);
    if (!font) Unknown(s, key, "font", name);
    return font;
}

}  // namespace SkinSettings
