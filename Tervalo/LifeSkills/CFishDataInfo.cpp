/*
 * Copies level, experience and count between CFishDataInfo objects and the S_FishDataInfo record,
 * in both directions; a null source leaves the target as it was.
 */
#include "Tervalo/LifeSkills/CFishDataInfo.h"

#include "Tervalo/Records/S_FishDataInfo.h"

void CFishDataInfo::InitData(const CFishDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->GetLevel(), info->GetExp(), info->GetCount());
}

void CFishDataInfo::SetServerData(const S_FishDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->nLevel, info->nExp, info->nCount);
}

void S_FishDataInfo::InitLocalData(const CFishDataInfo* obj) {
    if (obj == nullptr) return;
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
    nCount = obj->GetCount();
}
