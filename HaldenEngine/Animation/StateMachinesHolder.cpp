/*
 * Fills the holder's template list from its settings; One resolves a single item, and items that
 * give no template are dropped.
 */
#include "HaldenEngine/Animation/StateMachinesHolder.h"

#include <filesystem>

#include "HaldenEngine/Resource/HolderList.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

namespace {

std::shared_ptr<const stage::ScriptTemplate> One(const stage::SettingsReader& s, const nlohmann::json& item) {
    if (item.is_object()) return stage::ScriptTemplate::Load(item, std::string());
    if (!item.is_string()) {
        stage::LogSink::Write(stage::LogLevel::Error, "m_stateMachines: not a template", s.Context());
        return nullptr;
    }
    const std::string entry = item.get<std::string>();
    // An entry such as "ai/wolf.json" is read from the bundle and passes "wolf" as the fallback
    // name.
    std::optional<std::vector<std::uint8_t>> bytes = s.ReadEntry(entry);
    if (!bytes) return nullptr;
    return stage::ScriptTemplate::Load(*bytes, std::filesystem::path(entry).stem().string());
}

}  // namespace

void StateMachinesHolder::ReadSettings(const stage::SettingsReader& settings) {
    // Clearing first makes a second read replace the list.
    m_stateMachines.clear();
    ForEachHolderItem(settings, "m_stateMachines", [&](const nlohmann::json& item) {
        // Null results stay out, as the registry reads each template's name unchecked.
        if (auto t = One(settings, item)) m_stateMachines.push_back(std::move(t));
    });
}
