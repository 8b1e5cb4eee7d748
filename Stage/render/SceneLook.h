#pragma once
// The scene's look (the engine's render settings), recording: fog, ambient
// light, flare and halo strength and the sky-box material. Values read back
// as set; the defaults are the engine's for a new scene.

#include "Stage/math/Colour.h"

#include <memory>

namespace stage {

class Material;

// The engine's numbering.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct SceneLook {
    bool fog = false;
    Colour fogColour{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Colour ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float flareStrength = 1.0f;
    float haloStrength = 0.5f;
    std::shared_ptr<Material> skybox;  // null: cleared

    static SceneLook& GetInstance() {
        static SceneLook instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = SceneLook(); }
};

}  // namespace stage
