#pragma once
// Block "heights" (5), not part of a scene configuration: a grid of
// (nW + 1) x (nH + 1) heights in hundredths of a unit, point (x, z) at
// x + z * m_nW. Stored as clamp(trunc(h * 100), 0, 65535) in 16 bits.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <vector>

class DataBlockFactoryManager;

class TerrainHeightData : public DataBlock {
public:
    TerrainHeightData(int nW, int nH, DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    void SetTerrainHeight(int iX, int iZ, float f);
    // 0 with the warning "InterpolTerrainHeight not find point" outside the
    // grid's cells.
    float InterpolTerrainHeight(float fX, float fZ) const;

    std::int32_t m_nW = 0;
    std::int32_t m_nH = 0;
    std::vector<float> m_fHeights;

private:
    void EnsureHeights();
};
