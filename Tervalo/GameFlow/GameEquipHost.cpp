/*
 * Answers requests by opening the hero, dialogue and ask panels and by reading alert states. A
 * panel request is dropped when its screen is absent, while the alert queries test no screen
 * pointer.
 */
#include "Tervalo/GameFlow/GameEquipHost.h"


#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Town/THouseData.h"

void GameMainLogicGameHost::ShowWineHouseHero(std::int32_t nSlot) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowWineHouse(nSlot);
}

bool GameMainLogicGameHost::TenConSkillHasAlert() { return TenConSkillLogic::IsHaveAlert(); }

void GameMainLogicGameHost::ShowNpcTask(std::int32_t nNpcID) {
    // GameChatCommandLaterHost::ShowTask passes a chosen step as the second argument; here it is
    // fixed to 1.
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nNpcID, 1, false, false);
}

void GameMainLogicGameHost::ShowBuildInfo(std::int32_t nBuildID) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowBuildInfo(nBuildID);
}

bool GameMainLogicGameHost::IsHaveLvUpSecret() { return SkillLogicCommon::IsHaveLvUpSecret(); }

bool GameMainLogicGameHost::HasFreeDig() { return THouseData::Instance().HasFreeDig(); }
