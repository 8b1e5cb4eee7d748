#include "Tervalo/Quests/GameQuestMgr.h"

#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Shops/ExchData.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/PlayerData/GameMainNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"

void GameMainRoleHost::ReqSynCharPos(bool bForce) { GameMainNet::Instance().ReqSynCharPos(bForce); }

bool GameMainRoleHost::IsCartFight() { return CartData::GetInstance().IsCartFight(); }

bool GameMainRoleHost::IsTournFight() { return TournData::Instance().IsTournFight(); }

void GameMainRoleHost::ReqSynCharLastPos() { GameMainNet::Instance().ReqSynCharLastPos(); }

void GameMainRoleHost::RaiseStartBoom() { GameLogicManager::GetInstance().StartBoom(true); }

void GameMainRoleHost::CheckMask(const stage::Vector3& pos) { GameLogicManager::GetInstance().CheckMask(pos); }

void GameMainRoleHost::CheckChatCommand(const std::string& command) { ChatCommand::CheckCommand(command); }

void GameMainRoleHost::PlaySound(std::int32_t nSoundID) {
    GameSound::PlaySound(nSoundID, ResourceLoadedCallBack{}, false, 1.0f);
}

void GameMainRoleHost::PlantBorderObjects(const stage::Vector3& pos, bool bComCore) {
    SceneManager::GetInstance().GenMap().UpdateAutoMapBorderObjects(pos, bComCore);
}

bool GameMainRoleHost::IsAllBorderResLoaded() { return SceneManager::GetInstance().GenMap().IsAllBorderResLoaded(); }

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

std::int32_t GameMainRoleHost::GetTaskCount(std::int32_t taskId) { return GameTaskCountMgr::GetInstance().GetTaskCount(taskId); }

void GameMainRoleHost::TryClearZuiJiuBuff() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->TryClearZuiJiuBuff();
}

void GameMainRoleHost::EnterMainCity(bool bFirst, bool bDirect) { GameMain::GetInstance().EnterMainCity(bFirst, bDirect); }

void GameMainRoleHost::ClearCustomSkills() { GameCustomSkillMgr::GetInstance().ClearAll(); }

void GameMainRoleHost::InitCustomSkill() { GameCustomSkillMgr::GetInstance().InitCustomSkill(); }

void GameMainRoleHost::InitCustomSkillLv() { GameCustomSkillMgr::GetInstance().InitCustomSkillLv(); }

void GameMainRoleHost::SetCameraFollow(const std::shared_ptr<DynamicEntity>& ent) { GameMainCamera::ent = ent; }

void GameMainRoleHost::BuildMinimapBorder() {
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->BuildBorder();
}

void GameMainRoleHost::RemovePet(std::int64_t lPetOnlyID) {
    GamePetMgr::GetInstance().RemovePet(static_cast<std::uint64_t>(lPetOnlyID));
}

void GameMainRoleHost::CheckVisitModel() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
}

bool GameMainRoleHost::IsBigMinimapShown() {
    BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsShow();
}

void GameMainRoleHost::UpdateMinimapMarker(std::uint64_t uId, const stage::Vector3& pos) {
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance())
        minimap->UpdateMainRoleGameObject(uId, pos.x, pos.y, pos.z);
}

bool GameMainRoleHost::IsBoomTipsShown() {
    BoomBirthTipsLogic* tips = BoomBirthTipsLogic::GetInstance();
    return tips != nullptr && tips->IsShow();
}

void GameMainRoleHost::UpdateBufferTime() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpdateBufferTime();
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->UpdateBufferTime();
}

void GameMainRoleHost::UpdateServerFight(float fTime, float fDeltaTime) {
    ServerFightMgrEx::Instance().Update(fTime, fDeltaTime);
}

bool GameMainRoleHost::NeedFightVersify() { return FightVerifyMgr::Instance().NeedFightVersify(); }

void GameMainRoleHost::UpdateExchData() { ExchData::Instance().Update(); }

void GameMainRoleHost::CheckAutoUseSkill() { GameLogicManager::GetInstance().CheckAutoUseSkill(); }

void GameMainRoleHost::CheckTimeScale(bool bOpen) { LogicCommon::CheckTimeScale(bOpen); }

void GameMainRoleHost::LoadPet(CMainRole& /*role*/, std::int32_t nPetID, std::int64_t lPetOnlyID) {
    GameMain::GetInstance().LoadPet(nPetID, lPetOnlyID);
}

void GameMainRoleHost::ShowDownLoadButton(bool bShow) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->ShowDownLoadButton(bShow);
}
