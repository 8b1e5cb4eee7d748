/*
 * Copies a quest's id, start time and requirements into the record; null leaves it as it was.
 */
#include "Tervalo/Records/S_QuestInfo.h"

#include "Tervalo/Quests/CQuestInfo.h"

void S_QuestInfo::InitLocalData(const CQuestInfo* obj) {
    if (obj == nullptr) return;
    nQuestID = obj->nQuestID;
    lStartTime = obj->m_lStartTime;
    for (const auto& [id, value] : obj->m_dicReq) dicQuestReq.TryAdd(id, value);
}
