/*
 * Moves a skill's level and experience between the client object, the server record and the save
 * stream. Copies from and to the record pass through 32-bit values, while the stream carries both
 * 64-bit fields whole.
 */
#include "Tervalo/PlayerData/CCollectDataInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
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

void CCollectDataInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nLevel);
    lf.WriteLong(m_nExp);
}

bool CCollectDataInfo::ReadData(StreamWrapper& lf) {
    int64_t level = 0, exp = 0;
    // Both values land in locals first, so a short stream leaves the held pair as it was.
    if (!storedvalues::ReadLongs(lf, {&level, &exp}, "CCollectDataInfo")) return false;
    TakeLevelAndExp(level, exp);
    return true;
}
