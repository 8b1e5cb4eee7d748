/*
 * Finds a held settings asset by exact name, passing over empty slots.
 */
#include "HaldenEngine/Scene/AutoSceneMapInfos.h"

AutoGenMapInfo* AutoSceneMapInfos::GetAutoGenMapInfo(std::string_view name) const {
    for (const auto& info : m_AutoGenMapInfo) {
        if (info && info->name == name) return info.get();
    }
    return nullptr;
}
