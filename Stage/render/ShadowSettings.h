#pragma once
// The quality settings the game changes for shadows, recording: the shadow
// distance and the shadow-mask mode (0 shadow mask, 1 distance shadow mask,
// the engine's numbering). Defaults are a new project's top quality level.

namespace stage {

enum class ShadowMaskMode { ShadowMask = 0, DistanceShadowMask = 1 };

struct ShadowSettings {
    float shadowDistance = 150.0f;
    ShadowMaskMode shadowMaskMode = ShadowMaskMode::DistanceShadowMask;

    static ShadowSettings& GetInstance() {
        static ShadowSettings instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = ShadowSettings(); }
};

}  // namespace stage
