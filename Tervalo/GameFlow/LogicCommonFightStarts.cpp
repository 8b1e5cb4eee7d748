// The shared helper's fight starts, which the logic hub and the state
// machine run: the speedy fight's map fight and the fight maps' entry (the
// helper's other fight members are Tervalo/Logic/LogicCommonFights.cpp).

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Rank/PaTaLogic.h"

namespace {

// The speedy fight's map fight: no NPC, NPC type 4, no task monster, no map
// point.
constexpr std::int32_t kSpeedyNpcType = 4;

}  // namespace

void LogicCommon::StartSpeedFight() {
    const PaTaLogic* tower = PaTaLogic::GetInstance();
    const bool bTowerFight = tower != nullptr && tower->InPaTaFight();
    GameLogicManager::GetInstance().SetRandMonsterID(m_nDifficulty, m_nSpeedyMonster, false, bTowerFight, 0,
                                                      kSpeedyNpcType, false, 0);
}

void LogicCommon::EnterFight(std::int32_t nFightMapID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.LastFlyMapID(-1);
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) hub.LastFlyPos(role->GetPos());
    GameMain::GetInstance().EnterFightMap(nFightMapID);
}
