#pragma once
// An attribute a life skill activates at a level.

#include <cstdint>

struct CliveSkillActPro {
    int32_t m_nLevel = 0;
    int32_t m_nActPro = 0;
    int32_t m_nActValue = 0;
};
