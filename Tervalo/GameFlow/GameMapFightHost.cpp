/*
 * Supplies the map fights with the red side's hit points and hands their other requests to the
 * fight log, the fight start, the network and the HUD. Only the red side is worked out here: the
 * running fight gives the members and GameMain the creature behind each. The rest is forwarded
 * with its arguments unchanged, and nothing is stored in the host.
 */
#include "Tervalo/GameFlow/GameMapFightHost.h"

#include "Tervalo/ServerFight/FightVerifyMgr.h"

#include <memory>
#include <utility>

#include "Fight/Fight.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/FightStartNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"

std::vector<MapFightHost::RedMember> GameMapFightHost::RedMembers() {
    std::vector<RedMember> members;
    Fight* fight = GameState::GetInstance().RunningFight();
    // Outside a fight the list is empty, which looks the same to the caller as a fight with no red
    // members.
    if (fight == nullptr) return members;
    for (const CPhalanx::Member& member : fight->Phalanx().Red()) {
        // Empty places are left out, so an index in the result is not a place in the phalanx: A,
        // empty, B gives A at 0 and B at 1.
        if (!member) continue;
        RedMember red;
        red.uOnlyID = member->m_nOnlyID;
        // A member whose creature is not found is still listed with its id, and its other fields
        // keep their defaults; bFound has to be read before the hit points.
        if (const std::shared_ptr<CBiology> creature = GameMain::GetInstance().FindBiology(red.uOnlyID)) {
            red.bFound = true;
            red.nHp = creature->GetHp();
            red.nMaxHp = creature->GetMaxHp();
        }
        members.push_back(red);
    }
    return members;
}

void GameMapFightHost::HideBattleAnim() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
}

void GameMapFightHost::ReqCreateBossDropBox(std::int32_t nTileIndex, std::int32_t nMapID) {
    LogicCommonNet::ReqCreateBossDropBox(nTileIndex, nMapID);
}

void GameMapFightHost::RefreshBigMinimap() { BigMinimapLogic::ShowAfresh(); }

bool GameMapFightHost::CanLoadMonster(std::int32_t nPointID, std::int32_t nNpcID) {
    return FightVerifyMgr::Instance().CanLoadMonster(nPointID, nNpcID);
}

void GameMapFightHost::SetVerifyWin(bool bWin) { FightVerifyMgr::Instance().SetWin(bWin); }

bool GameMapFightHost::NeedFightVersify() { return FightVerifyMgr::Instance().NeedFightVersify(); }

void GameMapFightHost::ReqServerFightData(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID,
                                          std::int32_t nNpcID, std::int32_t nNpcType) {
    FightStartNet::Instance().ReqServerFightData(nPointID, nRowID, nMonsterID, nNpcID, nNpcType);
}

void GameMapFightHost::ReqStartFight(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID,
                                     std::int32_t nNpcID, std::int32_t nNpcType, bool bNeedMonster) {
    FightStartNet::Instance().ReqStartFight(nPointID, nRowID, nMonsterID, nNpcID, nNpcType, bNeedMonster);
}

void GameMapFightHost::UpdateFightInfo(const CSceneMapPointPair* row, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                                       bool bPaTaBoss) {
    FightStartNet::Instance().UpdateFightInfo(row, nBossID, bCanLoad, bBoss, bPaTaBoss);
}


