#include <memory>

#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallFightHosts() {
    // The monsters' fight start, map fight and local spawn are the hub's.
    MonsterSources& monsters = GameMonsterMgr::Sources();
    monsters.fighterReady = [](std::uint64_t uId) { GameMain::GetInstance().CheckStartFightTime(uId); };
    monsters.mapPointFight = [](std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit, float x,
                                float z) {
        GameLogicManager::GetInstance().SetMapPointID(nMapPointID, nBossID, nCountLimit, x, z);
    };
    monsters.createMonster = [](std::int32_t nMonsterID, float x, float z, float fAngle) {
        GameMain::GetInstance().CreateMonster(nMonsterID, x, z, fAngle);
    };
    PaTaLogic::CanFight() = [](bool bShowTips) { return GameHeroMgr::Instance().IsCanFight(bShowTips); };
}
