#include "Fight/CCharSkillOther.h"

// The three resets nest: a fight reset ends the secret's clearing rule, and
// Init resets what a fight reset does and the skill itself.
void CCharSkillOther::Init() {
    ClearFightData();
    m_nSkillID = 0;
    m_nSkillLv = 0;
    m_nGongFaType = 0;
    m_bCustomSkill = false;
    m_nSkillXiuWei = 0;
    if (m_lv2 == nullptr) m_lv2 = CFightingLV2::MakeEmpty();
    m_lv2->Clear();
    m_eCurSpeAttrType = eSpeAttr_None;
    m_nSpeAttrRate = 0;
    m_nSpeAttrValue = 0;
    m_fSkillLvUpStarDamPer = 0.0f;
    m_nSkillLvUpStarAddDam = 0;
    m_nSecretID = 0;
    m_nSecretlevel = 0;
    m_fSecretDamPer = 0.0f;
    m_nMaxActIndex = 0;
}

void CCharSkillOther::ClearFightData() {
    ClearSecretStatusData();
    m_nBeAttackedAddDamPer = 0;
    m_bIsFirstAttack = false;
    m_nCurActIndex = 0;
    m_nSecretStateID = 0;
    m_nSecretStateType = 0;
    m_nNeedTargetStateID = 0;
    m_nSpeValue = 0;
    m_nSpeIndex = 0;
}

void CCharSkillOther::ClearSecretStatusData() {
    m_nClearStateID = 0;
    m_bIsClearTarget = false;
    m_nClearType = 0;
    m_nClearNeedCount = 0;
    m_nCurCount = 0;
}

void CCharSkillOther::InitData(const CCharSkillOther* data) {
    if (data == nullptr || data == this) return;
    *this = *data;
    m_lv2 = CFightingLV2::MakeCopy(data->m_lv2.get());
}
