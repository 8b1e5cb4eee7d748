#pragma once
// The music of the alternate skin: whether it silences music and sound
// effects, the object shown only in the normal skin and its background
// music's row of the sound table.

#include <cstdint>
#include <string>

#include "Stage/scene/NodeRef.h"

namespace stage {
class SettingsReader;
}

struct SkinMusic {
    bool CloseMusic = true;
    // Filled when the switch is set up.
    bool CloseMusicOrig = false;
    // Not read by the switch.
    std::string strMusicButton = "Button_SystemSetting";
    stage::NodeRef musicGo;
    // A row of the sound table (eSound_DescType).
    std::int32_t sound = 0;

    static SkinMusic Read(const stage::SettingsReader& s);
};
