/*
 * Copies a quest's monster from another one or from the server's record, and stores it in a fixed
 * stream form of 8 + 4 + 4 + 8 + 4 = 28 bytes. ReadData must take the fields in WriteData's order
 * and widths.
 */
#include "Tervalo/PlayerData/CTaskMonster.h"

#include "Tervalo/Records/S_TaskMonster.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

void CTaskMonster::Init() { *this = CTaskMonster{}; }

void CTaskMonster::Clear() { Init(); }

void CTaskMonster::InitData(const CTaskMonster* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CTaskMonster::SetServerData(const S_TaskMonster* info) {
    if (info == nullptr) return;
    m_lOnlyID = info->lOnlyID;
    m_fPosX = info->fPosX;
    m_fPosY = info->fPosY;
    m_nMonsterDiff = info->nMonsterDiff;
    m_nStationID = info->nStationID;
}

void CTaskMonster::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_lOnlyID);
    lf.WriteFloat(m_fPosX);
    lf.WriteFloat(m_fPosY);
    // Written from the 64-bit field, not through GetMonsterDiff, which would cut it to 32 bits.
    lf.WriteLong(m_nMonsterDiff);
    lf.WriteInt(m_nStationID);
}

bool CTaskMonster::ReadData(StreamWrapper& lf) {
    // Filled first and assigned only when whole, so a short stream cannot leave a half-read
    // monster.
    CTaskMonster read;
    const bool whole = lf.ReadLong(read.m_lOnlyID) == 8 && lf.ReadFloat(read.m_fPosX) == 4 &&
                       lf.ReadFloat(read.m_fPosY) == 4 && lf.ReadLong(read.m_nMonsterDiff) == 8 &&
                       lf.ReadInt(read.m_nStationID) == 4;
    if (!whole) {
        DebugCustom::LogError("CTaskMonster.ReadData: the stream ends inside a task monster");
        return false;
    }
    *this = read;
    return true;
}
