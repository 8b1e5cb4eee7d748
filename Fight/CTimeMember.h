#pragma once
// One fighter on a fight's time line: its action interval, its four skill
// slots (0 to 2 the external arts, 3 the ultimate) and its turn state.

#include "Fight/CFightSkill.h"

#include <array>
#include <cstdint>

class CTimeMember {
public:
    static constexpr std::int32_t kSlots = 4;
    static constexpr std::int32_t kJueJiSlot = 3;

    CTimeMember() { Init(); }
    void Init();

    std::int64_t GetSkillID(std::int32_t nIndex) const;
    std::int32_t GetFirstAttackIndex() const;
    bool IsEmpty() const;
    // The interval in whole milliseconds: the float product, halves to even.
    void FinalCDTime();
    const CFightSkill* Slot(std::int32_t nIndex) const;

    float m_fCDTime = 0.0f;
    std::int32_t m_nCDTime = 0;
    std::int32_t m_nTime = 0;
    std::uint64_t m_nOnlyID = 0;
    std::array<CFightSkill, kSlots> m_lstFightSkill{};
    bool m_bAutoReset = false;
    bool m_bInterrupt = false;
    bool m_bWaitUseSkill = false;
    bool m_bAddCDTime = false;
    std::int32_t m_nPosIndex = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nAttSkillIndex = 0;
    bool m_bFirstAttack = true;

private:
    bool Usable(const CFightSkill& skill) const;
};
