/*
 * Copies a map point between its live form and the record exchanged with the server, and from one
 * live point to another. The record has no place for m_uOnlyID, so neither direction touches it.
 */
#include "Tervalo/PlayerData/SceneItemPoint.h"

#include "Tervalo/Records/S_SceneItemPoint.h"

void SceneItemPoint::SetServerData(const S_SceneItemPoint* info) {
    if (info == nullptr) return;
    m_vTileCenter = {info->m_fPosX, info->m_fPosY, info->m_fPosZ};
    m_iTileIndex = info->m_iTileIndex;
    m_type = static_cast<eMapPoint_MatchType>(info->m_itype);
    m_state = static_cast<eSceneItemPointState>(info->m_iState);
    m_iID = info->m_iID;
    m_nCnt = info->m_nCnt;
    m_iRotate = info->m_iRotate;
}

// Every field but the unique id, which stays the thing placed for this point.
void SceneItemPoint::SetLocalData(const SceneItemPoint* info) {
    if (info == nullptr) return;
    // The assignment below copies the whole object, so the id is set aside first and put back
    // after; a field added later is copied without a change here.
    const std::uint64_t uOnlyID = m_uOnlyID;
    *this = *info;
    m_uOnlyID = uOnlyID;
}

void S_SceneItemPoint::InitLocalData(const SceneItemPoint* obj) {
    if (obj == nullptr) return;
    m_fPosX = obj->m_vTileCenter.x;
    m_fPosY = obj->m_vTileCenter.y;
    m_fPosZ = obj->m_vTileCenter.z;
    m_iTileIndex = obj->m_iTileIndex;
    m_itype = static_cast<int32_t>(obj->m_type);
    m_iState = static_cast<int32_t>(obj->m_state);
    m_iID = obj->m_iID;
    m_nCnt = obj->m_nCnt;
    m_iRotate = obj->m_iRotate;
}
