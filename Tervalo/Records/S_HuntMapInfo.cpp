/*
 * Fills the record from the player-data object field by field; a null source leaves it unchanged.
 */
#include "Tervalo/Records/S_HuntMapInfo.h"

#include "Tervalo/PlayerData/CHuntMapInfo.h"

void S_HuntMapInfo::InitLocalData(const CHuntMapInfo* obj) {
    if (obj == nullptr) return;
    nTrapID = obj->GetTrapID();
    lTime = obj->GetTime();
    fPosX = obj->GetVecPos().x;
    fPosY = obj->GetVecPos().y;
    bIsBeHunt = obj->IsBeHunt();
}
