/*
 * Resets a fighter's turn state, answers range-checked questions about its skill slots and
 * converts its interval to milliseconds.
 */
#include "Fight/CTimeMember.h"

#include "Stage/runtime/NumberText.h"

// The interval, its millisecond form, the time and the counters are left as they were.
void CTimeMember::Init() {
    m_nOnlyID = 0;
    for (CFightSkill& skill : m_lstFightSkill) skill.Init();
    m_bAutoReset = false;
    m_bInterrupt = false;
    m_bWaitUseSkill = false;
    m_bAddCDTime = false;
    m_bFirstAttack = true;
}

const CFightSkill* CTimeMember::Slot(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= kSlots) return nullptr;
    return &m_lstFightSkill[static_cast<std::size_t>(nIndex)];
}

std::int64_t CTimeMember::GetSkillID(std::int32_t nIndex) const {
    const CFightSkill* skill = Slot(nIndex);
    return skill ? skill->m_nSkillID : 0;
}

// Slot 0 is also the answer when none of the three is filled, so a caller must still check the
// slot.
std::int32_t CTimeMember::GetFirstAttackIndex() const {
    for (std::int32_t i = 0; i < kJueJiSlot; ++i) {
        if (GetSkillID(i) > 0) return i;
    }
    return 0;
}

bool CTimeMember::Usable(const CFightSkill& skill) const {
    return skill.m_nSkillID >= 1 && skill.m_fTime >= 0.0f && skill.m_fCDTime > 0.0f && m_nOnlyID != 0;
}

bool CTimeMember::IsEmpty() const {
    for (std::int32_t i = 0; i < kJueJiSlot; ++i) {
        if (Usable(m_lstFightSkill[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

// 0.0625 s gives 62.5 and so 62.
void CTimeMember::FinalCDTime() {
    const float ms = m_fCDTime * 1000.0f;
    m_nCDTime = stage::FloatToInt32(stage::Round(ms));
}
