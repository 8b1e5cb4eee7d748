#pragma once
// Block "block" (6), not part of a scene configuration: the walkable grid of
// 0.5-unit cells, 2 nW columns by 2 nH rows, cell (x, z) at x + z * m_nDW.
// Stored as m_nW x m_nH bytes, byte k holding cells 4k .. 4k+3 in bits 1 to 4.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <vector>

class DataBlockFactoryManager;

class TerrainBlockData : public DataBlock {
public:
    static constexpr float nodesize = 0.5f;
    static constexpr float halfnodesize = 0.25f;

    TerrainBlockData(int nW, int nH, DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    // True when the cell is blocked or outside the grid.
    bool GetTerrainBlock(int nX, int nZ) const;
    void SetTerrainBlock(int nX, int nZ, bool bBlock);

    std::int32_t m_nW = 0;
    std::int32_t m_nH = 0;
    std::int32_t m_nDW = 0;
    std::int32_t m_nDH = 0;
    std::vector<std::uint8_t> m_bBlock;
};
