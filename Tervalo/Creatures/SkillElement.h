#pragma once
// One slot of the world's active-skill bar.

#include <cstdint>

struct SkillElement {
    std::uint16_t ustSkillID = 65535;  // no skill
    std::uint8_t bAvailable = 0;
    std::int16_t stSkillLevel = 1;
    std::int64_t dwCurSkillExp = 0;
    bool bLocked = true;
    float fCDTotalTime = 0.0f;
    float fCDLeftTime = 0.0f;
};
