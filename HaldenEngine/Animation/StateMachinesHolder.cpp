#include "HaldenEngine/Animation/StateMachinesHolder.h"

#include <filesystem>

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
    std::optional<std::vector<std::uint8_t>> bytes = s.ReadEntry(entry);
    if (!bytes) return nullptr;
    return stage::ScriptTemplate::Load(*bytes, std::filesystem::path(entry).stem().string());
}

}  // namespace

void StateMachinesHolder::ReadSettings(const stage::SettingsReader& settings) {
    m_stateMachines.clear();
    const nlohmann::json* list = settings.Raw("m_stateMachines");
    if (list == nullptr) return;
    if (!list->is_array()) {
        stage::LogSink::Write(stage::LogLevel::Error, "m_stateMachines is not a list", settings.Context());
        return;
    }
    for (const nlohmann::json& item : *list)
        if (auto t = One(settings, item)) m_stateMachines.push_back(std::move(t));
}
