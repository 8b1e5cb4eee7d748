#pragma once
// The formula record of one fighter: everything the fight formulas read and
// write about it. Its six parts are built and shared by the fighter's code;
// a new record holds none of them, and every reader answers its default
// without the part it needs.

#include "Fight/CCharAttr.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CSecretStatusData.h"

#include <cstdint>
#include <memory>

class CFormularData {
public:
    std::int64_t GetCharAttr(int attrIndex) const;
    // Logged and ignored without an attribute store.
    void SetCharAttr(int attrIndex, std::int64_t value);
    // The stack count of one status on the fighter; 0 without it.
    std::int32_t GetStatusCount(std::int32_t nStatusID) const;
    // The fight copy of another fighter into this fresh record: the parts it
    // lacks are made empty, then the fight set, the skill slots and extras
    // and the secret data are copied; the attribute store, the base set and
    // the statuses are not.
    void InitFightData(const CFormularData& data);
    // The secret bonus of the current attack for one fight attribute, or for
    // the damage (nProIndex 0) against pTarget, in single precision.
    float GetCurSkillSecretFightProPer(const CFormularData* pTarget, int nProIndex, std::int32_t nSpeType) const;

    std::shared_ptr<CCharAttr> m_charattr;
    std::shared_ptr<CFightingLV1> m_lv1;
    std::shared_ptr<CFightingLV2> m_lv2;
    std::shared_ptr<CCharaFightStatus> m_status;
    std::shared_ptr<CCharOtherData> m_charother;
    std::shared_ptr<CSecretStatusData> m_secretData;

private:
    float SlotSecretBonus(const CCharSkillOther* slot, const CFormularData* pTarget, int nProIndex) const;
    static float StatusDamBonus(const CFormularData& target, std::int32_t nSpeType);
};
