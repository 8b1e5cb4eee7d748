/*
 * Moves one book type's level and experience between the live object, its server record and the
 * save stream; a failed load changes nothing.
 */
#include "Tervalo/PlayerData/CBookExpInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_BookExpInfo.h"

void CBookExpInfo::InitData(const CBookExpInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CBookExpInfo::SetServerData(const S_BookExpInfo* info) {
    if (info == nullptr) return;
    // SetData takes level, experience, type, while the stream order is type, level, experience;
    // all are integers, so a swap would still compile.
    SetData(info->nLevel, info->nExp, info->nType);
}

void CBookExpInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nType);
    lf.WriteLong(m_nLevel);
    lf.WriteLong(m_nExp);
}

bool CBookExpInfo::ReadData(StreamWrapper& lf) {
    CBookExpInfo read;
    if (!storedvalues::ReadLongs(lf, {&read.m_nType, &read.m_nLevel, &read.m_nExp}, "CBookExpInfo")) return false;
    *this = read;
    return true;
}

void S_BookExpInfo::InitLocalData(const CBookExpInfo* obj) {
    if (obj == nullptr) return;
    nType = obj->GetType();
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
}
