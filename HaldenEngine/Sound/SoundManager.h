#pragma once
// The sound manager: plays the game's sounds in their groups. So far the
// registry entry ("SoundMgr") and the groups' mute switches, which the
// start-up sets (the background music starts muted); playing comes later.

#include <array>

#include "HaldenEngine/Sound/SoundGroup.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class SoundManager : public Singleton, public InstanceHolder<SoundManager> {
public:
    SoundManager() : Singleton(true) {}

    // Makes the five groups, none muted.
    void InitModule();
    // A group outside eSG_Effect..eSG_BG is refused with a logged error.
    void SetGroupMute(SoundGroup group, bool mute);
    // False for a group that does not exist (also before InitModule).
    bool IsGroupMute(SoundGroup group) const;
    bool IsInitialised() const { return m_bInited; }

private:
    std::array<bool, eSG_Max> m_arrGroupMute{};
    bool m_bInited = false;
};
