#pragma once
// What the device can draw, as the game asks before it turns effects on:
// image effects and 3D textures (both supported unless a test says not) and
// the project's colour space (gamma unless set).

namespace stage {

enum class ColourSpace { Gamma = 0, Linear = 1 };

struct RenderCapabilities {
    bool supportsImageEffects = true;
    bool supports3DTextures = true;
    ColourSpace colourSpace = ColourSpace::Gamma;

    static RenderCapabilities& GetInstance() {
        static RenderCapabilities instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = RenderCapabilities(); }
};

}  // namespace stage
