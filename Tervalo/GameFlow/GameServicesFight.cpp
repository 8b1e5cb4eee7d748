#include <memory>

#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/States/AttackHost.h"
#include "Tervalo/GameFlow/GameAttackHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMapFightHost.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"
#include "Tervalo/GameFlow/GameServerFightHost.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallFightHosts() {
    CMonster::SetHost(std::make_shared<GameMonsterHost>());
    GameLogicManager::SetMapFightHost(std::make_shared<GameMapFightHost>());
    AttackHost::Set(std::make_shared<GameAttackHost>());
    ServerFightMgrEx::SetHost(std::make_shared<GameServerFightHost>());
    FightVerifyMgr::EnterFightMap() = [](std::int32_t nFightMapID) {
        GameMain::GetInstance().EnterFightMap(nFightMapID);
    };
    DecidedFightEnd::CountDown() = [] { GameLogicManager::GetInstance().CallBackByCountDown(); };
    PaTaLogic::CanFight() = [](bool bShowTips) { return GameLogicManager::GetInstance().IsCanFight(bShowTips); };
}
