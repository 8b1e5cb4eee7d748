#pragma once
// What an animator reports of a state and of a running transition.

#include <cstdint>

namespace stage {

struct AnimStateInfo {
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    // Time x speed / length; it grows past 1 as the state keeps playing.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
};

struct AnimTransitionInfo {
    std::int32_t targetFullPathHash = 0;
    float normalizedTime = 0.0f;  // elapsed / duration
    float duration = 0.0f;
};

}  // namespace stage
