/*
 * Copies level and experience between CCollectDataInfo objects and the S_CollectDataInfo record,
 * in both directions; a null source leaves the target as it was.
 */
#include "Tervalo/LifeSkills/CCollectDataInfo.h"

#include "Tervalo/Records/S_CollectDataInfo.h"

void CCollectDataInfo::InitData(const CCollectDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->GetLevel(), info->GetExp());
}

void CCollectDataInfo::SetServerData(const S_CollectDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->nLevel, info->nExp);
}

void S_CollectDataInfo::InitLocalData(const CCollectDataInfo* obj) {
    if (obj == nullptr) return;
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
}
