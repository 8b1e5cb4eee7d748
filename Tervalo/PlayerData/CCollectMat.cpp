/*
 * Carries one gathered point between the client object, the server record and the save stream. A
 * copy from another client object takes the 64-bit fields whole, but the server record gets the id
 * and count through the 32-bit getters; the time stays 64-bit both ways.
 */
#include "Tervalo/PlayerData/CCollectMat.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_CollectMat.h"

void CCollectMat::SetData(int32_t nCollectID, int32_t nCount, int64_t lTime, stage::Vector2 vecPos) {
    m_strCollectID = nCollectID;
    m_strCollectCnt = nCount;
    m_strTime = lTime;
    m_vecPos = vecPos;
}

void CCollectMat::InitData(const CCollectMat* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CCollectMat::SetServerData(const S_CollectMat* info) {
    if (info == nullptr) return;
    SetData(info->nCollectID, info->nCollectCnt, info->lCollectTime, {info->fPosX, info->fPosY});
}

void S_CollectMat::InitLocalData(const CCollectMat* obj) {
    if (obj == nullptr) return;
    nCollectID = obj->GetCollectID();
    nCollectCnt = obj->GetCollectCount();
    lCollectTime = obj->GetCollectTime();
    fPosX = obj->GetPos().x;
    fPosY = obj->GetPos().y;
}

void CCollectMat::WriteData(StreamWrapper& lf) const {
    // ReadData takes the fields back by position alone, so both must keep the same order and
    // widths: 3 x 8 + 2 x 4 = 32 bytes.
    lf.WriteLong(m_strCollectID);
    lf.WriteLong(m_strCollectCnt);
    lf.WriteLong(m_strTime);
    lf.WriteFloat(m_vecPos.x);
    lf.WriteFloat(m_vecPos.y);
}

bool CCollectMat::ReadData(StreamWrapper& lf) {
    // Filled apart from this object, because the stream may end after the three integers and
    // before the position.
    CCollectMat read;
    if (!storedvalues::ReadLongs(lf, {&read.m_strCollectID, &read.m_strCollectCnt, &read.m_strTime}, "CCollectMat") ||
        !storedvalues::ReadFloats(lf, {&read.m_vecPos.x, &read.m_vecPos.y}, "CCollectMat")) {
        return false;
    }
    *this = read;
    return true;
}
