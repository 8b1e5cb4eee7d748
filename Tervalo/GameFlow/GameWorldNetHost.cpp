/*
 * Routes world replies from the server to the managers and screens that hold the matching state.
 * The data managers are called directly, but a reply meant for the main role or a screen is
 * dropped when that target is missing. Nothing is queued, so a screen created later does not learn
 * of it.
 */
#include "Tervalo/GameFlow/GameWorldNetHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

#include "Tervalo/GameFlow/FightStartNet.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"

void GameWorldNetHost::ResetTaskCounts() { GameTaskCountMgr::GetInstance().Reset(); }

// The bought counts belong to the main role, so ResetTaskCounts does not clear them and a full
// reset needs both calls.
void GameWorldNetHost::ResetNpcShop() {
    if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->ResetNpcShop();
}

void GameWorldNetHost::SetTaskServer(std::int32_t nTaskID, std::int32_t nValue) {
    GameTaskCountMgr::GetInstance().SetTask_Server(nTaskID, nValue);
}

void GameWorldNetHost::SetQuestServer(std::int32_t nQuestID, std::int32_t nValue) {
    GameQuestMgr::GetInstance().SetQuest_Server(nQuestID, nValue);
}

void GameWorldNetHost::ClearMapPlot() { MapPlotMgr::GetInstance().Clear(); }
void GameWorldNetHost::ClearStartFightResult(bool bFlag) { FightStartNet::Instance().ClearStartFightResult(bFlag); }
void GameWorldNetHost::ClearPetMap() {
    if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->Clear();
}

// Opening and withdrawing the gift change the data alone; the screen is told separately through
// ToggleLevelReward.
void GameWorldNetHost::InitGiftData(const S_LevelGiftInfo& gift) { LevelRewardData::GetInstance().InitGiftData(gift); }

void GameWorldNetHost::ClearGiftData(bool bGranted) { LevelRewardData::GetInstance().ClearGiftData(bGranted); }

void GameWorldNetHost::ToggleLevelReward() {
    if (LevelRewardLogic* gift = LevelRewardLogic::GetInstance()) gift->ShowLevelReward(false);
}

void GameWorldNetHost::ShowDropTips() {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ShowDropTips();
}

void GameWorldNetHost::ClearWaitServerResult() {
    // The wait flag lives on the result screen itself, so without that screen there is no wait to
    // end.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->m_bWaitServerResult = false;
}

// The server's code is passed on as it came, success or failure alike, and the settings screen has
// to interpret it.
void GameWorldNetHost::AckDelAccount(std::int32_t nCode) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->AckDelAccount(nCode);
}

void GameWorldNetHost::AckDelRole(std::int32_t nCode) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->AckDelRole(nCode);
}

void GameWorldNetHost::ShowLeaveTask(std::int32_t nTalkID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
}
