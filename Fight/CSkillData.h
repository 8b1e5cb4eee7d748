#pragma once
// The skill of one attack, once for the attacker and once for the target:
// its flat and fractional extras and its own fight attribute set.

#include "Fight/CFightingLV2.h"

#include <cstdint>
#include <memory>
#include <string>

struct CSkillData {
    CFightingLV2* LV2() const { return m_lv2.get(); }

    std::int64_t m_nID = 0;
    std::string m_strBalanceType;
    bool m_bStatus = false;  // marks the finished result with flag 4096
    float m_fRate = 1.0f;
    bool m_bSecKill = false;
    std::int32_t m_nExtraAtt = 0;
    std::int32_t m_nExtraDef = 0;
    std::int32_t m_nExtraDam = 0;
    float m_nExtraDamPer = 0.0f;
    std::int32_t m_nExtraHit = 0;
    std::int32_t m_nExtraDamDeepen = 0;
    float m_nExtraDeepenPer = 0.0f;
    std::int32_t m_nExtraCrit = 0;
    std::int32_t m_nExtraWard = 0;
    float m_nExtraWardPer = 0.0f;
    std::int32_t m_nExtraCritDef = 0;
    std::int32_t m_nExtraDodge = 0;
    float m_nAddSkillTypeDamPer = 0.0f;
    bool m_bAddDamPer = false;
    std::int32_t m_nAddDam = 0;
    float m_fMutDamDec = 0.0f;
    float m_fSkillDamPer = 1.0f;
    std::int32_t m_nCount = 1;  // hits the damage is divided over
    std::shared_ptr<CFightingLV2> m_lv2;
    bool m_bHaveSkillWeapon = false;
};
