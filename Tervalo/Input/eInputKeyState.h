#pragma once

#include <cstdint>

// The key state that fires a binding.
enum eInputKeyState : std::int32_t {
    eKS_None = 0,
    eKS_Hold = 1,  // every frame while the key is held
    eKS_Down = 2,  // the frame the key goes down
    eKS_Up = 3,    // the frame the key comes up
};
