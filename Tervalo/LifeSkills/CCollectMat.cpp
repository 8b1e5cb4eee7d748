/*
 * Copies a material's id, count, time and position between CCollectMat and the S_CollectMat
 * record, in both directions; a null source changes nothing.
 */
#include "Tervalo/LifeSkills/CCollectMat.h"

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
    // The record holds the position as two floats; they become one Vector2 here and InitLocalData
    // splits them again.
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
