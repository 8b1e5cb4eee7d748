#include "Tervalo/GameFlow/GameWorldNetHost.h"

#include "Tervalo/Network/DoneBattleNet.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"

void GameWorldNetHost::ResetTaskCounts() { GameTaskCountMgr::GetInstance().Reset(); }

void GameWorldNetHost::SetTaskServer(std::int32_t nTaskID, std::int32_t nValue) {
    GameTaskCountMgr::GetInstance().SetTask_Server(nTaskID, nValue);
}

void GameWorldNetHost::SetQuestServer(std::int32_t nQuestID, std::int32_t nValue) {
    GameQuestMgr::GetInstance().SetQuest_Server(nQuestID, nValue);
}

void GameWorldNetHost::ClearMapPlot() { MapPlotMgr::GetInstance().Clear(); }
void GameWorldNetHost::ClearStartFightResult(bool bFlag) { DoneBattleNet::Instance().ClearStartFightResult(bFlag); }
void GameWorldNetHost::ClearPetMap() {
    if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->Clear();
}

void GameWorldNetHost::ShowLeaveTask(std::int32_t nTalkID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
}
