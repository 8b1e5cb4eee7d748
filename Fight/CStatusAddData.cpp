/*
 * Accumulates the bonuses of one class, with absent attributes reading as 0.
 */
#include "Fight/CStatusAddData.h"

#include "HaldenEngine/DataWeight.h"

void CStatusAddData::Clear() {
    m_fDamPer = 0.0f;
    m_fBeDamPer = 0.0f;
    m_dicAddPro.Clear();
}

void CStatusAddData::InitData(const CStatusAddData* data) {
    // Copying from itself would write to the map while walking it.
    if (data == nullptr || data == this) return;
    m_fDamPer = data->m_fDamPer;
    m_fBeDamPer = data->m_fBeDamPer;
    for (const auto& [attr, value] : data->m_dicAddPro) m_dicAddPro.Set(attr, value);
}

std::int32_t CStatusAddData::GetAddProValue(int nProIndex) const {
    const std::int32_t* value = m_dicAddPro.Find(nProIndex);
    return value != nullptr ? *value : 0;
}

void CStatusAddData::AddProValue(int nProIndex, std::int32_t nProValue) {
    // The first addition starts from 0, so adding 30 and then 20 stores 50.
    m_dicAddPro.Set(nProIndex, DataWeight::WrapAdd(GetAddProValue(nProIndex), nProValue));
}
