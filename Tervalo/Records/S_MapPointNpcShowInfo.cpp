// An empty show map sends neither slot: the reply carries no quest then.
// A quest's requirements double as the NPC show values.

#include "Tervalo/Records/S_MapPointNpcShowInfo.h"

#include "Tervalo/Quests/CQuestInfo.h"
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

void S_MapPointNpcShowInfo::InitLocalData(const CQuestInfo* obj) {
    if (obj == nullptr) return;
    nQuestID = obj->nQuestID;
    for (const auto& [npc, show] : obj->m_dicReq) dicNpcShow.TryAdd(npc, show);
}
