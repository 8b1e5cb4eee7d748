#pragma once
// The saved state of a generated map, from which it is rebuilt as it was:
// the settings asset's name, the cave cells, the brush noise and base
// blocks, the border objects (shared with the mesh generator's list) and
// the dungeon's recover data. The scene manager holds the current map's;
// the player's save keeps one per visited map.

#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/MeshGenerator.h"
#include "Utilites/Containers/Array2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapGenerator;

class SavedMapInfo {
public:
    // Takes the current map's state from whichever generators exist. The
    // list is a new one; its records stay shared with the mesh generator.
    void Save(const std::string& strAutoSceneCfgName, const MapGenerator* cave, const MeshGenerator* mesh,
              const DungeonMap* dungeon);
    // Drops the grids and the name, empties the list, clears the recover data.
    void Clear();

    std::string m_strAutoSceneCfgName;
    std::optional<Array2D<std::int32_t>> m_map;
    std::optional<Array2D<float>> m_brushNoiseMap;
    std::optional<std::vector<std::int32_t>> m_iBaseBrushBlock;
    std::vector<std::shared_ptr<MeshGenerator::MapGameObjeInfo>> m_lstBorderObjects;
    std::shared_ptr<DungeonMap::RecoverData> Recover2DData = std::make_shared<DungeonMap::RecoverData>();
};
