/*
 * Stores secret bonuses by weapon class together with a list of finished statuses. Reads go
 * through Find and answer 0 for a class without a record, leaving the map as it was, while
 * additions go through Make, which creates the record first. The finished list is separate from
 * the bonuses and can outlive a Clear.
 */
#include "Fight/CSecretStatusData.h"

#include <algorithm>

void CSecretStatusData::Clear(bool bClearFinishState) {
    m_nAddSkillXiuWei = 0;
    m_dicChildAddPro.Clear();
    if (bClearFinishState) m_lstFinishStateID.clear();
}

void CSecretStatusData::InitFightData(const CSecretStatusData* data) {
    if (data == nullptr || data == this) return;
    m_nAddSkillXiuWei = data->m_nAddSkillXiuWei;
    for (const auto& [type, record] : data->m_dicChildAddPro) {
        // A new record is made because sharing the source's would let later additions on one
        // fighter change the other. A null source record becomes an empty one, as InitData ignores
        // null.
        auto copy = std::make_shared<CStatusAddData>();
        copy->InitData(record.get());
        m_dicChildAddPro.Set(type, std::move(copy));
    }
    m_lstFinishStateID = data->m_lstFinishStateID;
}

const CStatusAddData* CSecretStatusData::Find(int nChildType) const {
    const std::shared_ptr<CStatusAddData>* record = m_dicChildAddPro.Find(nChildType);
    // Null stands both for a class that is not filed and for one filed without a record.
    return record != nullptr ? record->get() : nullptr;
}

// A class filed without a record gets one in its own slot.
CStatusAddData& CSecretStatusData::Make(int nChildType) {
    std::shared_ptr<CStatusAddData>* record = m_dicChildAddPro.Find(nChildType);
    if (record != nullptr) {
        if (*record == nullptr) *record = std::make_shared<CStatusAddData>();
        return **record;
    }
    auto made = std::make_shared<CStatusAddData>();
    // The reference is taken before the move empties made; it stays valid because the map's
    // pointer then owns the same object.
    CStatusAddData& ref = *made;
    m_dicChildAddPro.Set(nChildType, std::move(made));
    return ref;
}

float CSecretStatusData::GetAddDamPerByType(int nChildType) const {
    const CStatusAddData* record = Find(nChildType);
    return record != nullptr ? record->m_fDamPer : 0.0f;
}

std::int32_t CSecretStatusData::GetAddProByType(int nChildType, int nProIndex) const {
    const CStatusAddData* record = Find(nChildType);
    return record != nullptr ? record->GetAddProValue(nProIndex) : 0;
}

void CSecretStatusData::AddProByType(int nChildType, int nProIndex, std::int32_t nProValue) {
    Make(nChildType).AddProValue(nProIndex, nProValue);
}

void CSecretStatusData::AddDamPer(int nChildType, float fDamPer) { Make(nChildType).AddDamPer(fDamPer); }

bool CSecretStatusData::IsCanAddSecretStatu(std::int32_t nStatuID) const {
    return std::find(m_lstFinishStateID.begin(), m_lstFinishStateID.end(), nStatuID) == m_lstFinishStateID.end();
}

void CSecretStatusData::AddFinishSecretStatus(std::int32_t nStatuID) {
    // The check keeps an id from being listed twice.
    if (IsCanAddSecretStatu(nStatuID)) m_lstFinishStateID.push_back(nStatuID);
}
