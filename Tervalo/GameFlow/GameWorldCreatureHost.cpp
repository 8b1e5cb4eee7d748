#include "Tervalo/GameFlow/GameWorldCreatureHost.h"

#include "Tervalo/World/TableCommonWorld.h"

std::int32_t GameWorldCreatureHost::CreateMapPointBiology(std::int32_t nRowID, std::int32_t nMapID,
                                                          std::int32_t nIndex, std::optional<SceneItemPoint>& point,
                                                          bool bTime, bool bCreate) {
    return TableCommonWorld::CreateBiology(nRowID, nMapID, nIndex, point, bTime, bCreate) ? 1 : 0;
}

bool GameWorldCreatureHost::HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) {
    return TableCommonWorld::HasMat(lPointID, nID, nCount);
}
