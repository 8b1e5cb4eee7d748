#pragma once
// One sound group's volume and mute, applied to each of its sounds.

struct SoundGroupConfig {
    float fVolumn = 1.0f;
    bool bMute = false;
};
