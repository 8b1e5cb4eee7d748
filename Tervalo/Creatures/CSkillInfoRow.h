#pragma once
// The row of a skill as a creature's skill cast reads it: the skill and the
// kind of objects it acts on (eSkill_SkilObjectType).

#include <cstdint>

enum eSkill_SkilObjectType : std::int32_t {
    eSkilObjectType_None = 0,
    eSkilObjectType_DiFangDanTi = 1,   // one enemy
    eSkilObjectType_DiFangQuanTi = 2,  // the whole enemy side
    eSkilObjectType_WoFangDanTi = 3,   // one ally
    eSkilObjectType_WoFangQuanTi = 4,  // the whole own side
    eSkilObjectType_Max = 5,
};

class CSkillInfoRow {
public:
    std::int64_t m_lSkillId = 0;
    std::int32_t m_nObjectType = eSkilObjectType_None;
};
