/*
 * Holds a scene's render settings as public fields, which the read and write overrides walk in the
 * order of declaration.
 */
#pragma once
// Block "rendersetting" (4), 59 bytes: the terrain's light-map index, ambient
// light, flare, fog and halo settings.

#include "Stage/math/Colour.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class DataBlockFactoryManager;

class RenderSettingData : public DataBlock {
public:
    // In field order 4 + 16 + 4 + 1 + 16 + 4 + 4 + 2 + 4 + 4 = 59, with a colour as four floats.
    static constexpr std::int64_t kBytes = 59;

    explicit RenderSettingData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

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
