/*
 * Copies one reward item between client object and server record, and writes it to or reads it
 * from a stream.
 */
#include "Tervalo/PlayerData/CExperienceReward.h"

#include "Tervalo/Records/S_ExperienceReward.h"

void CExperienceReward::SetServerData(const S_ExperienceReward& info) {
    m_nItemID = info.m_nItemID;
    m_nItemCount = info.m_nItemCount;
    m_nQuality = info.m_nQuality;
}

void CExperienceReward::InitData(const CExperienceReward* info) {
    if (info != nullptr) *this = *info;
}

void CExperienceReward::Write1(StreamWrapper& s) const {
    s.WriteInt(m_nItemID);
    s.WriteInt(m_nItemCount);
    s.WriteInt(m_nQuality);
}

void CExperienceReward::Read1(StreamWrapper& s) {
    // The order must match Write1, as the 12 bytes carry no field marks. The values go straight
    // into this object, and no result is returned to the caller.
    s.ReadInt(m_nItemID);
    s.ReadInt(m_nItemCount);
    s.ReadInt(m_nQuality);
}

// The server record from the client one.
void S_ExperienceReward::InitLocalData(const CExperienceReward* obj) {
    if (obj == nullptr) return;
    m_nItemID = obj->m_nItemID;
    m_nItemCount = obj->m_nItemCount;
    m_nQuality = obj->m_nQuality;
}
