#pragma once
// One point of a generated map: what stands on which tile, where, facing how.
// The only id is the creature or item made for the point in this run; it
// never travels to the server or into the save.

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/eSceneItemPointState.h"
#include "TervaloUtil/Tables/eMapPoint_MatchType.h"

#include <cstdint>

class S_SceneItemPoint;

class SceneItemPoint {
public:
    // Every field but the only id; nothing for a null record.
    void SetServerData(const S_SceneItemPoint* info);
    // Every field; nothing for a null point.
    void SetLocalData(const SceneItemPoint* info);

    stage::Vector3 m_vTileCenter{0.0f, 0.0f, 0.0f};
    std::int32_t m_iTileIndex = 0;
    eMapPoint_MatchType m_type = eMapPoint_MatchType::eMatchType_Max;
    eSceneItemPointState m_state = e_Avaliable;
    std::int32_t m_iID = 0;
    std::int32_t m_nCnt = 1;
    std::uint64_t m_uOnlyID = 0;
    std::int32_t m_iRotate = 0;
};

// The points of one generated map by point id (its tile index); the hub and
// the map's auto-scene record share one.
using SceneItemPointMap = stage::OrderedMap<std::int32_t, SceneItemPoint>;
