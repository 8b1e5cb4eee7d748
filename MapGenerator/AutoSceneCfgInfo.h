#pragma once
// The settings record of a generated map, kept in the scene's generated-map
// settings asset. The fill chance is carried but not read: the cave fills at
// the generator component's own chance.

#include "MapGenerator/BorderRes.h"
#include "Stage/math/Vectors.h"

#include <cstdint>
#include <vector>

class AutoSceneCfgInfo {
public:
    std::int32_t m_iWidth = 50;
    std::int32_t m_iBorderWidth = 4;
    float m_fSquareWidth = 4.0f;
    float m_fRandomFillPercent = 47.0f;
    std::int32_t WalkableGridExpandWidth = 2;
    std::vector<std::int32_t> m_lstResIDs;
    std::vector<std::int32_t> GroundResIDs;
    std::vector<BorderRes> BorderGroupResIDs;
    std::vector<float> m_lstHeightCmp;
    bool Is2DDungeon = false;
    std::int32_t DungeonMapCfgIndex = 0;
    stage::Vector2Int MapSize{10, 10};
    std::int32_t RoomCount = 10;
    float HallwaysRate = 0.125f;

    // Refills every group's measured models from the recorded bounds.
    void SortBorderRes();
};
