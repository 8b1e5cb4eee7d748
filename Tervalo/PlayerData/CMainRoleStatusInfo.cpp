/*
 * Copies a timed status between the server record, the held object and the stream; the null checks
 * leave the target unchanged.
 */
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"

#include "Tervalo/Records/S_StatusInfo.h"
#include "Tervalo/PlayerData/StoredValues.h"

void CMainRoleStatusInfo::InitData(const CMainRoleStatusInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CMainRoleStatusInfo::SetServerData(const S_StatusInfo* info) {
    if (info == nullptr) return;
    m_nStatusID = info->nStatusID;
    m_nActualTime = info->nActualTime;
    m_dwRealStartTime = info->lRealStartTime;
}

void CMainRoleStatusInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nStatusID);
    lf.WriteLong(m_nActualTime);
    lf.WriteLong(m_dwRealStartTime);
}

bool CMainRoleStatusInfo::ReadData(StreamWrapper& lf) {
    CMainRoleStatusInfo read;
    // The order of the pointers must match WriteData, as 24 bytes are read by position alone.
    if (!storedvalues::ReadLongs(lf, {&read.m_nStatusID, &read.m_nActualTime, &read.m_dwRealStartTime},
                                 "CMainRoleStatusInfo")) {
        return false;
    }
    *this = read;
    return true;
}

void S_StatusInfo::InitLocalData(const CMainRoleStatusInfo* obj) {
    if (obj == nullptr) return;
    // The getters narrow the id and duration to their low 32 bits, so a held 4294967301 is sent as
    // 5; the start time stays 64-bit.
    nStatusID = obj->GetStatusID();
    nActualTime = obj->GetActualTime();
    lRealStartTime = obj->GetTime();
}
