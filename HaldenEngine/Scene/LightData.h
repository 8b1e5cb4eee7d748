#pragma once
// The fields every light block shares (36 bytes): colour, intensity, the
// cookie and its size (read and kept, never used), the saved culling mask and
// the render mode.

#include "Stage/math/Colour.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class LightData : public DataBlock {
public:
    static constexpr std::int64_t kBytes = 36;

    using DataBlock::DataBlock;

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    stage::Colour m_Color{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fIntensity = 0.0f;
    std::uint32_t m_uCookie = 0;
    std::uint32_t m_uCookieSize = 10;
    std::int32_t m_uCullMask = 0;
    std::uint32_t m_uLightMode = 2;
};
