#pragma once
// What the skin records read from a document's settings besides plain
// values: atlases and fonts by name from the toolkit's libraries. A name the
// library does not hold is logged once and leaves the field empty.

#include <memory>
#include <string_view>
#include <vector>

#include "Stage/scene/SettingsReader.h"

namespace stage {
class BitmapFont;
class SpriteAtlas;
}  // namespace stage

namespace SkinSettings {

std::shared_ptr<stage::SpriteAtlas> Atlas(const stage::SettingsReader& s, std::string_view key);
std::shared_ptr<const stage::BitmapFont> Font(const stage::SettingsReader& s, std::string_view key);

// The records of the list under the key, each read by T::Read.
template <class T>
std::vector<T> ReadList(const stage::SettingsReader& s, std::string_view key) {
    std::vector<T> out;
    for (const stage::SettingsReader& item : s.NestedList(key)) out.push_back(T::Read(item));
    return out;
}

}  // namespace SkinSettings
