#pragma once
// The game's answers to the world creatures: the remembered content of a
// map point is the main role's save (its base block's per-point record, on
// the current generated map's saved points). The NPC, growing-plot and pet
// managers and the table rules' map-point spawn (TableCommon.CreateBiology)
// belong to parts not built yet and keep the base's answers: no manager
// makes or holds anything, and no map point spawns.

#include "Tervalo/GameFlow/WorldCreatureHost.h"

class GameWorldCreatureHost : public WorldCreatureHost {
public:
    // TableCommon.HasMat: the base block remembers exactly one content for
    // the point and the current generated map's saved points still hold it;
    // false without a main role, its base or auto-scene block, or for a
    // point id outside the record's range. The id and count are written
    // only when true.
    bool HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) override;
};
