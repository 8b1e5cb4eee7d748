/*
 * Copies a task's type and id; null changes nothing.
 */
#include "Tervalo/Records/S_TaskInfo.h"

#include "Tervalo/Quests/CTaskInfo.h"

void S_TaskInfo::InitLocalData(const CTaskInfo* obj) {
    if (obj == nullptr) return;
    nTaskType = obj->nTaskType;
    nTaskID = obj->nTaskID;
}
