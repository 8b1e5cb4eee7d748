/*
 * Moves the drunkenness state between the live object, the server record and a byte stream.
 */
#include "Tervalo/PlayerData/CZuiJiuDataInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_ZuiJiuDataInfo.h"

void CZuiJiuDataInfo::InitData(const CZuiJiuDataInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CZuiJiuDataInfo::SetServerData(const S_ZuiJiuDataInfo* info) {
    if (info == nullptr) return;
    m_nLevel = info->nLevel;
    m_nExp = info->nExp;
    m_nValue = info->nValue;
    m_nBuffID = info->nBuffID;
}

void CZuiJiuDataInfo::WriteData(StreamWrapper& lf) const {
    // Four values of 8 bytes make a 32-byte record; ReadData relies on this same order.
    lf.WriteLong(m_nLevel);
    lf.WriteLong(m_nExp);
    lf.WriteLong(m_nValue);
    lf.WriteLong(m_nBuffID);
}

bool CZuiJiuDataInfo::ReadData(StreamWrapper& lf) {
    // Filled apart and copied over at the end, so a failed read keeps the old state whole.
    CZuiJiuDataInfo read;
    if (!storedvalues::ReadLongs(lf, {&read.m_nLevel, &read.m_nExp, &read.m_nValue, &read.m_nBuffID},
                                 "CZuiJiuDataInfo")) {
        return false;
    }
    *this = read;
    return true;
}

void S_ZuiJiuDataInfo::InitLocalData(const CZuiJiuDataInfo* obj) {
    if (obj == nullptr) return;
    // The getters narrow the 64-bit fields to 32 bits, so the record receives only their low
    // halves.
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
    nValue = obj->GetValue();
    nBuffID = obj->GetBuffID();
}
