#include "Tervalo/Quests/GameQuestMgr.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CItemPair.h"



std::int32_t GameMainRoleHost::GetQuestCount(std::int32_t nQuest) { return GameQuestMgr::GetInstance().GetQuestCount(nQuest); }

bool GameMainRoleHost::CheckQuest(std::int32_t nType, std::int32_t nTarget, std::int32_t nCount, bool bRequire,
                                  bool bAchieve, std::int32_t nQuestID) {
    return GameQuestMgr::GetInstance().CheckQuest(static_cast<eRequirement_Type>(nType), nTarget, nCount, bRequire,
                                                  bAchieve, nQuestID);
}

std::int32_t GameMainRoleHost::GetTaskCount(std::int32_t taskId) { return GameTaskCountMgr::GetInstance().GetTaskCount(taskId); }

bool GameMainRoleHost::AddTuJian(std::int32_t nType, std::int32_t nID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->AddTuJian(nType, nID);
}

bool GameMainRoleHost::HasCurScene() { return SceneManager::GetInstance().GetCurScene() != nullptr; }

stage::SceneNode* GameMainRoleHost::CurSceneModelObject() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene != nullptr && scene->CurSceneModel != nullptr ? scene->CurSceneModel->GetObject() : nullptr;
}

std::string GameMainRoleHost::CurSceneBlockName() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene != nullptr ? scene->CurSceneBlockName : std::string();
}

std::int64_t GameMainRoleHost::CreateOnlyID(std::int32_t nClass, bool bFlag, std::int64_t lBase) {
    return static_cast<std::int64_t>(CTervaloCommon::CreateOnlyID(
        static_cast<tEntity_Class>(nClass), bFlag, static_cast<std::uint64_t>(lBase)));
}

void GameMainRoleHost::CreateTaskMonster(std::int32_t nStationID) {
    GameLogicManager::GetInstance().CreateTaskMonster(nStationID);
}

void GameMainRoleHost::ClearOtherModel(bool bNative) { GameLogicManager::GetInstance().ClearOtherModel(bNative); }

// The building's callers save the point the rule chose now; the rule's own
// answer (an NPC chosen at random) does not decide that.
bool GameMainRoleHost::CreateBiology(std::int32_t nMapPointID, std::int32_t nMapNumber, std::int32_t nIndex,
                                     SceneItemPoint& point, bool bTime, bool bCreate) {
    std::optional<SceneItemPoint> chosen;
    TableCommonWorld::CreateBiology(nMapPointID, nMapNumber, nIndex, chosen, bTime, bCreate);
    if (!chosen) return false;
    point = *chosen;
    return true;
}

void GameMainRoleHost::ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos) {
    LogicCommonNet::ReqChangeMainRolePos(strTag, pos);
}

void GameMainRoleHost::ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount,
                                         bool bCheck) {
    LogicCommonNet::ReqSaveMapElement(points, nCount, bCheck);
}


void GameMainRoleHost::ReqCreateBoxShop(std::int32_t nNpcID) { LogicCommonNet::ReqCreateBoxShop(nNpcID); }

void GameMainRoleHost::ClearLastMapName() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ClearLastMapName();
}

void GameMainRoleHost::AddFlyName(FlyColliderCtrl& ctrl) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->AddFlyName(ctrl);
}

void GameMainRoleHost::AddBuildName(BuildColliderCtrl& ctrl) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->AddBuildName(ctrl);
}

}




void GameMainRoleHost::AddDropItemTips(std::int32_t nItemID, std::int32_t nCount) {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->AddDropItemTips(nItemID, nCount);
}

