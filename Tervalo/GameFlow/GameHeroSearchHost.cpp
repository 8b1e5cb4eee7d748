#include "Tervalo/GameFlow/GameHeroSearchHost.h"

#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "TervaloUtil/Tables/CNpcTable.h"

void GameHeroSearchHost::ShowLeaveTask(std::int32_t nTalkID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
}

void GameHeroSearchHost::SetCurNpc(std::int32_t nNpcID) {
    NpcAskLogic* ask = NpcAskLogic::GetInstance();
    if (ask == nullptr) return;
    const auto& npcs = CNpcTable::Instance();
    ask->CurNpc(npcs ? npcs->GetNpcPair(nNpcID) : nullptr);
}

void GameHeroSearchHost::ClearFinishDuBo() { NpcAskNet::Instance().IsFinishDuBo(false); }

void GameHeroSearchHost::SetFinishDuBo(bool bSucc, bool bBig) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->SetFinishDuBo(bSucc, bBig);
}

void GameHeroSearchHost::ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) {
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nItemID, nQuality, nCount);
}
