/*
 * Copies a trick's six fields from the server record, from another client trick, or back into the
 * record. A null source leaves the target untouched, so a caller that needs blank values must
 * reset the trick beforehand.
 */
#include "Tervalo/PlayerData/CCustomTrick.h"

#include "Tervalo/Records/S_CustomTrick.h"

void CCustomTrick::SetServerData(const S_CustomTrick* info) {
    if (info == nullptr) return;
    nTrickID = info->nTrickID;
    nAttrID = info->nAttrID;
    nAttrValue = info->nAttrValue;
    bActive = info->bActive;
    nTrickActlv = info->nTrickActlv;
    nTrickAttrType = info->nTrickAttrType;
}

void CCustomTrick::InitData(const CCustomTrick* info) {
    if (info != nullptr) *this = *info;
}

void S_CustomTrick::InitLocalData(const CCustomTrick* obj) {
    if (obj == nullptr) return;
    nTrickID = obj->nTrickID;
    nAttrID = obj->nAttrID;
    nAttrValue = obj->nAttrValue;
    bActive = obj->bActive;
    nTrickActlv = obj->nTrickActlv;
    nTrickAttrType = obj->nTrickAttrType;
}
