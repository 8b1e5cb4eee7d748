/*
 * Carries codex progress between live objects and the server record, merging entries key by key.
 * Clear is the step that empties them.
 */
#include "Tervalo/PlayerData/CTuJianInfo.h"

#include "Tervalo/Records/S_TuJianInfo.h"

void CTuJianInfo::InitData(const CTuJianInfo* info) {
    if (info == nullptr) return;
    m_eType = info->m_eType;
    m_nCurDoneCnt = info->m_nCurDoneCnt;
    // With entries 1 and 2 held and 2 and 3 in the source, the result is 1, 2 and 3.
    for (const auto& [key, value] : info->m_dicActive) m_dicActive.Set(key, value);
}

void CTuJianInfo::SetServerData(const S_TuJianInfo* info) {
    if (info == nullptr) return;
    m_eType = static_cast<eTuJian_Type>(info->eType);
    m_nCurDoneCnt = info->nCurDoneCnt;
    for (const auto& [key, value] : info->dicActive) m_dicActive.Set(key, value);
}

void CTuJianInfo::Clear() {
    // A cleared object has the hero kind, whereas a newly constructed one starts at eType_Max.
    m_eType = eTuJian_Type::eType_Hero;
    m_nCurDoneCnt = 0;
    m_dicActive.Clear();
}

void S_TuJianInfo::InitLocalData(const CTuJianInfo* obj) {
    if (obj == nullptr) return;
    eType = static_cast<int32_t>(obj->CurTuJianShowType());
    nCurDoneCnt = obj->GetCurDoneCnt();
    for (const auto& [key, value] : obj->m_dicActive) dicActive.Set(key, value);
}
