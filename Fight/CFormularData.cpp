/*
 * Sums the secret bonus of a fighter's current attack and guards access to parts of the record
 * that may be absent. The bonus gathers the skill slot's own secret, the bonus of the slot's
 * weapon class and, for damage against a target, what the target's side adds or takes off. Integer
 * bonuses pass through PerMille before they join the sum; the damage fields are added as the
 * fractions they are. InitFightData fills a record from another fighter's before such sums are
 * read.
 */
#include "Fight/CFormularData.h"

#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The secret types of a skill slot: the bonus needs a status on the target
// (1, 3) or on the fighter itself (2).
constexpr std::int32_t kSecretOnTarget = 1;
constexpr std::int32_t kSecretOnSelf = 2;
constexpr std::int32_t kSecretOnTargetToo = 3;
// Statuses of this special type raise the damage their carrier takes.
constexpr std::int32_t kTakenDamageStatusType = 29;

float PerMille(std::int32_t value) { return static_cast<float>(value) / GlobleConfig::RatePer_1000(); }

}  // namespace

std::int64_t CFormularData::GetCharAttr(int attrIndex) const {
    return m_charattr != nullptr ? m_charattr->GetCharAttr(attrIndex) : CCharAttr::GetDefaultCharAttr();
}

void CFormularData::SetCharAttr(int attrIndex, std::int64_t value) {
    if (m_charattr == nullptr) {
        DebugCustom::LogError("SetCharAttr Fialed! CharAttr Is NULL");
        return;
    }
    m_charattr->SetCharAttr(attrIndex, value);
}

std::int32_t CFormularData::GetStatusCount(std::int32_t nStatusID) const {
    if (m_status == nullptr) return 0;
    const auto status = m_status->GetStateDataByID(nStatusID);
    return status != nullptr ? status->nCount : 0;
}

// Parts that already exist are kept and filled in place, so other holders of the same shared
// pointer see the change. The exception is m_lv2, whose pointer is replaced by the result of
// MakeCopy.
void CFormularData::InitFightData(const CFormularData& data) {
    if (&data == this) return;
    if (m_charattr == nullptr) m_charattr = std::make_shared<CCharAttr>();
    if (m_lv1 == nullptr) m_lv1 = std::make_shared<CFightingLV1>("", -1, nullptr);
    if (m_status == nullptr) m_status = std::make_shared<CCharaFightStatus>();
    if (m_charother == nullptr) m_charother = std::make_shared<CCharOtherData>();
    if (m_secretData == nullptr) m_secretData = std::make_shared<CSecretStatusData>();
    m_lv2 = CFightingLV2::MakeCopy(data.m_lv2.get());
    m_charother->InitFightData(data.m_charother.get());
    m_secretData->InitFightData(data.m_secretData.get());
}

float CFormularData::GetCurSkillSecretFightProPer(const CFormularData* pTarget, int nProIndex,
                                                  std::int32_t nSpeType) const {
    float result = nProIndex == 0 && m_charother != nullptr ? m_charother->m_fSecretAddDam : 0.0f;
    // The current slot, looked up once for its secret and its weapon class.
    const CCharSkillOther* slot = m_charother != nullptr ? m_charother->GetCurAttackSkill() : nullptr;
    result = result + SlotSecretBonus(slot, pTarget, nProIndex);
    // Without a current slot the class is 0, and the class bonus and the target's reduction are
    // still looked up under 0.
    const std::int32_t weaponClass = slot != nullptr ? slot->m_nGongFaType : 0;
    if (m_secretData != nullptr) {
        const float classBonus = nProIndex != 0 ? PerMille(m_secretData->GetAddProByType(weaponClass, nProIndex))
                                                : m_secretData->GetAddDamPerByType(weaponClass);
        result = result + classBonus;
    }
    // What follows concerns damage alone, so an attribute query ends here, as does a damage query
    // without a target.
    if (nProIndex != 0 || pTarget == nullptr) return result;
    if (nSpeType > 0) result = result + StatusDamBonus(*pTarget, nSpeType);
    result = result + StatusDamBonus(*pTarget, kTakenDamageStatusType);
    const float beDamPer = pTarget->m_charother != nullptr ? pTarget->m_charother->GetBeDamPer(weaponClass) : 0.0f;
    if (beDamPer != 0.0f) result = result - beDamPer;
    return result;
}

// The current slot's secret: its special value per stack of the status it
// needs, when it serves this attribute.
float CFormularData::SlotSecretBonus(const CCharSkillOther* slot, const CFormularData* pTarget,
                                     int nProIndex) const {
    if (slot == nullptr) return 0.0f;
    // The carrier is the fighter whose stacks are counted. It stays null when a target-bound
    // secret is asked for without a target, and the bonus is then 0.
    const CFormularData* carrier = nullptr;
    switch (slot->m_nSecretStateType) {
        case kSecretOnTarget:
        case kSecretOnTargetToo: carrier = pTarget; break;
        case kSecretOnSelf: carrier = this; break;
        default: return 0.0f;
    }
    if (carrier == nullptr || nProIndex != slot->m_nSpeIndex) return 0.0f;
    const std::int32_t count = carrier->GetStatusCount(slot->m_nNeedTargetStateID);
    // The product is formed in integers and divided once: 3 stacks of value 50 make 150, which is
    // 0.15 at a rate of 1000. A count of zero or less gives no bonus.
    return count > 0 ? PerMille(DataWeight::WrapMul(count, slot->m_nSpeValue)) : 0.0f;
}

float CFormularData::StatusDamBonus(const CFormularData& target, std::int32_t nSpeType) {
    return target.m_status != nullptr ? PerMille(target.m_status->GetStateAddDamByType(nSpeType)) : 0.0f;
}
