#pragma once
// What the scene needs of the sound service: its ambient sounds play and
// stop through these slots, which the sound layer fills at start-up (tests
// fill doubles). Empty slots play nothing.

#include "HaldenEngine/Sound/SoundGroup.h"

#include <cstdint>
#include <functional>

class Entity;

struct SceneSound {
    // A sound's handle (its entity's), or 0xFFFFFFFF when it was refused.
    std::function<std::uint32_t(std::uint32_t soundId, SoundGroup group, float volume, bool bLoop)> play;
    std::function<void(std::uint32_t handle)> stop;
    std::function<bool(Entity& soundEntity)> isPlaying;

    static SceneSound& Slots() {
        static SceneSound slots;
        return slots;
    }
    static void Reset() { Slots() = SceneSound{}; }
};
