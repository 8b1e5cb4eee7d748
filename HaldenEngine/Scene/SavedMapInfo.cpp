/*
 * Copies the generators' state into a record and empties it again. Save puts a new recover object
 * in place, while Clear empties the one it holds.
 */
#include "HaldenEngine/Scene/SavedMapInfo.h"

#include "MapGenerator/MapGenerator.h"

void SavedMapInfo::Save(const std::string& strAutoSceneCfgName, const MapGenerator* cave, const MeshGenerator* mesh,
                        const DungeonMap* dungeon) {
    m_strAutoSceneCfgName = strAutoSceneCfgName;
    // A null generator leaves its fields here as they were.
    if (cave != nullptr) m_map = cave->map;
    if (mesh != nullptr) {
        m_brushNoiseMap = mesh->m_brushNoiseMap;
        m_iBaseBrushBlock = mesh->m_iBaseBrushBlock;
        m_lstBorderObjects = mesh->m_lstBorderObjects;
    }
    // Made anew on each save and left empty without a dungeon, so another holder of the previous
    // object keeps its data.
    auto recover = std::make_shared<DungeonMap::RecoverData>();
    if (dungeon != nullptr && dungeon->SavedRecoverData) dungeon->SavedRecoverData->CopyTo(recover.get());
    Recover2DData = std::move(recover);
}

void SavedMapInfo::Clear() {
    m_strAutoSceneCfgName.clear();
    m_map.reset();
    m_brushNoiseMap.reset();
    m_iBaseBrushBlock.reset();
    m_lstBorderObjects.clear();
    if (Recover2DData) Recover2DData->Clear();
}
