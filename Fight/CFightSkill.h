#pragma once
// One skill slot of a fighter on the time line.

#include <cstdint>

struct CFightSkill {
    float m_fCDTime = 0.0f;  // the skill's cool-down, seconds
    float m_fTime = 0.0f;    // negative: the slot is unusable
    std::int64_t m_nSkillID = 0;
    std::int32_t m_nSkillLevel = 0;
    bool m_bAvail = false;  // helps the fighter's own side

    void Init() { *this = CFightSkill{}; }
};
