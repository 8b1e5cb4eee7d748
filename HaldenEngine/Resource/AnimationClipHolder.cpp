/*
 * Rebuilds the clip list from the settings, accepting inline clip objects and names of clip
 * documents side by side.
 */
#include "HaldenEngine/Resource/AnimationClipHolder.h"

#include "HaldenEngine/Resource/HolderList.h"

void AnimationClipHolder::ReadSettings(const stage::SettingsReader& settings) {
    arrAnimationClips.clear();
    ForEachHolderItem(settings, "arrAnimationClips", [&](const nlohmann::json& item) {
        if (item.is_object()) {
            // An inline object that does not convert adds nothing; the return ends this item only,
            // not the walk.
            if (auto clip = stage::ClipData::ClipFromJson(item)) arrAnimationClips.push_back(std::move(*clip));
            return;
        }
        const std::string entry = item.is_string() ? item.get<std::string>() : std::string{};
        const auto data = stage::ClipData::FromEntry(settings, entry);
        if (!data) return;
        for (const auto& name : data->Names()) arrAnimationClips.push_back(*data->Find(name));
    });
}
