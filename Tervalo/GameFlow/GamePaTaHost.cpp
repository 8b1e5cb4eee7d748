/*
 * Hands the challenge tower's questions and actions to the quest, task, fight and screen objects
 * that own them, keeping nothing itself. GetSliver, ShowItemDetail and ChangeTo depend on objects
 * that may be absent: the silver then reads 0, and the other two do nothing. The remaining methods
 * call their manager directly and pass its answer through unchanged.
 */
#include "Tervalo/GameFlow/GamePaTaHost.h"

#include <memory>
#include <utility>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/AllUIDefines.h"

std::int32_t GamePaTaHost::GetQuestCount(std::int32_t nQuestID) {
    return GameQuestMgr::GetInstance().GetQuestCount(nQuestID);
}

std::int32_t GamePaTaHost::GetTaskCount(std::int32_t nType) { return GameTaskCountMgr::GetInstance().GetTaskCount(nType); }

std::int32_t GamePaTaHost::GetSliver() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetSliver() : 0;
}

bool GamePaTaHost::IsCanFight(bool bShowTips) { return GameLogicManager::GetInstance().IsCanFight(bShowTips); }

void GamePaTaHost::SpeedyFight(std::int32_t nHardLevel, std::int32_t nLayer, std::int32_t nMonsterID, FightOver call,
                               bool bShowWarning) {
    // The finish callback is handed over by move, so call must not be used after this line.
    LogicCommon::GetInstance().SpeedyFight(nHardLevel, nLayer, nMonsterID, std::move(call), bShowWarning);
}

void GamePaTaHost::FightLimitTime(float fSeconds) { GameMain::GetInstance().FightLimitTime(fSeconds); }

void GamePaTaHost::ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) {
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nItemID, nQuality, nCount);
}

void GamePaTaHost::ChangeTo(eAllUIs from, eAllUIs to) {
    // The registry's result is dropped, unlike in GameNpcMgrHost::ChangeTo, so the tower cannot
    // tell whether the switch took place.
    if (AllUIDefines* registry = GameLogicManager::GetInstance().UILogic()) registry->ChangeTo(from, to);
}
