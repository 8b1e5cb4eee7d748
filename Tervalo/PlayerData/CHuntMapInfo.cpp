/*
 * Holds one trap entry, filled from loose values, another entry, the server record or the stream.
 * SetServerData goes through SetData, so both set the same four values.
 */
#include "Tervalo/PlayerData/CHuntMapInfo.h"

#include "Tervalo/Records/S_HuntMapInfo.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

void CHuntMapInfo::Init() {
    m_nTrapID = 0;
    m_lTime = 0;
    m_vecPos = {0.0f, 0.0f};
}

void CHuntMapInfo::Clear() {
    Init();
    m_bIsBeHunt = false;
}

void CHuntMapInfo::SetData(int32_t nTrapID, int64_t nTime, float x, float y, bool bIsHunt) {
    m_nTrapID = nTrapID;
    m_lTime = nTime;
    m_vecPos = {x, y};
    m_bIsBeHunt = bIsHunt;
}

void CHuntMapInfo::InitData(const CHuntMapInfo* info) {
    if (info == nullptr) return;
    Init();
    *this = *info;
}

void CHuntMapInfo::SetServerData(const S_HuntMapInfo* info) {
    if (info == nullptr) return;
    SetData(info->nTrapID, info->lTime, info->fPosX, info->fPosY, info->bIsBeHunt);
}

// An entry takes 25 bytes: two 64-bit values, two floats and one flag byte. ReadData must take
// them in this order.
void CHuntMapInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nTrapID);
    lf.WriteLong(m_lTime);
    lf.WriteFloat(m_vecPos.x);
    lf.WriteFloat(m_vecPos.y);
    lf.WriteBool(m_bIsBeHunt);
}

bool CHuntMapInfo::ReadData(StreamWrapper& lf) {
    CHuntMapInfo read;
    // Each read must return its full width, and the chain stops at the first that does not.
    // Reading into a local entry keeps this one whole on failure.
    const bool whole = lf.ReadLong(read.m_nTrapID) == 8 && lf.ReadLong(read.m_lTime) == 8 &&
                       lf.ReadFloat(read.m_vecPos.x) == 4 && lf.ReadFloat(read.m_vecPos.y) == 4 &&
                       lf.ReadBool(read.m_bIsBeHunt) == 1;
    if (!whole) {
        DebugCustom::LogError("CHuntMapInfo.ReadData: the stream ends inside a hunt-map entry");
        return false;
    }
    *this = read;
    return true;
}
