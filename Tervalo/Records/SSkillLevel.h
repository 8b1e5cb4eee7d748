#pragma once
// A custom skill's level with the hero character that owns it.

#include <cstdint>

class SSkillLevel {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nSkillLv = 0;
};
