// The quest records filled from the client's own quest, task and monster
// objects: the records are the server's shapes (Records), the objects the
// player's data.
// The monster's difficulty passes through its 32-bit getter, as the client
// handles it; a quest's requirements double as the NPC show values.

#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Records/S_MapPointNpcShowInfo.h"
#include "Tervalo/Records/S_QuestInfo.h"
#include "Tervalo/Records/S_TaskInfo.h"
#include "Tervalo/Records/S_TaskMonster.h"

void S_QuestInfo::InitLocalData(const CQuestInfo* obj) {
    if (obj == nullptr) return;
    nQuestID = obj->nQuestID;
    lStartTime = obj->m_lStartTime;
    for (const auto& [id, value] : obj->m_dicReq) dicQuestReq.TryAdd(id, value);
}

void S_TaskInfo::InitLocalData(const CTaskInfo* obj) {
    if (obj == nullptr) return;
    nTaskType = obj->nTaskType;
    nTaskID = obj->nTaskID;
}

void S_TaskMonster::InitLocalData(const CTaskMonster* obj) {
    if (obj == nullptr) return;
    lOnlyID = obj->m_lOnlyID;
    fPosX = obj->m_fPosX;
    fPosY = obj->m_fPosY;
    nMonsterDiff = obj->GetMonsterDiff();
    nStationID = obj->m_nStationID;
}

void S_MapPointNpcShowInfo::InitLocalData(const CQuestInfo* obj) {
    if (obj == nullptr) return;
    nQuestID = obj->nQuestID;
    for (const auto& [npc, show] : obj->m_dicReq) dicNpcShow.TryAdd(npc, show);
}
