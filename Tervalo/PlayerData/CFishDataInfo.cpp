/*
 * Adds the rod uses to the level and experience of the base class in each copy and in the stream
 * form. Writing calls the base class first and appends the count.
 */
#include "Tervalo/PlayerData/CFishDataInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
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

void CFishDataInfo::WriteData(StreamWrapper& lf) const {
    CCollectDataInfo::WriteData(lf);
    lf.WriteLong(m_nCount);
}

bool CFishDataInfo::ReadData(StreamWrapper& lf) {
    int64_t level = 0, exp = 0, count = 0;
    // All three values are read in one go instead of through the base ReadData, which would
    // already have changed level and experience if the stream ended before the count.
    if (!storedvalues::ReadLongs(lf, {&level, &exp, &count}, "CFishDataInfo")) return false;
    TakeLevelAndExp(level, exp);
    m_nCount = count;
    return true;
}
