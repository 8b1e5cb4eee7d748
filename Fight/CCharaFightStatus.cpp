/*
 * Holds the statuses on one fighter and runs them from application to expiry. ApplyStatus fills or
 * refreshes a record and merges its bonuses, Update advances the clocks, and CheckStatusClear then
 * removes what has run out. The records, the id list and the merged bonuses are separate stores:
 * removing a status leaves its bonuses in place until DelLV2Data is called. ApplyStatusAttr passes
 * the merged bonuses on to the fighter's attribute set.
 */
#include "Fight/CCharaFightStatus.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMaxStack = 99;
constexpr std::int32_t kMaxClearableStatuses = 32;


}  // namespace

bool CCharaFightStatus::ApplyStatus(std::int32_t iStatusID, std::int32_t iStatusLevel, std::uint64_t iStatusMaster,
                                    bool /*bLastOne*/, std::uint32_t dwMasterDbId, const LV2DataMap* dicInfo,
                                    std::int32_t nContinuesDamage, float dwDurationTime, bool bIsWaiGong,
                                    std::int32_t nMaxCount, std::int32_t nAddCount, std::int32_t nSpeValue,
                                    std::int32_t nSpeType, std::int32_t nMaxClear, bool bCanRepeatAdd,
                                    std::int32_t nProIndex) {
    std::shared_ptr<CCharacterBodyStatus> status;
    // A held status is updated in its existing record, which keeps its stack; an unknown id gets a
    // new one. An id stored with a null record is refused.
    const std::shared_ptr<CCharacterBodyStatus>* held = m_pstBodyStatus.Find(iStatusID);
    if (held != nullptr) {
        if (*held == nullptr) return false;
        status = *held;
    } else {
        status = std::make_shared<CCharacterBodyStatus>();
    }
    // Tested before the first write, so a refused call leaves the record, its clock and the
    // bonuses untouched.
    if (status->nCount >= nMaxCount) return false;

    CCharacterBodyStatus& s = *status;
    s.nMaxCount = nMaxCount;
    s.nSpeValue = nSpeValue;
    s.StatusID = static_cast<std::int16_t>(iStatusID);
    s.iLevel = static_cast<std::int16_t>(iStatusLevel);
    s.stMasterID = iStatusMaster;
    s.dwPlayerDBID = dwMasterDbId;
    // Applying a status again restarts its clock, so the full new duration runs from now.
    s.fStartTime = 0.0f;
    s.fPreDamage = 0.0f;
    s.fDurationTime = dwDurationTime;
    s.nContinuesDamage = nContinuesDamage;
    s.nSpeType = nSpeType;
    s.nBeAttackMaxCount = nMaxClear;
    s.bIsWaiGong = bIsWaiGong;
    // A stack of 97 with 5 added would be 102 and is held at 99.
    s.nCount = std::min(DataWeight::WrapAdd(s.nCount, nAddCount), kMaxStack);
    s.bCanRepeatAdd = bCanRepeatAdd;
    s.nSpeIndex = nProIndex;
    UpdateLV2Data(dicInfo);

    // The map already points to the record just changed, and its id keeps its place in the list.
    if (held != nullptr) return true;
    m_pstBodyStatus.Set(iStatusID, std::move(status));
    // ClearStatusFromID removes a record but leaves its id in the list, so a new record does not
    // prove that the id is absent.
    if (std::find(m_lstStatusID.begin(), m_lstStatusID.end(), iStatusID) == m_lstStatusID.end()) {
        m_lstStatusID.push_back(iStatusID);
    }
    return true;
}

void CCharaFightStatus::UpdateLV2Data(const LV2DataMap* dicInfo) {
    // The merged map merged into itself changes nothing (and must not be
    // written while it is walked).
    if (dicInfo == nullptr || dicInfo == &m_dicDataLV2) return;
    for (const auto& [attr, value] : *dicInfo) m_dicDataLV2.Set(attr, value);
}

void CCharaFightStatus::DelLV2Data(const LV2DataMap* dicInfo) {
    if (dicInfo == nullptr) return;
    // Removing entries from the map being walked would upset the walk, so this case empties it at
    // once.
    if (dicInfo == &m_dicDataLV2) {
        m_dicDataLV2.Clear();
        return;
    }
    for (const auto& entry : *dicInfo) m_dicDataLV2.Remove(entry.first);
}

bool CCharaFightStatus::ApplyStatusAttr(CFightingLV2* pFight, bool bReset) const {
    if (pFight == nullptr) return false;
    if (bReset) pFight->Clear_status_extra();
    for (const auto& [attr, value] : m_dicDataLV2) {
        pFight->UpdateSingleData(attr, value, DataWeight::DataFlag_status, true);
    }
    return true;
}

void CCharaFightStatus::Update(float /*fTime*/, float fDTime) {
    for (const auto& entry : m_pstBodyStatus) {
        if (entry.second == nullptr) continue;
        // Despite its name this is the time elapsed since the status was applied, counted up from
        // 0; fPreDamage advances by the same step.
        entry.second->fStartTime += fDTime;
        entry.second->fPreDamage += fDTime;
    }
}

bool CCharaFightStatus::CheckStatusClear(std::vector<std::int32_t>& lstKillStatus, float /*fDTime*/) {
    // Expired ids are collected first, because the map must not lose entries while it is walked.
    // With a duration of 5 and steps of 2, the clock reads 2, 4, 6 and the status goes at the
    // third check. A duration of 0 ends at the first check.
    for (const auto& [id, status] : m_pstBodyStatus) {
        if (status != nullptr && status->fStartTime >= status->fDurationTime) {
            status->fStartTime = 0.0f;
            m_lstKill.push_back(id);
        }
    }
    if (m_lstKill.empty()) return false;
    for (const std::int32_t id : m_lstKill) {
        m_pstBodyStatus.Remove(id);
        RemoveFromStatusList(id);
        lstKillStatus.push_back(id);
    }
    m_lstKill.clear();
    return true;
}

// The result tells whether a record was there; the id leaves the list either way.
bool CCharaFightStatus::DelStatus(std::int32_t nStatusId) {
    RemoveFromStatusList(nStatusId);
    return m_pstBodyStatus.Remove(nStatusId);
}

bool CCharaFightStatus::ClearStatusFromID(std::int32_t StatusID) {
    const std::int32_t count = m_pstBodyStatus.Count();
    if (count < 1 || count > kMaxClearableStatuses) return false;
    return m_pstBodyStatus.Remove(StatusID);
}

void CCharaFightStatus::ClearBuffer(std::span<const std::int32_t> lstID, std::uint32_t eSpeFlag) {
    for (const std::int32_t id : lstID) {
        // The record and the listed id are held apart, so each needs its own removal.
        ClearStatusFromID(id);
        RemoveFromStatusList(id);
    }
    ClearSpecialStatusFLAG(eSpeFlag);
}

void CCharaFightStatus::ClearDBuffer(std::span<const std::int32_t> lstID) {
    ClearBuffer(lstID, eSSF_Freeze | eSSF_Stun | eSSF_ElementDamage);
}

void CCharaFightStatus::Clear() {
    m_pstBodyStatus.Clear();
    m_lstStatusID.clear();
    m_lstShowSecretStateID.clear();
    m_lstKill.clear();
    m_dicDataLV2.Clear();
}

// The caller shares the stored record: changes made through the pointer show in the set, and the
// record outlives its removal while the pointer is held.
std::shared_ptr<CCharacterBodyStatus> CCharaFightStatus::GetStateDataByID(std::int32_t nStateID) const {
    const std::shared_ptr<CCharacterBodyStatus>* held = m_pstBodyStatus.Find(nStateID);
    return held != nullptr ? *held : nullptr;
}

CCharaFightStatus::StatusList CCharaFightStatus::GetWaiGongStatusList() const {
    StatusList list;
    for (const auto& entry : m_pstBodyStatus) {
        if (entry.second != nullptr && entry.second->bIsWaiGong) list.push_back(entry.second);
    }
    return list;
}

// Two records of the type, 3 stacks of 20 and 2 stacks of 5, give 60 + 10 = 70. A record with a
// stack or a maximum below 1 adds nothing.
std::int32_t CCharaFightStatus::GetStateAddDamByType(std::int32_t nStateType) const {
    std::int32_t sum = 0;
    for (const auto& entry : m_pstBodyStatus) {
        const CCharacterBodyStatus* s = entry.second.get();
        if (s != nullptr && s->nSpeType == nStateType && s->nCount >= 1 && s->nMaxCount >= 1) {
            sum = DataWeight::WrapAdd(sum, DataWeight::WrapMul(s->nCount, s->nSpeValue));
        }
    }
    return sum;
}

// Removing the first match is enough, as ApplyStatus lists an id once; the rest keep their order.
void CCharaFightStatus::RemoveFromStatusList(std::int32_t nStatusId) {
    const auto it = std::find(m_lstStatusID.begin(), m_lstStatusID.end(), nStatusId);
    if (it != m_lstStatusID.end()) m_lstStatusID.erase(it);
}
