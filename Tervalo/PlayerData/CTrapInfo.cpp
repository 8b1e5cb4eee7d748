/*
 * Fills one placed trap from values, another trap or the server's record, stores it in the save
 * stream and hands out new unique ids. The stream form is shorter than the record: it holds
 * neither the unique id nor the item id.
 */
#include "Tervalo/PlayerData/CTrapInfo.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_TrapInfo.h"
#include "Utilites/Config/GlobleConfig.h"

void CTrapInfo::SetData(int64_t nTrapOnlyID, int32_t nTrapID, int64_t nTime, stage::Vector2 vecPos,
                        int32_t nStationID) {
    m_m_lTrapOnlyID = nTrapOnlyID;
    m_nItemID = nTrapID;
    m_lTime = nTime;
    m_vecPos = vecPos;
    m_nStationID = nStationID;
}

void CTrapInfo::InitData(const CTrapInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CTrapInfo::SetServerData(const S_TrapInfo* info) {
    if (info == nullptr) return;
    SetData(info->lTrapOnlyID, info->nItemID, info->lTime, {info->fPosX, info->fPosY}, info->nStationID);
}

void S_TrapInfo::InitLocalData(const CTrapInfo* obj) {
    if (obj == nullptr) return;
    lTrapOnlyID = obj->GetTrapOnlyID();
    lTime = obj->GetTime();
    fPosX = obj->GetVecPos().x;
    fPosY = obj->GetVecPos().y;
    nStationID = obj->GetStationID();
    nItemID = obj->GetItemID();
}

// Always 8 + 4 + 4 + 4 = 20 bytes, the size CTrapDataInfo::ReadData counts with for each trap.
void CTrapInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteLong(m_lTime);
    lf.WriteFloat(m_vecPos.x);
    lf.WriteFloat(m_vecPos.y);
    lf.WriteInt(m_nStationID);
}

bool CTrapInfo::ReadData(StreamWrapper& lf) {
    // A separate object takes the values, so a failed read leaves this trap unchanged.
    CTrapInfo read;
    if (!storedvalues::ReadLongs(lf, {&read.m_lTime}, "CTrapInfo") ||
        !storedvalues::ReadFloats(lf, {&read.m_vecPos.x, &read.m_vecPos.y}, "CTrapInfo") ||
        !storedvalues::ReadInts(lf, {&read.m_nStationID}, "CTrapInfo")) {
        return false;
    }
    *this = read;
    return true;
}

// Raises the shared counter before using it, so each call uses up a number: with the counter at 4,
// it becomes 5 and the id is 160005.
std::uint64_t CTrapInfo::NextOnlyID() { return 160000u + static_cast<std::uint64_t>(++GlobleConfig::m_nTrapOnlyIDStart); }
