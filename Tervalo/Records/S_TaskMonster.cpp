// The difficulty passes through its 32-bit getter, as the client handles it.

#include "Tervalo/Records/S_TaskMonster.h"

#include "Tervalo/Quests/CTaskMonster.h"

void S_TaskMonster::InitLocalData(const CTaskMonster* obj) {
    if (obj == nullptr) return;
    lOnlyID = obj->m_lOnlyID;
    fPosX = obj->m_fPosX;
    fPosY = obj->m_fPosY;
    nMonsterDiff = obj->GetMonsterDiff();
    nStationID = obj->m_nStationID;
}
