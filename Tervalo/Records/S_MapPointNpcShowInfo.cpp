// An empty show map sends neither slot: the reply carries no quest then.
// A quest's requirements double as the NPC show values (the fill from the
// client's quest object stands with the player's data:
// PlayerData/QuestRecordFill.cpp).

#include "Tervalo/Records/S_MapPointNpcShowInfo.h"

#include "Tervalo/Records/S_QuestInfo.h"

void S_MapPointNpcShowInfo::WriteJson() {
    if (dicNpcShow.Empty()) return;
    WriteJsonFields();
}

void S_MapPointNpcShowInfo::InitData(const S_QuestInfo* quest) {
    if (quest == nullptr) return;
    nQuestID = quest->nQuestID;
    for (const auto& [npc, show] : quest->dicQuestReq) dicNpcShow.TryAdd(npc, show);
}
