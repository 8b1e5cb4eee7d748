/*
 * Holds the state of one planted plot and moves it between client object, server record and save
 * stream. The event id is not stored bare: SetEventID adds ten times the time left until the
 * plot's time, so the stored number depends on both the plot's time and the clock. Whatever
 * changes the time has to pack the event id again.
 */
#include "Tervalo/PlayerData/CGrowMapInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_GrowMapInfo.h"
#include "Utilites/Time/CServerTime.h"

void CGrowMapInfo::Init() { *this = CGrowMapInfo{}; }

void CGrowMapInfo::SetTime(int64_t nValue) {
    m_nTime = nValue;
    // The stored value still contains the time left for the old time, so the event id is taken out
    // and packed against the new one.
    SetEventID(GetEventID());
}

void CGrowMapInfo::SetEventID(int32_t nValue) {
    // Event id 3 with 120 left on the clock's scale is stored as 3 + 120 x 10 = 1203. When the
    // clock has not been set yet, or the plot's time has passed, the plain 3 is stored.
    const CServerTime& clock = CServerTime::Instance();
    const int64_t now = clock.GetNowTime(false);
    uint32_t packed = static_cast<uint32_t>(nValue);
    // 32-bit arithmetic, wrapping as the stored form always did.
    if (clock.IsInitedTime() && m_nTime >= now) packed += static_cast<uint32_t>(m_nTime - now) * 10u;
    m_nEventID = static_cast<int32_t>(packed);
}

void CGrowMapInfo::SetData(int32_t nGrowMapID, int32_t nGrowID, int64_t nTime, int32_t nState, int32_t nEventID,
                           int32_t nHealth, stage::Vector2 vecPos, int32_t nStationID) {
    m_nGrowMapID = nGrowMapID;
    m_nGrowID = nGrowID;
    m_nTime = nTime;
    m_nState = nState;
    // Must follow the assignment of m_nTime, which the packing reads; done earlier, it would use
    // the previous time.
    SetEventID(nEventID);
    m_nHealth = nHealth;
    m_vecPos = vecPos;
    m_nStationID = nStationID;
}

void CGrowMapInfo::InitData(const CGrowMapInfo* info) {
    if (info == nullptr) return;
    *this = *info;
    // The assignment brought over a value packed when the source was last set. Packing again
    // brings the time left up to the present.
    SetEventID(info->GetEventID());
}

void CGrowMapInfo::SetServerData(const S_GrowMapInfo* info) {
    if (info == nullptr) return;
    m_nGrowMapID = info->nGrowMapID;
    m_nGrowID = info->nGrowID;
    SetTime(info->lTime);
    m_nState = info->nState;
    SetEventIDEx(info->nEventID);
    m_nHealth = info->nHealth;
    m_vecPos = {info->fPosX, info->fPosY};
    m_nStationID = info->nStationID;
}

void S_GrowMapInfo::InitLocalData(const CGrowMapInfo* obj) {
    if (obj == nullptr) return;
    nGrowMapID = obj->GetGrowMapID();
    nGrowID = obj->GetGrowID();
    nState = obj->GetState();
    lTime = obj->GetTime();
    nEventID = obj->GetEventID();
    nHealth = obj->GetHealth();
    fPosX = obj->GetPos().x;
    fPosY = obj->GetPos().y;
    nStationID = obj->GetStationID();
}

void CGrowMapInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_nGrowID);
    lf.WriteLong(m_nState);
    lf.WriteLong(m_nTime);
    // Goes out in its packed form, and ReadData takes it back as it is without consulting the
    // clock.
    lf.WriteLong(m_nEventID);
    lf.WriteLong(m_nHealth);
    lf.WriteFloat(m_vecPos.x);
    lf.WriteFloat(m_vecPos.y);
    lf.WriteInt(m_nStationID);
}

bool CGrowMapInfo::ReadData(StreamWrapper& lf) {
    // Starts from the current plot, not an empty one, because the map id is not in the stream and
    // has to survive the final assignment.
    CGrowMapInfo read = *this;
    if (!storedvalues::ReadLongs(
            lf, {&read.m_nGrowID, &read.m_nState, &read.m_nTime, &read.m_nEventID, &read.m_nHealth}, "CGrowMapInfo") ||
        !storedvalues::ReadFloats(lf, {&read.m_vecPos.x, &read.m_vecPos.y}, "CGrowMapInfo") ||
        !storedvalues::ReadInts(lf, {&read.m_nStationID}, "CGrowMapInfo")) {
        return false;
    }
    *this = read;
    return true;
}
