/*
 * Copies a fighter's formula data for a fight, resets it and answers the questions that need more
 * than one field. InitFightData gives this record its own skill slots, so counters that grow in a
 * fight do not reach the source. Most answers start from m_eAttackSkillType, which picks the
 * current slot, so it must be set before they are asked.
 */
#include "Fight/CCharOtherData.h"

#include "Utilites/Config/GlobleConfig.h"

#include <algorithm>

namespace {

// The target map exists afterwards even when the source has none. Source values replace those
// under the same key, and other entries already in the target stay.
template <class Map>
void AddEntries(std::optional<Map>& into, const std::optional<Map>& from) {
    if (!into.has_value()) into.emplace();
    if (!from.has_value()) return;
    for (const auto& [key, value] : *from) into->Set(key, value);
}

}  // namespace

void CCharOtherData::InitFightData(const CCharOtherData* data) {
    if (data == nullptr || data == this) return;
    // Every slot gets a new object, even where the source slot is empty; InitData then does
    // nothing and the slot keeps its zeroed start values.
    for (int i = 0; i < kSlotCount; ++i) {
        auto slot = std::make_shared<CCharSkillOther>();
        slot->InitData(data->m_lstSkill[static_cast<std::size_t>(i)].get());
        m_lstSkill[static_cast<std::size_t>(i)] = std::move(slot);
    }
    CopyScalars(*data);
    AddEntries(m_dicSkillYaZhi, data->m_dicSkillYaZhi);
    AddEntries(m_dicBuffAttr, data->m_dicBuffAttr);
    AddEntries(m_dicJiBanAttr, data->m_dicJiBanAttr);
    AddEntries(m_dicSecretAddBeDam, data->m_dicSecretAddBeDam);
}

// Every field but the slots and the four maps.
void CCharOtherData::CopyScalars(const CCharOtherData& data) {
    // The assignment below would copy the shared pointers and so tie both records to the same
    // slots. Slots and maps are therefore set aside first and put back after it, while a newly
    // added plain field is copied without further work.
    auto slots = std::move(m_lstSkill);
    auto yaZhi = std::move(m_dicSkillYaZhi);
    auto buff = std::move(m_dicBuffAttr);
    auto jiBan = std::move(m_dicJiBanAttr);
    auto beDam = std::move(m_dicSecretAddBeDam);
    *this = data;
    m_lstSkill = std::move(slots);
    m_dicSkillYaZhi = std::move(yaZhi);
    m_dicBuffAttr = std::move(buff);
    m_dicJiBanAttr = std::move(jiBan);
    m_dicSecretAddBeDam = std::move(beDam);
}

void CCharOtherData::ClearFightData() {
    for (const auto& slot : m_lstSkill) {
        if (slot != nullptr) slot->ClearFightData();
    }
    m_bStrike = false;
    m_bDoubleHit = false;
    m_eAttackSkillType = eSel_WaiGong;
    m_bUniqueSkill = false;
    m_eCurAttackType = eJueJiAct_None;
    m_ePreAttackType = ePreAttack_Normal;
    m_nPreAttackAddValue = 0;
    m_nStatusAddXiuWei = 0;
    m_fSecretAddDam = 0.0f;
    // Emptied but kept present, because AddBeDamPer ignores its call when there is no map.
    if (m_dicSecretAddBeDam.has_value()) m_dicSecretAddBeDam->Clear();
}

std::int64_t CCharOtherData::GetWaiGong(int tWaiGong) const {
    const CCharSkillOther* slot = GetSkill(tWaiGong);
    return slot != nullptr ? slot->m_nSkillID : 0;
}

std::int32_t CCharOtherData::GetJueJiRate() const {
    // Equality alone is not enough: matching values outside the range from BeAttacked to Attack
    // give 0.
    const bool triggered = m_eCurAttackType >= eJueJiAct_BeAttacked && m_eCurAttackType <= eJueJiAct_Attack &&
                           m_eCurAttackType == m_eJueJiType;
    return triggered ? m_nJueJiRate : 0;
}

std::int32_t CCharOtherData::FormularBeAttackDamPer() {
    CCharSkillOther* slot = GetCurAttackSkill();
    if (slot == nullptr || slot->m_eCurSpeAttrType != eSpeAttr_BeAttackedDam) return 0;
    // With rate 5 and value 3 the cap is 15: successive hits return 5, 10, 15 and then 15 again.
    // The minimum keeps the last step from passing the cap when the bonus is not a multiple of the
    // rate.
    const std::int32_t cap = DataWeight::WrapMul(slot->m_nSpeAttrRate, slot->m_nSpeAttrValue);
    if (slot->m_nBeAttackedAddDamPer < cap) {
        slot->m_nBeAttackedAddDamPer = std::min(DataWeight::WrapAdd(slot->m_nBeAttackedAddDamPer, slot->m_nSpeAttrRate), cap);
    }
    return slot->m_nBeAttackedAddDamPer;
}

std::int32_t CCharOtherData::GetSkillActCount() const {
    if (m_eAttackSkillType < 0 || m_eAttackSkillType >= kSlotCount) return 0;
    std::int32_t count = 0;
    // With slot 2 current, slots 0 and 2 filled and slot 1 empty, the count is 2.
    for (int i = 0; i <= m_eAttackSkillType; ++i) {
        const CCharSkillOther* slot = GetSkill(i);
        if (slot != nullptr && slot->m_nSkillID > 0 && slot->m_nSkillLv > 0) ++count;
    }
    return count;
}

void CCharOtherData::SetPreSkillInfo(ePreSkillAttackType ePreType, std::int32_t nValue, std::uint64_t /*lOnlyID*/) {
    m_ePreAttackType = ePreType;
    m_nPreAttackAddValue = nValue;
}

float CCharOtherData::GetBuffAttrPer(int nAttrIndex) const {
    return static_cast<float>(GetBuffAttr(nAttrIndex)) / GlobleConfig::RatePer_1000();
}

// Bonuses for one class add up: 0.1 and then 0.2 give 0.3.
void CCharOtherData::AddBeDamPer(int nChildType, float fBeDamPer) {
    if (!m_dicSecretAddBeDam.has_value()) return;
    const float* held = m_dicSecretAddBeDam->Find(nChildType);
    const float sum = held != nullptr ? *held + fBeDamPer : fBeDamPer;
    m_dicSecretAddBeDam->Set(nChildType, sum);
}
