/*
 * Moves one book's id and experience between the live object, its server record and the save
 * stream, where a load either replaces both values or neither.
 */
#include "Tervalo/PlayerData/CBookDataInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_BookDataInfo.h"

void CBookDataInfo::InitData(const CBookDataInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CBookDataInfo::SetServerData(const S_BookDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->nItemID, info->nItemExp);
}

void CBookDataInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nItemID);
    lf.WriteLong(m_nItemExp);
}

bool CBookDataInfo::ReadData(StreamWrapper& lf) {
    CBookDataInfo read;
    if (!storedvalues::ReadLongs(lf, {&read.m_nItemID, &read.m_nItemExp}, "CBookDataInfo")) return false;
    *this = read;
    return true;
}

void S_BookDataInfo::InitLocalData(const CBookDataInfo* obj) {
    if (obj == nullptr) return;
    // The getters narrow the 64-bit fields to int32, so the record carries only values within that
    // range unchanged.
    nItemID = obj->GetItemID();
    nItemExp = obj->GetItemExp();
}
