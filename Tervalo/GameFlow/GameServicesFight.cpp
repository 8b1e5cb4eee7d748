/*
 * Fills two callbacks in the monster manager's shared sources, so that a ready fighter reaches
 * GameMain and a map-point fight reaches the logic hub.
 */
#include <memory>

#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallFightHosts() {
    // The monsters' fight start and map fight are the hub's.
    MonsterSources& monsters = GameMonsterMgr::Sources();
    // Neither lambda captures anything; each fetches its manager when called, so no stored pointer
    // can go stale.
    monsters.fighterReady = [](std::uint64_t uId) { GameMain::GetInstance().CheckStartFightTime(uId); };
    monsters.mapPointFight = [](std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit, float x,
                                float z) {
        GameLogicManager::GetInstance().SetMapPointID(nMapPointID, nBossID, nCountLimit, x, z);
    };
}
