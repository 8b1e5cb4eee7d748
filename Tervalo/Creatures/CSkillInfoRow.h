#pragma once
// The row of a skill as a creature's skill cast reads it: the skill and the
// kind of objects it acts on (the skill table's eSkill_SkilObjectType).

#include <cstdint>

// The values of the skill table's eSkill_SkilObjectType as plain numbers, as
// the cast compares them. Unnamed: the name is the table's scoped enum, and
// one program must not give one name two types.
enum : std::int32_t {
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
