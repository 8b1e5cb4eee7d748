#pragma once
// The render settings a generated-map settings asset carries: the fields of
// a scene configuration's "rendersetting" block, with its defaults.

#include "Stage/math/Colour.h"

#include <cstdint>

class RenderSettingInfo {
public:
    std::int32_t m_nTerrainLightIndex = -1;
    stage::Colour m_colorAmbientLight{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fFlareStrength = 0.0f;
    bool m_bFog = false;
    stage::Colour m_FogColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fFogDensity = 0.0f;
    float m_fFogEndDistance = 0.0f;
    std::uint16_t m_fogMode = 0;
    float m_fFogStartDistance = 0.0f;
    float m_fHaloStrength = 0.0f;
};
