#pragma once
// One skill slot of a fighter: the skill, its level, weapon class and
// cultivation, its own fight attribute set, its special attribute and the
// per-fight counters of its secret.

#include "Fight/CFightingLV2.h"
#include "Fight/FightSkillTypes.h"

#include <cstdint>
#include <memory>

class CCharSkillOther {
public:
    CCharSkillOther() { Init(); }

    // Everything but m_bHaveSkillWeapon back to 0; the set is made when
    // absent and its six layers cleared.
    void Init();
    // A deep copy: the set becomes a new one with the same layers (through
    // single precision, as every scaled set). Nothing without a source.
    void InitData(const CCharSkillOther* data);
    // The per-fight counters and the secret's state.
    void ClearFightData();
    // Ends the secret's clearing rule.
    void ClearSecretStatusData();
    CFightingLV2* LV2() const { return m_lv2.get(); }

    std::int64_t m_nSkillID = 0;  // 0: no skill
    std::int32_t m_nSkillLv = 0;
    std::int32_t m_nGongFaType = 0;  // weapon class
    bool m_bCustomSkill = false;
    std::int32_t m_nSkillXiuWei = 0;
    std::shared_ptr<CFightingLV2> m_lv2;
    eSkillSpeAttrType m_eCurSpeAttrType = eSpeAttr_None;
    std::int32_t m_nSpeAttrRate = 0;
    std::int32_t m_nSpeAttrValue = 0;
    std::int32_t m_nBeAttackedAddDamPer = 0;
    bool m_bHaveSkillWeapon = false;
    float m_fSkillLvUpStarDamPer = 0.0f;
    std::int32_t m_nSkillLvUpStarAddDam = 0;
    std::int32_t m_nSecretID = 0;
    std::int32_t m_nSecretlevel = 0;
    bool m_bIsFirstAttack = false;
    float m_fSecretDamPer = 0.0f;
    std::int32_t m_nCurActIndex = 0;
    std::int32_t m_nMaxActIndex = 0;
    std::int32_t m_nSecretStateID = 0;
    std::int32_t m_nSecretStateType = 0;
    std::int32_t m_nNeedTargetStateID = 0;
    std::int32_t m_nSpeValue = 0;
    std::int32_t m_nSpeIndex = 0;
    std::int32_t m_nClearStateID = 0;
    bool m_bIsClearTarget = false;
    std::int32_t m_nClearType = 0;
    std::int32_t m_nClearNeedCount = 0;
    std::int32_t m_nCurCount = 0;
};
