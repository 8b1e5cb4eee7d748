#pragma once
// The block grid read as ground kinds: the byte at iX + iZ * m_nW. It has no
// factory or block number of its own.

#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "HaldenEngine/Scene/eTerrainType.h"

class TerrainTypeData : public TerrainBlockData {
public:
    using TerrainBlockData::TerrainBlockData;

    // eTT_None outside 0 <= iX < m_nW, 0 <= iZ < m_nH.
    eTerrainType GetTerrainType(int iX, int iZ) const {
        if (iX < 0 || iZ < 0 || iX >= m_nW || iZ >= m_nH) return eTT_None;
        const auto at = static_cast<std::size_t>(iX + static_cast<long long>(iZ) * m_nW);
        return at < m_bBlock.size() ? static_cast<eTerrainType>(m_bBlock[at]) : eTT_None;
    }
};
