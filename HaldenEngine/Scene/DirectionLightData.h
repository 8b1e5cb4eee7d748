#pragma once
// Block "lights" (0), 52 bytes: the light fields and the light's rotation
// (x, y, z, w).

#include "HaldenEngine/Scene/LightData.h"
#include "Stage/math/Vectors.h"

class DataBlockFactoryManager;

class DirectionLightData : public LightData {
public:
    static constexpr std::int64_t kBytes = LightData::kBytes + 16;

    explicit DirectionLightData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    stage::Vector4 m_quat{0.0f, 0.0f, 0.0f, 0.0f};
};
