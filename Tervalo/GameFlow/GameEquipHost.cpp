#include "Tervalo/GameFlow/GameEquipHost.h"

#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"

#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Town/THouseData.h"

void GameMainLogicGameHost::ShowGrowList(std::int32_t nFrom, std::int32_t nTo, stage::SceneNode* field) {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->ShowGrowList(nFrom, nTo, field);
}

void GameMainLogicGameHost::SetCurLiveSkillType(std::int32_t eType) {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->SetCurLiveSkillType(eType);
}

void GameMainLogicGameHost::ShowEquip(std::int32_t eType) {
    if (EquipLogic* forge = EquipLogic::GetInstance()) forge->ShowEquip(eType);
}

void GameMainLogicGameHost::ShowWineHouseHero(std::int32_t nSlot) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowWineHouse(nSlot);
}

void GameMainLogicGameHost::SetShopType(std::int32_t eShelfType) {
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelfType);
}

void GameMainLogicGameHost::SetTenConShowType(std::int32_t eShowType) {
    if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->CurShowType(eShowType);
}

bool GameMainLogicGameHost::TenConSkillHasAlert() { return TenConSkillLogic::IsHaveAlert(); }

void GameMainLogicGameHost::ShowNpcTask(std::int32_t nNpcID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nNpcID, 1, false, false);
}

void GameMainLogicGameHost::ShowBuildInfo(std::int32_t nBuildID) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowBuildInfo(nBuildID);
}

bool GameMainLogicGameHost::IsHaveLvUpSecret() { return SkillLogicCommon::IsHaveLvUpSecret(); }

bool GameMainLogicGameHost::HasFreeDig() { return THouseData::Instance().HasFreeDig(); }
