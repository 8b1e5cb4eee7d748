/*
 * Keeps one shared map from names to fonts, created on the first GetInstance, and falls back to
 * the built-in font for unknown names. Fonts are handed out as shared pointers, so one in use
 * outlives its removal.
 */
#include "Stage/ui/FontLibrary.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
std::unique_ptr<FontLibrary>& Slot() {
    static std::unique_ptr<FontLibrary> slot;
    return slot;
}
}  // namespace

FontLibrary& FontLibrary::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<FontLibrary>();
    return *s;
}

// References from GetInstance dangle after this; the next call builds an empty library.
void FontLibrary::ResetInstance() { Slot().reset(); }

void FontLibrary::Add(std::shared_ptr<const BitmapFont> font) {
    if (!font) return;
    fonts_[font->Name()] = std::move(font);
}

bool FontLibrary::Remove(std::string_view name) {
    auto it = fonts_.find(name);
    if (it == fonts_.end()) return false;
    fonts_.erase(it);
    return true;
}

void FontLibrary::Clear() { fonts_.clear(); }

std::shared_ptr<const BitmapFont> FontLibrary::Find(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

std::shared_ptr<const BitmapFont> FontLibrary::GetOrBuiltIn(std::string_view name) {
    if (name.empty()) return BitmapFont::BuiltIn();
    if (auto f = Find(name)) return f;
    // The insertion succeeds once per name. Clear leaves this set alone, so a reported name stays
    // quiet until ResetInstance.
    if (reported_.insert(std::string(name)).second) {
        spdlog::warn("Font \"{}\" has no data; labels measure it with the built-in font", name);
    }
    return BitmapFont::BuiltIn();
}

}  // namespace stage
