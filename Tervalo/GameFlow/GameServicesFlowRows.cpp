// The features' rows of the state machine and the logic hub: the
// game-state switches the login asks for, the crops the growing makes, the
// world screens' NPCs, current map, map fights, return to the main town and
// map points' creatures placed, the flights' boss point and land change, the
// battle screen's give-up, the result screen's map point and land change
// after a fight, the treasure house's dug boxes, the main role's control
// texts of the switches and the gyro, and the launch chain's skin set-up and
// loaded-screens report.

#include <cstdint>

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Battle/BattleHubRows.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Town/TownHubRows.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Tervalo/World/WorldHubRows.h"

void GameServices::InstallFlowRows() {
    LoginLogic::Game().switchGameState = [](std::int32_t state) {
        GameMain::GetInstance().SwitchGameState(static_cast<GameMain::eGameState>(state));
    };
    LiveSkillLogic::Hub().createGrow = [](std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x,
                                          float z) { GameMain::GetInstance().CreateGrow(nPlotMapID, nGrowID, nState, x, z, 0.0f); };
    WorldHubRows& world = WorldHubRows::Hub();
    world.createNpc = [](std::int32_t nNpcID, float x, float z, float fAngle) {
        return GameMain::GetInstance().CreateNpc(nNpcID, x, z, fAngle, false, false, 0, false, 0);
    };
    world.setCurMapID = [](std::int32_t nMapID) { GameLogicManager::GetInstance().SetCurMapID(nMapID); };
    world.setRandMonsterID = [](std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                                std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID) {
        GameLogicManager::GetInstance().SetRandMonsterID(nRowID, nMonsterID, bBoss, bPaTaBoss, nNpcID, nNpcType,
                                                         bTaskMonster, nMapPointID);
    };
    world.enterMainCity = [](bool bFirst, bool bDirect) { GameMain::GetInstance().EnterMainCity(bFirst, bDirect); };
    world.enterScene = [](const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                          float fUpAngle, float fVerifyHeight, float y) {
        return GameMain::GetInstance().EnterScene(creature, x, z, fDir, fHeight, fUpAngle, fVerifyHeight, y);
    };
    world.setCurAutoSceneData = [](const CWorldMapCfgPair* row, bool bReset) {
        GameLogicManager::GetInstance().SetCurAutoSceneData(row, bReset);
    };
    world.clearAllAutoSceneData = [] { GameLogicManager::GetInstance().ClearAllAutoSceneData(); };
    world.setLastFlyMapID = [] { GameLogicManager::GetInstance().SetLastFlyMapID(); };
    world.randomExploreMapPos = [] { return GameMain::GetInstance().RandomExploreMapPos(); };
    world.updateAutoGenMap = [] { GameMain::GetInstance().UpdateAutoGenMap(); };
    world.recoverSceneMap = [](bool bRecover) { GameLogicManager::GetInstance().RecoverSceneMap(bRecover); };
    world.tmpScenePoints = []() -> std::vector<stage::Vector3>& { return GameLogicManager::GetInstance().TmpScenePoints(); };
    world.randomGetWalkableTile = [](bool bMainRole) {
        return GameLogicManager::GetInstance().RandomGetWalkableTile(bMainRole);
    };
    world.checkScenePoint = [](const std::vector<SceneItemPoint>* points) {
        return GameLogicManager::GetInstance().CheckScenePoint(points);
    };
    world.fillNpcItem = [](std::int32_t nNpcID, eMapPoint_MatchType type, std::int32_t nCount) {
        return GameLogicManager::GetInstance().FillNpcItem(nNpcID, type, nCount);
    };
    world.loadNpcItemRes = [](const S_SceneItemPoint* info) { GameLogicManager::GetInstance().LoadNpcItemRes(info); };
    world.isBossDropPoint = [](std::uint64_t uOnlyID) { return GameLogicManager::GetInstance().IsBossDropPoint(uOnlyID); };
    world.removeSceneDropPoint = [](std::uint64_t uOnlyID) {
        return GameLogicManager::GetInstance().RemoveSceneDropPoint(uOnlyID);
    };
    world.removeScenePoint = [](std::int32_t nTileIndex) {
        return GameLogicManager::GetInstance().RemoveScenePoint(nTileIndex);
    };
    world.bossDropItemPoints = []() -> const std::vector<SceneItemPoint>& {
        return GameLogicManager::GetInstance().BossDropItemPoints();
    };
    LogicCommonNet::WorldAnswers& flights = LogicCommonNet::World();
    flights.clearBossScenePoint = [] { GameLogicManager::GetInstance().ClearBossScenePoint(); };
    flights.changeLand = [](std::uint32_t uSceneID, float x, float z, std::int32_t nMapID) {
        GameMain::GetInstance().ChangeLand(uSceneID, x, z, 0.0f, 0, true, true, false, nMapID, 0, 0.0f);
    };
    BattleHubRows& battle = BattleHubRows::Hub();
    battle.endTurnBasedFightLost = [] { GameLogicManager::GetInstance().EndTurnBasedFight(GameLogicManager::eWinOrLos_Los); };
    battle.clearMapPoint = [] { GameLogicManager::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f); };
    battle.changeLand = [](std::uint32_t uSceneID, float x, float z, std::int32_t nMapID) {
        GameMain::GetInstance().ChangeLand(uSceneID, x, z, 0.0f, 0, false, false, false, nMapID, nMapID, 0.0f);
    };
    TownHubRows::Hub().dropTreasureBox = [](std::int32_t nBoxID, std::int32_t nCount, const stage::Vector3& centre,
                                            float fMinRadius) {
        const stage::Vector3 at = GameLogicManager::RandomPosInRangeEx(centre, 4.0f, fMinRadius);
        return GameMain::GetInstance().CreateItem(static_cast<std::uint16_t>(nBoxID), static_cast<std::uint16_t>(nCount),
                                                  at.x, at.z, 0.0f, 0, true, 3.0f, false, true);
    };
    Skin::Followers().launchInit = [](std::function<void()> init) {
        GameLaunch::Instance().SetCallbackSkin(std::move(init));
    };
    UIGameMainUI::LoadedReport() = [] { GameLaunch::Instance().OnUIInstantiateComplete(); };
}
