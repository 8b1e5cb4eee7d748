#pragma once
// One light of a generated-map settings asset: the values of a scene
// configuration's "lights" and "shadow" blocks, captured from a light of
// the open scene.

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"

#include <cstdint>

namespace stage {
class LightSource;
}

class LightInfo {
public:
    class LightData {
    public:
        stage::Vector4 m_quat{0.0f, 0.0f, 0.0f, 0.0f};
        stage::Colour m_Color{0.0f, 0.0f, 0.0f, 0.0f};
        float m_fIntensity = 0.0f;
        std::uint32_t m_uCookie = 0;
        std::uint32_t m_uCookieSize = 10;
        std::int32_t m_uCullMask = 0;
        std::uint32_t m_uLightMode = 2;
    };

    class ShadowData {
    public:
        std::uint16_t m_uShadowMode = 1;
        float m_fShadowStrength = 0.3f;
        float m_fShadowBias = 0.05f;
        float m_fSoftness = 4.0f;
        float m_fSoftnessFade = 1.0f;
    };

    // Directional lights only; false (and nothing taken) for any other.
    bool SaveLight(const stage::LightSource& light);

    LightData lightData;
    ShadowData shadowData;
};
