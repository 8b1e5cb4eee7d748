#include "HaldenEngine/Sound/SoundManager.h"

#include <string>

#include "Utilites/Logging/DebugCustom.h"

namespace {

bool IsGroup(SoundGroup group) { return group >= eSG_Effect && group < eSG_Max; }

}  // namespace

void SoundManager::InitModule() {
    m_arrGroupMute.fill(false);
    m_bInited = true;
}

void SoundManager::SetGroupMute(SoundGroup group, bool mute) {
    if (!IsGroup(group)) {
        DebugCustom::LogError("SoundManager.SetGroupMute: no sound group " + std::to_string(static_cast<int>(group)));
        return;
    }
    m_arrGroupMute[group] = mute;
}

bool SoundManager::IsGroupMute(SoundGroup group) const { return IsGroup(group) && m_arrGroupMute[group]; }
