/*
 * Reads the settings list into text assets, one slot per item and in list order. One picks the
 * form of each item. An unusable item becomes a null slot and a missing text an empty asset, so
 * neither stops the rest.
 */
#include "HaldenEngine/Animation/AnimatorControllerHolder.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "HaldenEngine/Resource/HolderList.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

namespace {

std::shared_ptr<const stage::TextAsset> Asset(std::string name, std::vector<std::uint8_t> bytes) {
    return std::make_shared<const stage::TextAsset>(std::move(name), std::move(bytes));
}

// An entry that cannot be read gives an asset with no bytes, not null, so its name is kept for the
// registry's error message.
std::shared_ptr<const stage::TextAsset> FromEntry(const stage::SettingsReader& s, std::string name,
                                                  const std::string& entry) {
    std::optional<std::vector<std::uint8_t>> bytes = s.ReadEntry(entry);
    return Asset(std::move(name), bytes ? std::move(*bytes) : std::vector<std::uint8_t>{});
}

std::shared_ptr<const stage::TextAsset> One(const stage::SettingsReader& s, const nlohmann::json& item) {
    if (item.is_string()) {
        const std::string entry = item.get<std::string>();
        // The stem drops the folder and the last extension only: "a/hero.v2.xml" gives "hero.v2".
        return FromEntry(s, std::filesystem::path(entry).stem().string(), entry);
    }
    if (!item.is_object()) {
        // Null is a permitted empty slot and stays quiet; a number or a list is logged.
        if (!item.is_null()) stage::LogSink::Write(stage::LogLevel::Error, "m_animatorCtrls: not a text asset", s.Context());
        return nullptr;
    }
    const std::string name = item.value("name", std::string());
    // When an object has both, its text wins over its entry.
    if (item.contains("text") && item["text"].is_string()) {
        const std::string text = item["text"].get<std::string>();
        return Asset(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    if (item.contains("entry") && item["entry"].is_string()) return FromEntry(s, name, item["entry"].get<std::string>());
    return Asset(name, {});
}

}  // namespace

void AnimatorControllerHolder::ReadSettings(const stage::SettingsReader& settings) {
    // Reading again replaces the list instead of adding to it.
    m_animatorCtrls.clear();
    ForEachHolderItem(settings, "m_animatorCtrls",
                      [&](const nlohmann::json& item) { m_animatorCtrls.push_back(One(settings, item)); });
}
