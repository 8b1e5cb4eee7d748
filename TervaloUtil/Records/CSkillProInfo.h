#pragma once
// One attribute a custom skill adds: its index and value.

#include <cstdint>

struct CSkillProInfo {
    int32_t m_nProIndex = 0;
    int32_t m_nProValue = 0;
};
