/*
 * Keeps one shared library, built on first use, whose atlases are looked up by name; Get adds a
 * one-time warning to Find.
 */
#include "Stage/ui/AtlasLibrary.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
std::unique_ptr<AtlasLibrary>& Slot() {
    static std::unique_ptr<AtlasLibrary> slot;
    return slot;
}
}  // namespace

AtlasLibrary& AtlasLibrary::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<AtlasLibrary>();
    return *s;
}

// The next GetInstance builds an empty library; references taken before this call dangle.
void AtlasLibrary::ResetInstance() { Slot().reset(); }

void AtlasLibrary::Add(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
    // std::move is only a cast here, so Name() is still read from a live pointer.
    atlases_[atlas->Name()] = std::move(atlas);
}

bool AtlasLibrary::Remove(std::string_view name) {
    auto it = atlases_.find(name);
    if (it == atlases_.end()) return false;
    atlases_.erase(it);
    return true;
}

void AtlasLibrary::Clear() { atlases_.clear(); }

std::shared_ptr<SpriteAtlas> AtlasLibrary::Find(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteAtlas> AtlasLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto a = Find(name)) return a;
    // insert reports true only for a new name. Clear leaves reported_ alone, so a name is logged
    // once per library.
    if (reported_.insert(std::string(name)).second) spdlog::warn("Atlas \"{}\" is not loaded", name);
    return nullptr;
}

}  // namespace stage
