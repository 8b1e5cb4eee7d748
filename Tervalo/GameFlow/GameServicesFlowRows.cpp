// The features' rows of the state machine and the logic hub: the
// game-state switches the login asks for, the world screens' current map,
// map fights and return to the main town, the flights' boss point and land
// change, the battle screen's give-up, the result screen's map point and
// land change after a fight, the main role's control
// texts of the switches and the gyro, and the launch chain's skin set-up and
// loaded-screens report.

#include <cstdint>

#include "Tervalo/Battle/BattleHubRows.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/MainRole/MainRoleControlRows.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/WorldHubRows.h"

void GameServices::InstallFlowRows() {
    WorldHubRows& world = WorldHubRows::Hub();
    world.setCurMapID = [](std::int32_t nMapID) { GameLogicManager::GetInstance().SetCurMapID(nMapID); };
    world.setRandMonsterID = [](std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                                std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID) {
        GameLogicManager::GetInstance().SetRandMonsterID(nRowID, nMonsterID, bBoss, bPaTaBoss, nNpcID, nNpcType,
                                                         bTaskMonster, nMapPointID);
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
    BattleHubRows& battle = BattleHubRows::Hub();
    battle.clearMapPoint = [] { GameLogicManager::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f); };
    MainRoleControlRows& control = MainRoleControlRows::Hub();
    control.parseSwitches = [](std::string_view text) { GameLogicManager::GetInstance().ParseVersionByServerContorl(text); };
    control.parseSwitchesEx = [](std::string_view text) {
        GameLogicManager::GetInstance().ParseVersionByServerContorlEx(text);
    };
    control.parseGyroConfig = [](std::string_view text) { GameLogicManager::GetInstance().ParseGyroConfig(text); };
}
