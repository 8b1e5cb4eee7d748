#pragma once
// Block "shadow" (1), 18 bytes: the engine's shadow kind (uint16), strength,
// bias, softness and softness fade.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class DataBlockFactoryManager;

class ShadowData : public DataBlock {
public:
    static constexpr std::int64_t kBytes = 18;

    explicit ShadowData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    std::uint16_t m_uShadowMode = 1;
    float m_fShadowStrength = 0.3f;
    float m_fShadowBias = 0.05f;
    float m_fSoftness = 4.0f;
    float m_fSoftnessFade = 1.0f;
};
