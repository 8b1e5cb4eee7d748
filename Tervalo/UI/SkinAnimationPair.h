#pragma once
// A UI animation clip of the normal skin and the clip that replaces it in
// the alternate one. Clips are named: the switch swaps what the players play.

#include <string>

namespace stage {
class SettingsReader;
}

struct SkinAnimationPair {
    std::string OrigAnimationName;
    std::string NewAnimation;
    // Filled when switching on: the clip that was replaced.
    std::string AnimationOrig;

    static SkinAnimationPair Read(const stage::SettingsReader& s);
};
