#pragma once
// A point light's block: the light fields, its range and position. No file
// of the game holds one; it has no factory and no block number of its own.

#include "HaldenEngine/Scene/LightData.h"
#include "Stage/math/Vectors.h"

class DataBlockFactoryManager;

class PointLightData : public LightData {
public:
    static constexpr std::int64_t kBytes = LightData::kBytes + 16;

    PointLightData(std::string strType, int iType, DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    float m_fRance = 10.0f;
    stage::Vector3 m_vPos{0.0f, 0.0f, 0.0f};
};
