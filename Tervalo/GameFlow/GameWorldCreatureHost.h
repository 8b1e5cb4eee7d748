#pragma once
// The game's answers to the world creatures: the map-point spawn and the
// remembered content of a map point are the table rules' world part
// (TableCommonWorld: the main role's save, the creature managers). The NPC,
// growing-plot and pet managers belong to parts not built yet and keep the
// base's answers: no manager makes or holds anything, so NPC points make no
// NPC yet.

#include "Tervalo/GameFlow/WorldCreatureHost.h"

class GameWorldCreatureHost : public WorldCreatureHost {
public:
    // TableCommon.CreateBiology: 1 when an NPC was chosen at random.
    std::int32_t CreateMapPointBiology(std::int32_t nRowID, std::int32_t nMapID, std::int32_t nIndex,
                                       std::optional<SceneItemPoint>& point, bool bTime, bool bCreate) override;
    // TableCommon.HasMat.
    bool HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) override;
};
