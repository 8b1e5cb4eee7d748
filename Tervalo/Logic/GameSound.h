#pragma once
// The game's sound player: a row of the sound table (84) plays its resource
// through the sound manager in the row's group, and each sound that starts
// logs its voice once its model is there. The hub, the screens, the
// background music and the features all play here.

#include <cstdint>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"

class GameSound {
public:
    // The sound handle of nothing played.
    static constexpr std::uint32_t kNoSound = 0xFFFFFFFFu;
    // What the entity manager knows of a playing sound.
    enum class SoundState { None, Loading, Playing, Finished };

    // The row's resource in the group of its eSound_Type; kNoSound without
    // the table or the row, with a resource id below 1 or a type that names
    // no group.
    static std::uint32_t PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& notify, bool bLoop,
                                   float fVolume);
    static void StopSound(std::uint32_t handle);
    static SoundState GetSoundState(std::uint32_t handle);
};
