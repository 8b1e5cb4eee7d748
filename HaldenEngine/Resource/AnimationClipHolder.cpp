#include "HaldenEngine/Resource/AnimationClipHolder.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>

void AnimationClipHolder::ReadSettings(const stage::SettingsReader& settings) {
    arrAnimationClips.clear();
    const nlohmann::json* list = settings.Raw("arrAnimationClips");
    if (!list) return;
    if (!list->is_array()) {
        stage::LogSink::Write(stage::LogLevel::Error, "arrAnimationClips is not a list", settings.Context());
        return;
    }
    for (const auto& item : *list) {
        if (item.is_object()) {
            if (auto clip = stage::ClipData::ClipFromJson(item)) arrAnimationClips.push_back(std::move(*clip));
            continue;
        }
        const std::string entry = item.is_string() ? item.get<std::string>() : std::string{};
        const auto data = stage::ClipData::FromEntry(settings, entry);
        if (!data) continue;
        for (const auto& name : data->Names()) arrAnimationClips.push_back(*data->Find(name));
    }
}
