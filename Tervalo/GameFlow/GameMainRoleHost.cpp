#include "Tervalo/Quests/GameQuestMgr.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "Tervalo/Settings/SystemSettingLogic.h"

bool GameMainRoleHost::IsCartFight() { return CartData::GetInstance().IsCartFight(); }

bool GameMainRoleHost::IsTournFight() { return TournData::Instance().IsTournFight(); }

// The quest manager answers through the shared logic's host; a count that
// the server sets as well goes to the manager with its send flag.
std::int32_t GameMainRoleHost::GetQuestCount(std::int32_t nQuest) { return GameQuestMgr::GetInstance().GetQuestCount(nQuest); }

void GameMainRoleHost::SetQuestCount(std::int32_t nQuest, std::int32_t nValue, bool bSend) {
    if (bSend) {
        GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, true);
    } else {
        GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, false);
    }
}

void GameMainRoleHost::InitQuestByType() { GameQuestMgr::GetInstance().InitQuestByType(); }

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

void GameMainRoleHost::TryClearZuiJiuBuff() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->TryClearZuiJiuBuff();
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

void GameMainRoleHost::ClearCustomSkills() { GameCustomSkillMgr::GetInstance().ClearAll(); }

void GameMainRoleHost::InitCustomSkill() { GameCustomSkillMgr::GetInstance().InitCustomSkill(); }

void GameMainRoleHost::InitCustomSkillLv() { GameCustomSkillMgr::GetInstance().InitCustomSkillLv(); }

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

void GameMainRoleHost::UpdateBufferTime() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpdateBufferTime();
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->UpdateBufferTime();
}

bool GameMainRoleHost::NeedFightVersify() { return FightVerifyMgr::Instance().NeedFightVersify(); }

void GameMainRoleHost::CheckAutoUseSkill() { GameLogicManager::GetInstance().CheckAutoUseSkill(); }

void GameMainRoleHost::CheckTimeScale(bool bOpen) { LogicCommon::CheckTimeScale(bOpen); }

void GameMainRoleHost::AddDropItemTips(std::int32_t nItemID, std::int32_t nCount) {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->AddDropItemTips(nItemID, nCount);
}

void GameMainRoleHost::ShowDownLoadButton(bool bShow) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->ShowDownLoadButton(bShow);
}
