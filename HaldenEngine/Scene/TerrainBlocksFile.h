#pragma once
// A block file of the scene configuration's type that holds only the two
// terrain blocks, "heights" and "block", as the authoring scan writes them
// for a width x depth world-unit ground. Its block factories are those of
// SceneCfg::RegisterDataBlocks.

#include "HaldenEngine/Scene/SceneCfg.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "HaldenEngine/Scene/TerrainHeightData.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"

#include <cstdint>
#include <vector>

class TerrainBlocksFile : public DataBlockFile {
public:
    TerrainBlocksFile(std::string strName, int width, int depth)
        : DataBlockFile(std::move(strName), SceneCfg::kFileType, SceneCfg::kBlockLimit,
                        &DataBlockFactoryManager::GetInstance()) {
        CreateDataBlock(eDB_Heights, width, depth);
        CreateDataBlock(eDB_Block, width, depth);
    }
    bool CheckType(int iType) override { return iType == SceneCfg::kFileType; }

    TerrainHeightData* Heights() const { return dynamic_cast<TerrainHeightData*>(GetDataBlock(eDB_Heights)); }
    TerrainBlockData* Cells() const { return dynamic_cast<TerrainBlockData*>(GetDataBlock(eDB_Block)); }

    // The scan's tables: its W x D nodes of nodeSize (1 blocked) over the
    // half-unit cells, and its (width + 1) x (depth + 1) vertex heights.
    void Fill(const std::vector<std::uint8_t>& nodes, std::int32_t nodesW, std::int32_t nodesD, float nodeSize,
              const std::vector<float>& heights);
};
