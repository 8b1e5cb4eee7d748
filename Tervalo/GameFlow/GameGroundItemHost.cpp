#include "Tervalo/GameFlow/GameGroundItemHost.h"

#include "Tervalo/GameFlow/GameLogicManager.h"

bool GameGroundItemHost::IsBossDropPoint(std::uint64_t uId) {
    return GameLogicManager::GetInstance().IsBossDropPoint(uId);
}

std::vector<std::int32_t> GameGroundItemHost::BossDropPointTiles() {
    std::vector<std::int32_t> tiles;
    for (const SceneItemPoint& point : GameLogicManager::GetInstance().BossDropItemPoints())
        tiles.push_back(point.m_iTileIndex);
    return tiles;
}
