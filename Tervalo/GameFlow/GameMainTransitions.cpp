// The transitions the features ask of the state machine and the logic hub,
// each answered by the hub's own member with the fixed arguments of the ask.

#include <cstdint>
#include <memory>

#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Rank/PaTaLogic.h"

// Filling only stores the functions. None of them captures anything, and each fetches its
// singleton when it is called, so nothing but the table itself is touched here.
void GameMain::FillTransitions() {
    GameTransitions& t = GameTransitions::Get();
    t.switchGameState = [](std::int32_t state) {
        GameMain::GetInstance().SwitchGameState(static_cast<eGameState>(state));
    };
    t.enterMainCity = [](bool bFirst, bool bDirect) { GameMain::GetInstance().EnterMainCity(bFirst, bDirect); };
    t.changeLandAsFirstEntry = [](std::uint32_t uSceneID, float x, float z, std::int32_t nMapID) {
        GameMain::GetInstance().ChangeLand(uSceneID, x, z, 0.0f, 0, true, true, false, nMapID, 0, 0.0f);
    };
    t.changeLandFromSameMap = [](std::uint32_t uSceneID, float x, float z, std::int32_t nMapID) {
        // The map id goes in twice, as the target and again in the next argument, where the first
        // entry above passes 0; the three flags are false here instead of true, true, false.
        GameMain::GetInstance().ChangeLand(uSceneID, x, z, 0.0f, 0, false, false, false, nMapID, nMapID, 0.0f);
    };

    t.fighterReady = [](std::uint64_t uId) { FightSetUp::GetInstance().CheckStartFightTime(uId); };
    t.mapPointFight = [](std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit, float x, float z) {
        MapFights::GetInstance().SetMapPointID(nMapPointID, nBossID, nCountLimit, x, z);
    };
    t.enterFightMap = [](std::int32_t nFightMapID) { GameMain::GetInstance().EnterFightMap(nFightMapID); };
    t.enterFight = [](std::int32_t nFightMapID) {
        GameState& state = GameState::GetInstance();
        // Unlike enterFightMap above, this way in first records the fly map as -1 and the role's
        // position. Both are written before EnterFightMap runs, so the position is the one held at
        // the time of the ask. Without a master the former position stays.
        state.LastFlyMapID(-1);
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
            state.LastFlyPos(role->GetPos());
        GameMain::GetInstance().EnterFightMap(nFightMapID);
    };
    t.startSpeedFight = [] {
        // The speedy fight's map fight: no NPC, NPC type 4, no task monster,
        // no map point.
        constexpr std::int32_t kSpeedyNpcType = 4;
        const PaTaLogic* tower = PaTaLogic::GetInstance();
        // A tower screen that does not exist counts as no tower fight.
        const bool bTowerFight = tower != nullptr && tower->InPaTaFight();
        const LogicCommon& common = LogicCommon::GetInstance();
        // Difficulty 2 and monster 40 inside the tower give the call (2, 40, false, true, 0, 4,
        // false, 0); outside it only the fourth argument changes, to false.
        MapFights::GetInstance().SetRandMonsterID(common.SpeedyDifficulty(), common.SpeedyMonster(), false,
                                                          bTowerFight, 0, kSpeedyNpcType, false, 0);
    };
    t.endFightLost = [] { MapFights::GetInstance().EndTurnBasedFight(eWinOrLos_Los); };
    t.fightCountDown = [] { MapFights::GetInstance().CallBackByCountDown(); };
    t.armFightCountDown = [] { GameLogicManager::GetInstance().SetCallBackFunByCountDown(); };
    t.plotBossFight = [](std::int32_t nPointIndex, std::int32_t nSceneID, std::int32_t nMonsterID,
                         std::int32_t nTaskID) {
        MapFights& fights = MapFights::GetInstance();
        // The point is set before the monster, with no boss, no count limit and -10000 for both
        // coordinates. The task id then travels in the NPC id's place with NPC type 1. Point 3,
        // scene 20, monster 501 and task 77 become SetMapPointID(3, 0, 0, ...) and
        // SetRandMonsterID(20, 501, true, false, 77, 1, false, 0).
        fights.SetMapPointID(nPointIndex, 0, 0, -10000.0f, -10000.0f);
        fights.SetRandMonsterID(nSceneID, nMonsterID, true, false, nTaskID, 1, false, 0);
    };

    t.setRandMonsterID = [](std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                            std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID) {
        MapFights::GetInstance().SetRandMonsterID(nRowID, nMonsterID, bBoss, bPaTaBoss, nNpcID, nNpcType,
                                                          bTaskMonster, nMapPointID);
    };

    t.createLocalPlayer = [] { GameMain::GetInstance().CreateLocalPlayer_NotEnter(); };
    t.enterSceneBefore = [](const std::shared_ptr<CMainRole>& role) {
        GameMain::GetInstance().EnterScene_Before(role);
    };
    t.clean = [](bool bNative) { GameMain::GetInstance().Clean(bNative); };

    t.showGameStateUI = [] {
        // The state is read when the function is called, so the UI follows the state in force at
        // that moment.
        GameLogicManager::GetInstance().SwitchGameStateUI(
            static_cast<std::int32_t>(GameState::GetInstance().GetGameState()), false);
    };
}
