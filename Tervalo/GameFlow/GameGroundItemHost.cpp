#include "Tervalo/GameFlow/GameGroundItemHost.h"

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Network/LogicCommonNet.h"

// An old map point's item carries its unique id as point; the server's
// point numbers are 32-bit.
void GameGroundItemHost::ReqDelElement(std::uint64_t uId, std::int64_t nElementPoint, bool bCancel, bool bSend) {
    LogicCommonNet::ReqDelElement(static_cast<std::int64_t>(uId), static_cast<std::int32_t>(nElementPoint), bCancel,
                                  bSend);
}

bool GameGroundItemHost::IsBossDropPoint(std::uint64_t uId) {
    return GameLogicManager::GetInstance().IsBossDropPoint(uId);
}

std::vector<std::int32_t> GameGroundItemHost::BossDropPointTiles() {
    std::vector<std::int32_t> tiles;
    for (const SceneItemPoint& point : GameLogicManager::GetInstance().BossDropItemPoints())
        tiles.push_back(point.m_iTileIndex);
    return tiles;
}
